#pragma once

#include <memory>

namespace pylo {

class AppServices;
class TapBeatController;

// A tap-the-beat controller over the container's player, library, preferences and the
// application's one grid store; its card owns it.
std::unique_ptr<TapBeatController> newTapBeat(AppServices& services);

}  // namespace pylo
