#include "state/wiring/music_folders_wiring.h"

#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"

namespace pylo {

void wireMusicFolders(MusicFoldersController& folders, LibraryController& library) {
  folders.rescan = [&library] { return library.rescan(); };
  folders.refreshFolderFilter = [&library] { library.refreshFolderFilter(); };
  folders.accessDenied = [&library] { return library.status() == LibraryStatus::permissionDenied; };
  folders.folderCounts = [&library] { return library.folderCounts(); };
}

}  // namespace pylo
