#include "state/wiring/listener_stores.h"

#include "core/async/workers.h"
#include "core/storage/preferences.h"
#include "core/theme/theme_fonts.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/settings_store.h"
#include "data/audio/loudness_reader.h"
#include "core/text/app_lines.h"
#include "data/library/local_media_source.h"
#include "state/library/flush_at_quit.h"
#include "state/library/like_rehoming.h"
#include "state/wiring/lyrics_wiring.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The marks controller asks only for local songs; the reading itself never fails.
QCoro::Task<Expected<Loudness, QString>> readSongLoudness(const Track& track) {
  QCoro::Task<Loudness> reading = readLoudness(LocalMediaSource::absolutePath(track.ref));
  co_return Expected<Loudness, QString>(co_await std::move(reading));
}

// The periodic save seals off the UI thread; a worker that fails leaves it to the store.
QCoro::Task<std::optional<SealedStats>> sealOffUi(PlayCounts counts, PlayTimes times, QString salt) {
  WorkerResult<SealedStats> sealed = co_await runOffUi(
      [counts = std::move(counts), times = std::move(times), salt = std::move(salt)] {
        return sealPlayStats(counts, times, salt);
      },
      u"stats-seal"_s);
  if (!sealed) co_return std::nullopt;
  co_return std::move(*sealed);
}

void wireStats(ListenerStores& stores, Preferences& preferences) {
  stores.statsStore->sealInBackground = &sealOffUi;
  stores.stats = std::make_unique<StatsController>(*stores.statsStore);
  StatsController* stats = stores.stats.get();
  flushAtQuit(stats, preferences, [stats] { stats->dispose(); });
}

}  // namespace

ListenerStores::ListenerStores() = default;

ListenerStores::~ListenerStores() = default;

std::unique_ptr<ListenerStores> ListenerStores::wire(Preferences& preferences) {
  auto stores = std::make_unique<ListenerStores>();
  stores->statsStore = std::make_unique<StatsStore>(preferences);
  wireStats(*stores, preferences);
  Preferences* prefs = &preferences;
  stores->onQuarantine = [prefs](const QString& store) { QuarantineNotice::record(*prefs, store); };
  stores->pins = std::make_unique<PinsController>(preferences);
  stores->songMarksStore = std::make_unique<SongMarksStore>(preferences);
  stores->songMarks = std::make_unique<SongMarksController>(*stores->songMarksStore);
  stores->artistMarksStore = std::make_unique<ArtistMarksStore>(preferences);
  stores->artistMarks = std::make_unique<ArtistMarksController>(*stores->artistMarksStore);
  stores->tagsStore = std::make_unique<TagsStore>(preferences);
  stores->tags = std::make_unique<TagsController>(*stores->tagsStore);
  // The playlists come here with their controller.
  stores->favoritesStore = std::make_unique<FavoritesStore>(preferences, u"likedIds"_s, u"likedSnapshots"_s);
  stores->favorites =
      std::make_unique<FavoritesController>(*stores->favoritesStore, QSet<QString>{u"radio"_s, u"podcast"_s});
  stores->episodeFavoritesStore =
      std::make_unique<FavoritesStore>(preferences, u"likedEpisodeIds"_s, u"likedEpisodeSnapshots"_s);
  stores->episodeFavorites = std::make_unique<FavoritesController>(*stores->episodeFavoritesStore);
  stores->trackMemoryStore = std::make_unique<TrackMemoryStore>(preferences);
  stores->trackMemory = std::make_unique<TrackMemory>(*stores->trackMemoryStore);
  ListenerStores* held = stores.get();
  stores->trackMemory->inUse = [held] {
    QSet<QString> ids;
    for (const QString& id : held->pins->songIds()) ids.insert(id);
    for (const QString& id : held->favorites->ids()) ids.insert(id);
    if (held->playlists) ids.unite(held->playlists->allEntryIds());
    return ids;
  };
  stores->marks = std::make_unique<MarksController>(preferences);
  stores->marks->loudnessReader = &readSongLoudness;
  applyLikeRehoming(planLikeRehoming(*stores->favorites), *stores->favorites, *stores->episodeFavorites,
                    stores->radio);
  return stores;
}

void wireListenLog(ListenerStores& stores, const QString& supportFolder) {
  stores.storage = std::make_unique<FileAppStorage>([supportFolder]() -> QCoro::Task<QString> { co_return supportFolder; });
  stores.listenLog = std::make_unique<ListenLog>(*stores.storage);
  stores.listenLog->onQuarantine = stores.onQuarantine;
  QCoro::Task<> loading = stores.listenLog->load();
}

void wirePlaylists(ListenerStores& stores, SettingsStore& settings, const QString& supportFolder) {
  stores.playlistStore = std::make_unique<PlaylistStore>(settings.preferences());
  stores.playlists = std::make_unique<PlaylistsController>(*stores.playlistStore, settings);
  PlaylistsController* playlists = stores.playlists.get();
  TrackMemory* memory = stores.trackMemory.get();
  playlists->beforeSave = [memory] { memory->flush(); };
  // The lines of the language in use; the copy is held until the next ask.
  playlists->lines = [held = std::shared_ptr<const AppLines>()]() mutable -> const AppLines& {
    held = appLines();
    return *held;
  };
  playlists->coversFolder = supportFolder + u"/covers"_s;
  flushAtQuit(playlists, settings.preferences(), [playlists] { playlists->dispose(); });
}

}  // namespace pylo
