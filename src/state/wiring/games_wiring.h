#pragma once

#include <memory>

#include "state/games/lyric_gap_controller.h"
#include "state/games/tune_game_controller.h"

namespace pylo {

class AppServices;

// Name that tune over the container: the library's songs, the main player, the record and
// the installation's salt in the preferences. The hub makes one while it is open.
std::unique_ptr<TuneGameController> makeTuneGame(AppServices& services);
// Lyric gap over the same, with the lyrics store's timed lines and offsets.
std::unique_ptr<LyricGapController> makeLyricGap(AppServices& services);

}  // namespace pylo
