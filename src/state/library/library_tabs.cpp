#include "state/library/library_tabs.h"

#include <QSet>

#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"

namespace pylo {
namespace {

// The library's own songs carry this source key in the views' source filter.
const QString ownSource = QStringLiteral("pylo");

template <typename Group>
TrackList joined(const QList<Group>& groups) {
  TrackList out;
  for (const Group& group : groups) out.append(group.tracks);
  return out;
}

void addOnce(TrackList& out, QSet<QString>& seen, const TrackPtr& track) {
  if (!track || seen.contains(track->id)) return;
  seen.insert(track->id);
  out.append(track);
}

}  // namespace

TrackList filedTracks(const FavoritesController& favorites, const QHash<QString, TrackPtr>& byId,
                      const PlaylistList& playlists, const std::function<TrackPtr(const QString&)>& trackFor) {
  TrackList out;
  QSet<QString> seen;
  for (const TrackPtr& track : favorites.resolve(byId)) addOnce(out, seen, track);
  for (const Playlist& playlist : playlists)
    for (const QString& id : playlist.ids) addOnce(out, seen, trackFor(id));
  return out;
}

TrackList shuffleQueueForTab(LibraryController& library, LibraryTab tab, const std::function<TrackList()>& filed) {
  switch (tab) {
    case LibraryTab::songs:
      // The source filter hides whole sources from the list shown, never from this one.
      return library.sortedSongs();
    case LibraryTab::albums:
      return joined(library.albums());
    case LibraryTab::artists:
      return joined(library.artists());
    case LibraryTab::playlists:
      return filed ? filed() : TrackList{};
  }
  return {};
}

bool libraryHasAnySongs(const LibraryController& library) { return !library.tracks().isEmpty(); }

TrackList librarySelectable(LibraryController& library) {
  if (!library.libraryView().sourceShown(ownSource)) return {};
  return library.sortedSongs();
}

TrackList selectedTracks(const SelectionController& selection, const TrackList& selectable,
                         const QHash<QString, TrackPtr>& byId) {
  const QStringList& ids = selection.ids();
  TrackList out;
  if (ids.isEmpty()) return out;
  out.reserve(ids.size());
  QSet<QString> taken;
  taken.reserve(ids.size());
  for (const TrackPtr& track : selectable)
    if (selection.contains(track->id) && !taken.contains(track->id)) {
      taken.insert(track->id);
      out.append(track);
    }
  if (taken.size() == ids.size()) return out;
  for (const QString& id : ids) {
    if (taken.contains(id)) continue;
    if (const TrackPtr track = byId.value(id)) {
      taken.insert(id);
      out.append(track);
    }
  }
  return out;
}

}  // namespace pylo
