#include "state/wiring/games_wiring.h"

#include "core/stores/settings_store.h"
#include "data/media/media_ops.h"
#include "domain/games/tune_rules.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

namespace {

QCoro::Task<Expected<QUrl, QString>> playableUri(MediaOps& media, TrackPtr track) {
  const MediaOpsResult<QUrl> address = co_await media.playableUriOf(std::move(track));
  if (!address) co_return Unexpected{address.error().message};
  co_return *address;
}

}  // namespace

std::unique_ptr<TuneGameController> makeTuneGame(AppServices& services) {
  SettingsStore& store = services.settings().store();
  MediaOps& media = services.mediaOps();
  LibraryController& library = services.library();
  TuneGameController::Inputs inputs;
  inputs.librarySongs = [&library] { return library.tracks(); };
  inputs.readRecord = [&store] { return store.tuneGame(); };
  inputs.saveRecord = [&store](const QString& text) { QCoro::Task<> saving = store.setTuneGame(text); };
  inputs.salt = [&store] {
    if (const std::optional<QString> salt = store.tuneSalt(); salt && !salt->isEmpty()) return *salt;
    const QString salt = newTuneSalt();
    QCoro::Task<> saving = store.setTuneSalt(salt);
    return salt;
  };
  TuneAudio audio = TuneAudio::ofPlayer(services.player(), [&media](TrackPtr track) { return playableUri(media, std::move(track)); });
  return std::make_unique<TuneGameController>(std::move(audio), std::move(inputs));
}

}  // namespace pylo
