#pragma once

#include <QObject>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "playback/media_player.h"
#include "playback/slot_keeping_shuffle_order.h"

namespace pylo {

// The queue's sources in the media player, edited in step with the queue. A source is replaced
// in place by inserting the new one after it and removing the old, so the current source plays
// on and the replaced one keeps its slot in the play order.
class QueueSources {
 public:
  // How long a replacement waits for the player to report the current index it shifted.
  static constexpr std::chrono::milliseconds indexWait{1000};

  QueueSources(MediaPlayer& player, SlotKeepingShuffleOrder& order, TimerSource& timers)
      : player_(player), order_(order), timers_(timers) {}

  // A whole new list, with a fresh play order; an empty one stops the player.
  QCoro::Task<PlayerResult> install(QList<PlayableSource> sources, int start, qint64 positionMs);
  QCoro::Task<PlayerResult> insert(int index, PlayableSource source);
  QCoro::Task<PlayerResult> removeAt(int index);
  QCoro::Task<PlayerResult> move(int from, int to);
  // On failure the player's list keeps the queue's length.
  QCoro::Task<PlayerResult> replace(int index, PlayableSource source);

 private:
  // Ends when the player's current index is `index`, or after `indexWait`.
  QCoro::Task<> indexReaches(int index);

  MediaPlayer& player_;
  SlotKeepingShuffleOrder& order_;
  TimerSource& timers_;
};

}  // namespace pylo
