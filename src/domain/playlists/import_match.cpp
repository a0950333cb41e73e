#include "domain/playlists/import_match.h"

namespace pylo {

struct ImportMatcher::Indexes {};

ImportMatcher::ImportMatcher(const TrackList&) : indexes_(std::make_shared<Indexes>()) {}

ImportMatch ImportMatcher::match(const ImportedSong&) const { return {}; }

ImportPlan planImport(const ImportedPlaylist&, const TrackList&) { return {}; }

PlaylistMatcher::PlaylistMatcher(const TrackList&) {}
TrackPtr PlaylistMatcher::match(const ImportedSong&) const { return {}; }
TrackPtr PlaylistMatcher::matchByName(const ImportedSong&) const { return {}; }

QString strictMatchKey(const QString& title, const QString& artist) { return title + u'|' + artist; }
LooseParts looseParts(const QString& title, const QString& artist) { return {title, artist, {}}; }
QString normalizeIsrc(const QString& text) { return text; }

}  // namespace pylo
