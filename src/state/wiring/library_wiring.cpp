#include "state/wiring/library_wiring.h"

#include "core/startup/host.h"
#include "data/library/documents_folder_discovery.h"
#include "data/library/local_media_source.h"
#include "data/listening/listen_log.h"
#include "domain/listening/listen_queries.h"
#include "state/library/library_controller.h"
#include "state/listening/stats_controller.h"
#include "state/library/recent_search_store.h"
#include "state/playlists/smart_playlists_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/sources_wiring.h"

namespace pylo {

LibraryWiring::LibraryWiring() = default;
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
namespace {

template <typename V>
SmartIdMap<V> keyed(const QHash<QString, V>& map) {
  SmartIdMap<V> out;
  out.reserve(map.size());
  for (auto it = map.cbegin(); it != map.cend(); ++it) out.insert(it.key(), it.value());
  return out;
}

}  // namespace

LibraryWiring::ListeningFacts listeningFactsOf(const StatsController& stats, const ListenLog& log) {
  LibraryWiring::ListeningFacts facts;
  facts.plays = [&stats] {
    QHash<QString, int> plays;
    const auto& counts = stats.playCounts();
    plays.reserve(counts.size());
    for (const QString& id : counts.keys()) plays.insert(id, int(counts.at(id)));
    return plays;
  };
  facts.skips = [&log] {
    QHash<QString, int> skips;
    const QHash<QString, qint64> counts = listen_queries::skipCounts(log.data());
    for (auto it = counts.begin(); it != counts.end(); ++it) skips.insert(it.key(), int(it.value()));
    return skips;
  };
  facts.lastPlayed = [&log] {
    QHash<QString, qint64> last;
    const QHash<QString, QDate> days = listen_queries::lastPlayedByTrack(log.data());
    for (auto it = days.begin(); it != days.end(); ++it)
      last.insert(it.key(), it.value().startOfDay().toMSecsSinceEpoch());
    return last;
  };
  return facts;
}

void wireSmartPlaylists(LibraryWiring& wiring, ListenerStores& stores, Preferences& preferences) {
  if (stores.stats && stores.listenLog) wiring.listening = listeningFactsOf(*stores.stats, *stores.listenLog);
  LibraryController& library = *wiring.library;
  SongMarksController& marks = *stores.songMarks;
  TagsController& tags = *stores.tags;
  FavoritesController& favorites = *stores.favorites;
  const LibraryWiring::ListeningFacts& listening = wiring.listening;
  auto provider = [&library, &marks, &tags, &favorites, &listening] {
    SmartContext context;
    context.now = QDateTime::currentDateTime();
    if (listening.plays) context.plays = keyed(listening.plays());
    if (listening.skips) context.skips = keyed(listening.skips());
    if (listening.lastPlayed) context.lastPlayed = keyed(listening.lastPlayed());
    for (const TrackPtr& track : library.tracks())
      if (const std::optional<int> stars = marks.starsFor(track->id)) context.ratings.insert(track->id, *stars);
    for (const QString& id : favorites.idsNewestFirst()) context.liked.insert(id);
    for (const QString& id : marks.neverPlayIds()) context.neverPlay.insert(id);
    context.trackTags = keyed(tags.trackTags());
    for (const QString& genre : TagsController::genres()) context.genres.insert(genre);
    context.hipHopWord = TagsController::current(QStringLiteral("hip-hop"));
    return context;
  };
  wiring.smartStore = std::make_unique<SmartPlaylistStore>(preferences);
  wiring.smartPlaylists = std::make_unique<SmartPlaylistsController>(*wiring.smartStore, std::move(provider));
}

}  // namespace pylo
