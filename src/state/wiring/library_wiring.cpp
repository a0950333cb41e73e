#include "state/wiring/library_wiring.h"

#include "core/startup/host.h"
#include "data/library/documents_folder_discovery.h"
#include "data/library/local_media_source.h"
#include "state/library/library_controller.h"
#include "state/library/recent_search_store.h"
#include "state/playlists/smart_playlists_controller.h"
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

namespace pylo {

void wireSmartPlaylists(LibraryWiring& wiring, ListenerStores& stores, Preferences& preferences) {
  LibraryController& library = *wiring.library;
  SongMarksController& marks = *stores.songMarks;
  TagsController& tags = *stores.tags;
  FavoritesController& favorites = *stores.favorites;
  const LibraryWiring::ListeningFacts& listening = wiring.listening;
  auto provider = [&library, &marks, &tags, &favorites, &listening] {
    SmartContext context;
    context.now = QDateTime::currentDateTime();
    if (listening.plays) context.plays = listening.plays();
    if (listening.skips) context.skips = listening.skips();
    if (listening.lastPlayed) context.lastPlayed = listening.lastPlayed();
    for (const TrackPtr& track : library.tracks())
      if (const std::optional<int> stars = marks.starsFor(track->id)) context.ratings.insert(track->id, *stars);
    const QStringList liked = favorites.idsNewestFirst();
    context.liked = QSet<QString>(liked.begin(), liked.end());
    const QStringList neverPlay = marks.neverPlayIds();
    context.neverPlay = QSet<QString>(neverPlay.begin(), neverPlay.end());
    context.trackTags = tags.trackTags();
    const QStringList genres = TagsController::genres();
    context.genres = QSet<QString>(genres.begin(), genres.end());
    context.hipHopWord = TagsController::current(QStringLiteral("hip-hop"));
    return context;
  };
  wiring.smartStore = std::make_unique<SmartPlaylistStore>(preferences);
  wiring.smartPlaylists = std::make_unique<SmartPlaylistsController>(*wiring.smartStore, std::move(provider));
}

}  // namespace pylo
