#include "desktop/media_controls.h"

#include "playback/player_controller.h"

namespace pylo {

void connectMediaControls(MprisService& service, PlayerController& player, MediaControlsHooks hooks) {
  service.onRaise = std::move(hooks.raise);
  service.onQuit = std::move(hooks.quit);
  service.onSetShuffle = [&player](bool on) {
    if (player.shuffleOn() != on) QCoro::Task<> toggling = player.toggleShuffle();
  };
  service.onSetRate = [&player](double rate) { QCoro::Task<> setting = player.setSpeed(rate); };
  service.readVolume = [&player] { return player.volume(); };
  service.onSetVolume = [&player](double volume) { player.setVolume(volume); };
}

std::unique_ptr<MprisService> publishMediaControls(PyloAudioHandler& handler, PlayerController& player,
                                                   MediaControlsHooks hooks, QDBusConnection bus) {
  auto service = std::make_unique<MprisService>(handler);
  connectMediaControls(*service, player, std::move(hooks));
  if (!service->publishOn(bus)) return nullptr;
  return service;
}

}  // namespace pylo
