#include "state/wiring/devices_wiring.h"

#include <QGuiApplication>

#include "data/cloud/cloud_client.h"
#include "playback/player_controller.h"
#include "state/devices/devices_controller.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"

namespace pylo {
namespace {

DevicePlayer portOf(PlayerController& player) {
  DevicePlayer port;
  port.currentTrack = [&player] { return player.currentTrack(); };
  port.positionMs = [&player] { return player.position(); };
  port.durationMs = [&player] { return player.currentDuration(); };
  port.songPlaying = [&player] { return player.songPlaying(); };
  port.toggle = [&player] { return player.toggle(); };
  port.next = [&player] { return player.next(); };
  port.previous = [&player] { return player.previous(); };
  port.seek = [&player](qint64 positionMs) { return player.seek(positionMs); };
  port.playFromTracks = [&player](TrackList tracks, int index) { return player.playFromTracks(std::move(tracks), index); };
  return port;
}

bool inForeground(Qt::ApplicationState state) {
  return state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
}

}  // namespace

DevicesWiring::~DevicesWiring() = default;

std::unique_ptr<DevicesWiring> DevicesWiring::wire(CloudClient& cloud, Preferences& preferences,
                                                   PlayerController& player, LibraryController& library,
                                                   SettingsController& settings) {
  auto wiring = std::make_unique<DevicesWiring>();
  DevicesController::Ports ports{cloud.auth(), cloud.db(), preferences, portOf(player)};
  ports.songs = [&library] { return library.sortedSongs(); };
  wiring->devices = std::make_unique<DevicesController>(std::move(ports));
  DevicesController* devices = wiring->devices.get();
  devices->hideTrack = [&settings] { return settings.privateListening(); };
  QObject::connect(&player, &PlayerController::changed, devices,
                                          &DevicesController::notePlayerChanged);
  QObject::connect(&player, &PlayerController::playingChanged, devices,
                                          &DevicesController::notePlayerChanged);
  QObject::connect(
      &settings, &SettingsController::changed, devices,
      [devices, &settings, hidden = settings.privateListening()]() mutable {
        if (settings.privateListening() == hidden) return;
        hidden = settings.privateListening();
        devices->refresh();
      });
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    devices->noteForeground(inForeground(application->applicationState()));
    QObject::connect(application, &QGuiApplication::applicationStateChanged, devices,
                                            [devices](Qt::ApplicationState state) {
                                              devices->noteForeground(inForeground(state));
                                            });
  }
  return wiring;
}

DevicesSignOutStep DevicesWiring::signOutStep() const {
  DevicesController* held = devices.get();
  return {[held] { held->suspend(); }, [held] { return held->cleanUp(); }, [held] { held->resume(); }};
}

}  // namespace pylo
