#pragma once

namespace pylo {

class LibraryController;
class MusicFoldersController;

// Lets the music folders rescan the library, refresh its folder filter, see whether it may
// read the music and count its songs per folder.
void wireMusicFolders(MusicFoldersController& folders, LibraryController& library);

}  // namespace pylo
