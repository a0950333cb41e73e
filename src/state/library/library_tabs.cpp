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

TrackList onceEach(const TrackList& tracks) {
  TrackList out;
  QSet<QString> seen;
  for (const TrackPtr& track : tracks)
    if (track && !seen.contains(track->id)) {
      seen.insert(track->id);
      out.append(track);
    }
  return out;
}

}  // namespace

TrackList shuffleQueueForTab(LibraryController& library, const FavoritesController& favorites, LibraryTab tab) {
  switch (tab) {
    case LibraryTab::songs:
      // The source filter hides whole sources from the list shown, never from this one.
      return library.sortedSongs();
    case LibraryTab::albums:
      return joined(library.albums());
    case LibraryTab::artists:
      return joined(library.artists());
    case LibraryTab::playlists:
      return onceEach(favorites.resolve(library.byId()));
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
