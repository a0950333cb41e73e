#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

// What the album and artist screens ask of the player, filled by their view over the player:
// a whole list goes to it in one call.
struct GroupPlayer {
  // `shuffle` as the player takes it: absent leaves its shuffle mode as it is.
  std::function<void(const TrackList& tracks, int index, std::optional<bool> shuffle)> playFrom;
  std::function<void(const TrackList& tracks)> shuffle;
  // The queue's current song; empty when none.
  std::function<QString()> currentId;
  std::function<bool()> songPlaying;
};

}  // namespace pylo
