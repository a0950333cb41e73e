#pragma once

#include <QDBusConnection>
#include <QQuickWindow>
#include <memory>

#include <qcoro/qcorotask.h>

#include "desktop/desktop_shell.h"
#include "desktop/media_controls.h"
#include "desktop/window_setup.h"
#include "state/wiring/playback_wiring.h"

namespace pylo {

class AppServices;
class SettingsStore;
struct Track;

// Whether a song is liked, and liking or unliking it (songs, episodes and stations alike).
struct TrackLikes {
  std::function<bool(const Track&)> liked;
  std::function<void(const Track&)> toggle;
};

// The shell's view of the player: what plays and the commands of the tray menu. The repeat
// mode is stepped along its cycle (off, all, one) until it is the one asked for.
DesktopShellHooks playerShellHooks(PlayerController& player, SettingsStore* settings, TrackLikes likes);
class Preferences;
class QuickWindowControl;
class SystemTray;
class WindowPlaceStore;

// The desktop's services of one run, joined to the player and to the window: the window's
// place, the shell with its notification-area icon, and the media controls once published.
// Raising and quitting from the media controls go through the shell once there is one.
class DesktopWiring {
 public:
  // `window` raises and quits the program's window while there is no shell.
  explicit DesktopWiring(MediaControlsHooks window, QDBusConnection bus = QDBusConnection::sessionBus());
  ~DesktopWiring();

  // The start-up's "window setup": the saved place on the displays there are now.
  QCoro::Task<> prepareWindow(QQuickWindow* window, Preferences& preferences, const Host& host, ChannelEnd* channels);
  // The start of the audio service for the services' inputs: publishes the media controls
  // over the player; false when the bus refused them. Lives as long as this wiring.
  AudioServiceStart audioServiceStart();
  // Makes and starts the shell over the services and the window prepared before;
  // `openSettings` opens the settings page.
  DesktopShell* startShell(AppServices& services, std::function<void()> openSettings);

  // None until published.
  MprisService* mediaControls() const { return mediaControls_.get(); }
  DesktopShell* shell() const { return shell_.get(); }

 private:
  void raise();
  void quit();

  MediaControlsHooks withoutShell_;
  QDBusConnection bus_;
  std::unique_ptr<WindowPlaceStore> places_;
  std::unique_ptr<QuickWindowControl> window_;
  bool wayland_ = false;
  std::unique_ptr<SystemTray> tray_;
  std::unique_ptr<DesktopShell> shell_;
  std::unique_ptr<MprisService> mediaControls_;
};

}  // namespace pylo
