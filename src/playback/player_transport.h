#pragma once

#include <optional>
#include <random>

#include "playback/player_context.h"

namespace pylo {

// Transport and navigation: play and pause, skips, seeks, jumps to a queue item (which wait
// for a pending song's own source), shuffle and repeat, and what plays next.
class PlayerTransport {
 public:
  explicit PlayerTransport(PlayerContext& ctx) : ctx_(ctx) {}

  bool songPlaying() const;
  bool playing() const;
  // Playback is shown as running while the player itself is silent.
  bool waitingToPlay() const;
  std::optional<int> jumpingTo() const;

  QCoro::Task<> toggle();
  QCoro::Task<> next();
  QCoro::Task<> previous();
  QCoro::Task<> seek(qint64 positionMs);
  // A seek from the media controls: while a jump runs it becomes the jump's start.
  QCoro::Task<> seekFromSession(qint64 positionMs);
  QCoro::Task<> playQueueItem(int index);
  QCoro::Task<> shuffleTracks(TrackList tracks);
  QCoro::Task<> toggleShuffle();
  void cycleRepeat();
  TrackList upNext() const;
  TrackPtr previousTrack() const;
  TrackList playOrderAhead() const;

  // Where a jump to `entry` starts; the song's end is handled afresh when it plays already.
  qint64 jumpStart(const QueueEntryPtr& entry);
  bool holdsPlay();
  bool holdsJump();
  void onAutoAdvanced(std::optional<int> endedIndex);
  void onProcessingCompleted();

 private:
  QCoro::Task<bool> jumpToFetched(int index);
  void showJump(QueueEntryPtr entry, int turn);
  void dropJump();
  QCoro::Task<bool> goLive();
  bool pausedSince(int turn) const;
  bool jumpPlays() const { return jumpingTo().has_value() && !pausedSince(jumpTurn_); }

  PlayerContext& ctx_;
  QueueEntryPtr jumpEntry_;
  int jumpSessions_ = -1;
  int jumpTurn_ = 0;
  int jumpCount_ = 0;
  // Where the media controls asked the running jump to start.
  std::optional<qint64> jumpSeek_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace pylo
