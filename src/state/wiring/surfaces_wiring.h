#pragma once

#include <memory>

namespace pylo {

struct Host;
class OutputsController;
class PlayerController;
class PyloAudioHandler;
class SettingsStore;

// The outputs controller: the switch of this host (mpv's outputs where the host lists them),
// the saved pick chosen again, and the tails of true crossfades played on the same output.
std::unique_ptr<OutputsController> wireOutputs(const Host& host, SettingsStore& settings, PyloAudioHandler& handler,
                                               PlayerController& player);

}  // namespace pylo
