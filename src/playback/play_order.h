#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "core/stores/playback_state_store.h"
#include "playback/media_player.h"
#include "playback/slot_keeping_shuffle_order.h"

namespace pylo {

// The order the media player plays its sources in: shuffle, repeat, and the moves to the next
// and the previous source within that order.
class PlayOrder {
 public:
  static constexpr qint64 restartThresholdMs = 3000;

  explicit PlayOrder(MediaPlayer& player) : player_(player) {}

  // Handed to the player with every source list.
  SlotKeepingShuffleOrder& shuffleOrder() { return shuffleOrder_; }

  // Turning shuffle on lays out a new order with the current source first.
  void setShuffleMode(bool on);
  void reshuffle() { player_.shuffle(); }
  void placeNextBefore(std::optional<int> source) { shuffleOrder_.placeNextBefore(source); }
  void setRepeatMode(RepeatSetting mode);
  RepeatSetting repeatMode() const;

  QCoro::Task<PlayerResult> advance();
  // The previous index when the position is at most 3 s and there is one.
  std::optional<int> stepBackTarget() const;
  // Above 3 s restarts the source; otherwise the previous index, or the start when there is none.
  QCoro::Task<PlayerResult> stepBack();

 private:
  MediaPlayer& player_;
  SlotKeepingShuffleOrder shuffleOrder_;
};

}  // namespace pylo
