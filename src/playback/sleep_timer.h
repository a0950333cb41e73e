#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "playback/player_context.h"

namespace pylo {

// The sleep timer: after some minutes, fading out over the last 30 s, or after some songs,
// paused at the start of the last one.
class SleepTimer {
 public:
  static constexpr std::chrono::seconds sleepTick{1};
  static constexpr std::chrono::seconds sleepStopDeadline{5};

  explicit SleepTimer(PlayerContext& ctx) : ctx_(ctx) {}

  // Stops playback after `minutes`, fading out over the last 30 s; ends a song count.
  void startMinutes(int minutes);
  // Stops playback after `count` songs ended, paused at the start of the last; ends a minute timer.
  void startTracks(int count);
  void cancel();
  std::optional<int> remainSec() const { return seconds_; }
  void setRemainSec(std::optional<int> seconds);
  std::optional<int> tracksLeft() const { return tracksLeft_; }
  bool active() const { return seconds_.has_value() || tracksLeft_.has_value(); }
  double fade() const { return fade_; }
  // Counts one ended song; true when that stopped playback. `rewindTo` is the queue index of
  // the song that just ended when the player already moved past it.
  bool noteSleepTrack(std::optional<int> rewindTo = std::nullopt);

 private:
  void ticked();
  QCoro::Task<> ended();
  QCoro::Task<> stopOnEndedSong(std::optional<int> rewindTo);
  void setFade(double level);
  // Back to the whole level, if a sleep fade had lowered it.
  void endFade();

  PlayerContext& ctx_;
  std::optional<int> seconds_;
  std::optional<int> tracksLeft_;
  std::unique_ptr<PendingTimer> timer_;
  double fade_ = 1.0;
};

}  // namespace pylo
