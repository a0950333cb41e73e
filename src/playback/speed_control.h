#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "playback/player_context.h"
#include "playback/speed_holds.h"

namespace pylo {

// The saved user speed, read and written through the settings.
struct SpeedStore {
  std::function<double()> speed;
  std::function<void(double)> saveSpeed;
};

// The speed in force: the user's speed, a song's own speed, and holds above both; saved after
// a pause in the user's changes.
class SpeedControl {
 public:
  static constexpr std::chrono::milliseconds speedSaveDelay{400};

  SpeedControl(PlayerContext& ctx, SpeedStore store);

  static double clampSpeed(double speed);
  double effectiveSpeed() const { return holds_.active().value_or(speed_); }
  // The speed the user set, without holds.
  double speed() const { return speed_; }
  bool held() const { return holds_.active().has_value(); }
  QCoro::Task<> setSpeed(double speed) { return setSpeedFrom(true, speed); }
  void holdSpeed(const void* owner, double speed);
  void releaseHoldSpeed(const void* owner);
  // A song with its own speed plays at it; the user's speed comes back after it.
  QCoro::Task<> applyTrackSpeed(TrackPtr track);
  QCoro::Task<> reapplyTrackSpeed();
  QCoro::Task<> pushSpeed();

 private:
  QCoro::Task<> setSpeedFrom(bool byUser, double speed);
  void changed();
  void saveSpeed();

  PlayerContext& ctx_;
  SpeedStore store_;
  double speed_ = 1.0;
  SpeedHolds holds_;
  std::optional<double> speedBeforeTrack_;
  TrackPtr saveTrack_;
  double toSave_ = 0;
  std::unique_ptr<PendingTimer> saveTimer_;
  bool pushing_ = false;
  bool pushAgain_ = false;
};

}  // namespace pylo
