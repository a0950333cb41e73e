#include "state/wiring/lyrics_wiring.h"

#include "core/config/services_file.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "playback/player_controller.h"
#include "state/library/flush_at_quit.h"
#include "state/library/library_controller.h"

namespace pylo {

std::unique_ptr<LyricsWiring> LyricsWiring::wireStore(AppStorage& storage, Preferences& preferences,
                                                      std::function<void(const QString&)> onQuarantine) {
  auto lyrics = std::make_unique<LyricsWiring>();
  lyrics->store = std::make_unique<LyricsStore>(storage);
  LyricsStore* store = lyrics->store.get();
  store->onQuarantine = std::move(onQuarantine);
  QCoro::Task<> loading = store->load();
  flushAtQuit(store, preferences, [store] { store->dispose(); });
  return lyrics;
}

void wireLyricSearch(LibraryController& library, LyricsStore& store) {
  library.lyricIds = [&store](const QString& query) -> std::optional<QSet<QString>> {
    const QStringList ids = store.idsMatching(query);
    return QSet<QString>(ids.begin(), ids.end());
  };
  QObject::connect(&store, &LyricsStore::changed, &library, [&library] {
    if (library.searchLyrics()) library.noteTagsChanged();
  });
}

LyricsServiceOptions lyricsServiceOptions(const ServicesFile& services) {
  LyricsServiceOptions options;
  if (const QUrl base = services.entry(service::lyrics).base; !base.isEmpty()) options.base = base;
  return options;
}

void wireLyricsLookups(LyricsWiring& lyrics, SettingsStore& settings, PlayerController& player,
                       LyricsServiceOptions service) {
  lyrics.fetcher = std::make_shared<LyricsFetcher>(std::move(service));
  lyrics.controller = std::make_unique<LyricsController>(LyricsSources::of(lyrics.fetcher), settings, *lyrics.store);
  lyrics.karaoke = std::make_unique<KaraokeController>(settings);
  LyricsController* controller = lyrics.controller.get();
  KaraokeController* karaoke = lyrics.karaoke.get();
  flushAtQuit(controller, settings.preferences(), [controller, karaoke] {
    karaoke->dispose();
    controller->dispose();
  });
  PlayerController* heard = &player;
  const auto askForCurrent = [controller, heard] {
    const TrackPtr track = heard->currentTrack();
    if (!track) return;
    const QString id = track->id;
    QCoro::Task<LyricsLookup> looking = controller->autoImport(*track, [heard, id] {
      const TrackPtr now = heard->currentTrack();
      return now && now->id == id;
    });
  };
  QObject::connect(&player, &PlayerController::changed, controller, askForCurrent);
  // Lyrics arrive with the store's load too: the song already playing then gets its turn.
  QObject::connect(lyrics.store.get(), &LyricsStore::changed, controller, [askForCurrent, store = lyrics.store.get()] {
    if (store->loaded()) askForCurrent();
  });
}

}  // namespace pylo
