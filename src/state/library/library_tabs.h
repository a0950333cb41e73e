#pragma once

#include <QHash>
#include <QString>

#include "domain/library/track.h"
#include "state/nav/nav_entry.h"

namespace pylo {

class FavoritesController;
class LibraryController;
class SelectionController;

// The songs that shuffling a tab of the library screen plays: the songs tab's list under every
// filter but the source one, all library songs album by album or artist by artist (no filter),
// or the filed songs (the liked ones) for the playlists tab.
TrackList shuffleQueueForTab(LibraryController& library, const FavoritesController& favorites, LibraryTab tab);

// Whether there is anything to play at all; streaming and cloud songs never exist in this build.
bool libraryHasAnySongs(const LibraryController& library);

// What select-all covers on the library screen: the library's list while its own songs show.
TrackList librarySelectable(LibraryController& library);

// The songs a selection action gets: the selected ones of `selectable` in its order, then the
// other selected ids in selection order, as far as the library knows them.
TrackList selectedTracks(const SelectionController& selection, const TrackList& selectable,
                         const QHash<QString, TrackPtr>& byId);

}  // namespace pylo
