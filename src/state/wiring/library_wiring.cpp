#include "state/wiring/library_wiring.h"

#include "core/startup/host.h"
#include "data/library/documents_folder_discovery.h"
#include "data/library/local_media_source.h"
#include "state/library/library_controller.h"
#include "state/library/recent_search_store.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/sources_wiring.h"

namespace pylo {

LibraryWiring::~LibraryWiring() = default;

std::unique_ptr<LibraryWiring> LibraryWiring::wire(const Host& host, SourcesWiring& sources, Preferences& preferences,
                                                   SettingsStore& settings) {
  auto wiring = std::make_unique<LibraryWiring>();
  wiring->library = std::make_unique<LibraryController>(settings, *sources.librarySource, host.pickedFolders);
  if (std::shared_ptr<DocumentsFolderDiscovery> documents = sources.documentsDiscovery) {
    // Decides on a rescan when the application comes back to the foreground.
    wiring->library->changedSinceLastScan = [documents] { return documents->changedSinceLastScan(); };
  }
  wiring->recentSearches = std::make_unique<RecentSearchStore>(preferences);
  wiring->library->loadRecentSearches(wiring->recentSearches.get());
  return wiring;
}

void wireListenerAnswers(LibraryController& library, ListenerStores& stores) {
  TagsController& tags = *stores.tags;
  SongMarksController& marks = *stores.songMarks;
  library.tagsOf = [&tags](const QString& id) { return tags.tagsOf(id); };
  library.playable = [&marks](const QString& id) { return marks.playable(id); };
  library.starsFor = [&marks](const QString& id) { return marks.starsFor(id); };
  library.noteFor = [&marks](const QString& id) { return marks.noteFor(id); };
  QObject::connect(&tags, &TagsController::changed, &library, [&library] { library.noteTagsChanged(); });
  QObject::connect(&marks, &SongMarksController::changed, &library, [&library] { library.noteExternalChange(); });
}

}  // namespace pylo
