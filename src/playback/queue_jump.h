#pragma once

#include <optional>

#include "playback/player_context.h"

namespace pylo {

// Jumps to a queue item: a pending song is fetched first while screens show it as the song
// being jumped to; the newest jump wins, and a pause meanwhile leaves the player paused there.
// The hold rules keep the player from sounding the placeholder clip meanwhile.
class QueueJump {
 public:
  explicit QueueJump(PlayerContext& ctx) : ctx_(ctx) {}

  // The queue index the pending jump goes to, while it belongs to the current queue session.
  std::optional<int> jumpingTo() const;
  // A jump runs and the user has not paused since it began.
  bool jumpPlays() const { return jumpingTo().has_value() && !pausedSince(jumpTurn_); }

  QCoro::Task<> playQueueItem(int index);
  // True when the jump ended in playback or found nothing to do.
  QCoro::Task<bool> jumpToFetched(int index);
  // Abandons a running jump.
  void dropJump();
  // A seek from the media controls: while a jump runs it becomes the jump's start.
  QCoro::Task<> seekFromSession(qint64 positionMs);
  // Where a jump to `entry` starts; the song's end is handled afresh when it plays already.
  qint64 jumpStart(const QueueEntryPtr& entry);
  bool holdsPlay();
  bool holdsJump();

 private:
  void showJump(QueueEntryPtr entry, int turn);
  bool pausedSince(int turn) const;

  PlayerContext& ctx_;
  QueueEntryPtr jumpEntry_;
  int jumpSessions_ = -1;
  int jumpTurn_ = 0;
  int jumpCount_ = 0;
  // Where the media controls asked the running jump to start.
  std::optional<qint64> jumpSeek_;
};

}  // namespace pylo
