#pragma once

#include <memory>

#include "state/games/tune_game_controller.h"

namespace pylo {

class AppServices;

// Name that tune over the container: the library's songs, the main player, the record and
// the installation's salt in the preferences. The hub makes one while it is open.
std::unique_ptr<TuneGameController> makeTuneGame(AppServices& services);

}  // namespace pylo
