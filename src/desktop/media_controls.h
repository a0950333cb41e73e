#pragma once

#include <QDBusConnection>
#include <functional>
#include <memory>

#include "desktop/mpris_service.h"

namespace pylo {

class PlayerController;

// The desktop's media controls over the player: what they set goes through the player, so
// that its saved settings and its listeners follow; raising and quitting are the window's.
struct MediaControlsHooks {
  std::function<void()> raise;
  std::function<void()> quit;
};

void connectMediaControls(MprisService& service, PlayerController& player, MediaControlsHooks hooks);

// Makes the controls over the player's handler and publishes them on `bus`; the answer is
// none when the bus refused them.
std::unique_ptr<MprisService> publishMediaControls(PyloAudioHandler& handler, PlayerController& player,
                                                   MediaControlsHooks hooks, QDBusConnection bus);

}  // namespace pylo
