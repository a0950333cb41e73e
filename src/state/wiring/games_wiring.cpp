#include "state/wiring/games_wiring.h"

#include "core/stores/settings_store.h"
#include "data/lyrics/lyrics_store.h"
#include "data/media/media_ops.h"
#include "domain/games/tune_rules.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/lyrics_wiring.h"

namespace pylo {

namespace {

QCoro::Task<Expected<QUrl, QString>> playableUri(MediaOps& media, TrackPtr track) {
  const MediaOpsResult<QUrl> address = co_await media.playableUriOf(std::move(track));
  if (!address) co_return Unexpected{address.error().message};
  co_return *address;
}

// The installation's salt, shared by every game, made and stored on its first use.
QString installationSalt(SettingsStore& store) {
  if (const std::optional<QString> salt = store.tuneSalt(); salt && !salt->isEmpty()) return *salt;
  const QString salt = newTuneSalt();
  QCoro::Task<> saving = store.setTuneSalt(salt);
  return salt;
}

TuneAudio gameAudio(AppServices& services) {
  MediaOps& media = services.mediaOps();
  return TuneAudio::ofPlayer(services.player(), [&media](TrackPtr track) { return playableUri(media, std::move(track)); });
}

}  // namespace

std::unique_ptr<TuneGameController> makeTuneGame(AppServices& services) {
  SettingsStore& store = services.settings().store();
  LibraryController& library = services.library();
  TuneGameController::Inputs inputs;
  inputs.librarySongs = [&library] { return library.tracks(); };
  inputs.readRecord = [&store] { return store.tuneGame(); };
  inputs.saveRecord = [&store](const QString& text) { QCoro::Task<> saving = store.setTuneGame(text); };
  inputs.salt = [&store] { return installationSalt(store); };
  return std::make_unique<TuneGameController>(gameAudio(services), std::move(inputs));
}

std::unique_ptr<LyricGapController> makeLyricGap(AppServices& services) {
  SettingsStore& store = services.settings().store();
  LibraryController& library = services.library();
  LyricsStore& lyrics = *services.lyrics().store;
  LyricGapController::Inputs inputs;
  inputs.tracks = [&library] { return library.tracks(); };
  inputs.lyricsOf = [&lyrics](const Track& track) -> std::optional<LyricGapLyrics> {
    const LyricsList lines = lyrics.lyricsFor(track.id);
    if (!lines) return std::nullopt;
    return LyricGapLyrics{*lines, lyrics.offsetFor(track.id), lines};
  };
  inputs.readRecord = [&store] { return store.lyricGapGame(); };
  inputs.saveRecord = [&store](const QString& text) { QCoro::Task<> saving = store.setLyricGapGame(text); };
  inputs.salt = [&store] { return installationSalt(store); };
  return std::make_unique<LyricGapController>(gameAudio(services), std::move(inputs));
}

}  // namespace pylo
