#include "state/wiring/media_servers_wiring.h"

#include <chrono>

#include "core/startup/host.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/settings_store.h"
#include "data/update/app_version.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/track_memory.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/jellyfin_reporter.h"
#include "state/servers/subsonic_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The installed version, read once in the background; "0" until it is known.
std::function<QString()> versionReader() {
  auto known = std::make_shared<QString>();
  [](std::shared_ptr<QString> into) -> QCoro::Task<> {
    const AppVersion version = co_await AppVersion::load();
    *into = version.version;
  }(known);
  return [known] { return *known; };
}

}  // namespace

MediaServersWiring::MediaServersWiring() = default;
MediaServersWiring::~MediaServersWiring() = default;

std::unique_ptr<MediaServersWiring> MediaServersWiring::wire(const Host& host, MediaSourceRegistry& registry,
                                                             SecretStore* secrets, Preferences& preferences,
                                                             TrackMemory& memory) {
  auto w = std::make_unique<MediaServersWiring>();
  w->subsonic = std::make_unique<SubsonicController>(secrets);
  JellyfinSetup setup;
  setup.secrets = secrets;
  setup.osName = host.osName();
  setup.profile = host.mediaServerProfile;
  setup.version = versionReader();
  w->jellyfin = std::make_unique<JellyfinController>(std::move(setup));
  registry.registerSource(w->subsonic->source());
  registry.registerSource(w->jellyfin->source());
  const auto forget = [&memory](const QString& sourceId) { memory.forgetSource(sourceId); };
  w->subsonic->forgetSource = forget;
  w->jellyfin->forgetSource = forget;
  w->subsonic->onUnreadable = [&preferences] { QuarantineNotice::record(preferences, u"signIn:server"_s); };
  w->jellyfin->onUnreadable = [&preferences] { QuarantineNotice::record(preferences, u"signIn:jellyfin"_s); };
  w->subsonic->start();
  w->jellyfin->start();
  return w;
}

void MediaServersWiring::joinLibrary(LibraryController& library) {
  SubsonicController* subsonicOne = subsonic.get();
  JellyfinController* jellyfinOne = jellyfin.get();
  QObject::connect(subsonicOne, &SubsonicController::changed, &library, [subsonicOne, &library] {
    if (!subsonicOne->refreshing()) library.joinSongs(SubsonicSource::sourceId, subsonicOne->songs());
  });
  QObject::connect(jellyfinOne, &JellyfinController::changed, &library, [jellyfinOne, &library] {
    if (!jellyfinOne->refreshing()) library.joinSongs(JellyfinSource::sourceId, jellyfinOne->songs());
  });
}

void MediaServersWiring::reportPlayback(PlayerController& player, SettingsStore& settings) {
  JellyfinPlaybackReporter& reporter = jellyfin->reporter();
  const auto update = [&reporter, &player, &settings] {
    reporter.update(settings.privateListening() ? nullptr : player.currentTrack(), player.songPlaying(),
                    std::chrono::milliseconds(player.position()));
  };
  QObject::connect(&player, &PlayerController::changed, jellyfin.get(), update);
  QObject::connect(&player, &PlayerController::positionStream, jellyfin.get(), update);
  auto previous = std::move(player.noteTrackEnd);
  player.noteTrackEnd = [&reporter, previous](bool completed, const std::optional<QString>& trackId, bool early) {
    if (trackId) reporter.ended(*trackId, completed);
    if (previous) previous(completed, trackId, early);
  };
}

}  // namespace pylo
