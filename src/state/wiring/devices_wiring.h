#pragma once

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

namespace pylo {

class CloudClient;
class DevicesController;
class LibraryController;
class PlayerController;
class Preferences;
class SettingsController;

// What a sign-out runs for this device's row: stop the beats, remove the row, or beat again
// when the sign-out failed.
struct DevicesSignOutStep {
  std::function<void()> suspend;
  std::function<QCoro::Task<>()> cleanUp;
  std::function<void()> resume;
};

// The devices controller over the run's cloud client, following the player, the library's
// songs, the private-listening setting and the application's foreground state.
struct DevicesWiring {
  std::unique_ptr<DevicesController> devices;

  ~DevicesWiring();

  static std::unique_ptr<DevicesWiring> wire(CloudClient& cloud, Preferences& preferences, PlayerController& player,
                                             LibraryController& library, SettingsController& settings);
  DevicesSignOutStep signOutStep() const;
};

}  // namespace pylo
