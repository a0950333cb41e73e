#include "state/wiring/surfaces_wiring.h"

#include "core/startup/host.h"
#include "playback/mpv_output_switch.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "state/audio/outputs_controller.h"

namespace pylo {

std::unique_ptr<OutputsController> wireOutputs(const Host& host, SettingsStore& settings, PyloAudioHandler& handler,
                                               PlayerController& player) {
  auto outputs = std::make_unique<OutputsController>(settings);
  if (host.outputPicker == OutputPicker::list) outputs->setSwitch(std::make_unique<MpvOutputSwitch>(handler));
  outputs->restorePick();
  OutputsController* held = outputs.get();
  player.reapplyOutput = [held]() -> QCoro::Task<> {
    held->reapply();
    co_return;
  };
  return outputs;
}

}  // namespace pylo
