#pragma once

#include <QDBusConnection>
#include <memory>

#include "desktop/media_controls.h"
#include "state/wiring/playback_wiring.h"

namespace pylo {

// The desktop's services of one run, joined to the player and to the window: it fills the
// media controls' hooks and owns the controls once published.
class DesktopWiring {
 public:
  // `window` raises and quits the program's window.
  explicit DesktopWiring(MediaControlsHooks window, QDBusConnection bus = QDBusConnection::sessionBus());
  ~DesktopWiring();

  // The start of the audio service for the services' inputs: publishes the media controls
  // over the player; false when the bus refused them. Lives as long as this wiring.
  AudioServiceStart audioServiceStart();
  // None until published.
  MprisService* mediaControls() const { return mediaControls_.get(); }

 private:
  MediaControlsHooks window_;
  QDBusConnection bus_;
  std::unique_ptr<MprisService> mediaControls_;
};

}  // namespace pylo
