#pragma once

#include <QHash>
#include <QString>

#include <functional>

#include "domain/library/track.h"
#include "domain/playlists/playlist.h"
#include "state/nav/nav_entry.h"

namespace pylo {

class FavoritesController;
class LibraryController;
class SelectionController;

// Every song the user filed, each once: the liked ones as the library resolves them, then each
// playlist's entries in playlist order, as `trackFor` resolves them (missing ones left out).
TrackList filedTracks(const FavoritesController& favorites, const QHash<QString, TrackPtr>& byId,
                      const PlaylistList& playlists, const std::function<TrackPtr(const QString&)>& trackFor);

// The songs that shuffling a tab of the library screen plays: the songs tab's list under every
// filter but the source one, all library songs album by album or artist by artist (no filter),
// or for the playlists tab what `filed` gives (asked only there).
TrackList shuffleQueueForTab(LibraryController& library, LibraryTab tab, const std::function<TrackList()>& filed);

// Whether there is anything to play at all; streaming and cloud songs never exist in this build.
bool libraryHasAnySongs(const LibraryController& library);

// What select-all covers on the library screen: the library's list while its own songs show.
TrackList librarySelectable(LibraryController& library);

// The songs a selection action gets: the selected ones of `selectable` in its order, then the
// other selected ids in selection order, as far as the library knows them.
TrackList selectedTracks(const SelectionController& selection, const TrackList& selectable,
                         const QHash<QString, TrackPtr>& byId);

}  // namespace pylo
