#pragma once

#include <optional>
#include <random>

#include "playback/player_context.h"

namespace pylo {

// Transport and navigation: play and pause, skips, seeks, shuffle and repeat, and what plays
// next; jumps to a queue item are the queue jump's.
class PlayerTransport {
 public:
  explicit PlayerTransport(PlayerContext& ctx) : ctx_(ctx) {}

  bool songPlaying() const;
  bool playing() const;
  // Playback is shown as running while the player itself is silent.
  bool waitingToPlay() const;

  QCoro::Task<> toggle();
  QCoro::Task<> next();
  QCoro::Task<> previous();
  QCoro::Task<> seek(qint64 positionMs);
  QCoro::Task<> shuffleTracks(TrackList tracks);
  QCoro::Task<> toggleShuffle();
  void cycleRepeat();
  TrackList upNext() const;
  TrackPtr previousTrack() const;
  TrackList playOrderAhead() const;

  void onAutoAdvanced(std::optional<int> endedIndex);
  void onProcessingCompleted();

 private:
  // A restored queue is loaded into the player before the first skip acts on it.
  QCoro::Task<bool> goLive();

  PlayerContext& ctx_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace pylo
