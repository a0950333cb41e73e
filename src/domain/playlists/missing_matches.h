#pragma once

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "domain/playlists/imported_playlist.h"

namespace pylo {

// Placeholder id → track id, in the placeholders' order.
using MissingMatches = QList<std::pair<QString, QString>>;

// A placeholder's record as an imported row: no file path, no raw text, no time.
ImportedSong importedFrom(const MissingSong& song);

// The placeholders the import matcher rates sure among `candidates`; when `library` is another,
// longer or shorter list, each must be sure there too, and takes the library's song.
MissingMatches matchMissingSongs(const MissingSongMap& placeholders, const TrackList& candidates,
                                 const TrackList& library);

}  // namespace pylo
