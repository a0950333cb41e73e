#pragma once

#include <memory>

namespace pylo {

class LibraryController;
class PlaylistRelinker;
class PlaylistsController;
class SettingsStore;
class TrackMemory;

// The relinker over the library, the playlists and the track memory, listening to the library's
// and the playlists' changes. Restores and cloud songs are not built: nothing restores, there
// are no cloud songs and no matcher of restored songs.
std::unique_ptr<PlaylistRelinker> wireRelinker(LibraryController& library, PlaylistsController& playlists,
                                               TrackMemory& memory, SettingsStore& settings);

}  // namespace pylo
