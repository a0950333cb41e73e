#include "state/wiring/tap_beat_wiring.h"

#include <QDir>
#include <QProcessEnvironment>

#include "core/async/workers.h"
#include "core/storage/app_storage.h"
#include "core/stores/settings_store.h"
#include "core/stores/tap_beat_settings.h"
#include "data/audio/waveforms.h"
#include "data/media/media_ops.h"
#include "playback/player_controller.h"
#include "state/games/tap_beat_controller.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The application's one grid store, for every controller of the run.
std::shared_ptr<BeatGridStore> appGrids(const QString& supportFolder) {
  static std::shared_ptr<FileBeatGridStore> store;
  if (!store || !store->path().startsWith(supportFolder + u'/')) store = std::make_shared<FileBeatGridStore>(supportFolder);
  return store;
}

QString cacheFolder() {
  QString base = QProcessEnvironment::systemEnvironment().value(u"XDG_CACHE_HOME"_s);
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + u"/.cache"_s;
  return base + u"/org.pylo.Pylo"_s;
}

BeatAudio beatAudioOf(PlayerController& player, MediaOps& media) {
  BeatAudio audio;
  audio.isMainPlaying = [&player] { return player.playing(); };
  audio.pauseMainPlayer = [&player]() -> QCoro::Task<> {
    if (player.playing()) co_await player.toggle();
  };
  audio.resumeMainPlayer = [&player]() -> QCoro::Task<> {
    if (!player.playing()) co_await player.toggle();
  };
  audio.uriOf = [&media](TrackPtr track) -> QCoro::Task<Expected<QUrl, QString>> {
    const MediaOpsResult<QUrl> uri = co_await media.playableUriOf(std::move(track));
    if (!uri) co_return Unexpected{uri.error().message};
    co_return *uri;
  };
  audio.clip = newBeatClip();
  audio.clickTrack = []() -> QCoro::Task<Expected<QUrl, QString>> {
    const QString folder = cacheFolder();
    const WorkerResult<Expected<QUrl, QString>> written =
        co_await runOffUi([folder] { return writeClickTrack(folder); }, u"click track"_s);
    if (!written) co_return Unexpected{written.error().message};
    co_return *written;
  };
  return audio;
}

QString supportOf(AppServices& services) {
  const QString folder = services.settings().supportFolder();
  return folder.isEmpty() ? applicationSupportFolder() : folder;
}

}  // namespace

std::unique_ptr<TapBeatController> newTapBeat(AppServices& services) {
  LibraryController& library = services.library();
  TapBeatController::Deps deps{beatAudioOf(services.player(), services.mediaOps()),
                               [&library] { return library.tracks(); },
                               std::make_shared<TapBeatSettings>(services.settingsStore()->preferences()),
                               appGrids(supportOf(services))};
  deps.readable = &Waveforms::readable;
  return std::make_unique<TapBeatController>(std::move(deps));
}

}  // namespace pylo
