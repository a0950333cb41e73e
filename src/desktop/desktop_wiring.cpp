#include "desktop/desktop_wiring.h"

namespace pylo {

DesktopWiring::DesktopWiring(MediaControlsHooks window, QDBusConnection bus)
    : window_(std::move(window)), bus_(std::move(bus)) {}

DesktopWiring::~DesktopWiring() = default;

AudioServiceStart DesktopWiring::audioServiceStart() {
  return [this](PyloAudioHandler& handler, PlayerController& player) {
    mediaControls_ = publishMediaControls(handler, player, window_, bus_);
    return mediaControls_ != nullptr;
  };
}

}  // namespace pylo
