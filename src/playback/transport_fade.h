#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/completion.h"
#include "playback/player_context.h"

namespace pylo {

// The short fades around pause and play: a pause waits for its fade-out, a play fades in from
// the level reached.
class TransportFade {
 public:
  static constexpr std::chrono::milliseconds transportFadeTime{200};
  static constexpr std::chrono::milliseconds transportTick{20};

  explicit TransportFade(PlayerContext& ctx) : ctx_(ctx) {}

  double level() const { return level_; }
  bool fadingOut() const { return fadingOut_; }
  // The pause being faded out; completes when it may land.
  std::optional<Done> pauseInProgress() const { return pauseSignal_; }

  Done fadeOutForPause();
  void fadeInForPlay();
  void pauseLanded();

 private:
  void ramp(double target, std::function<void()> done = {});
  void tickFired();
  void setLevel(double level);
  void releasePause();

  PlayerContext& ctx_;
  double level_ = 1.0;
  std::unique_ptr<PendingTimer> ramp_;
  double rampFrom_ = 1.0;
  double rampTo_ = 1.0;
  qint64 rampLengthMs_ = 0;
  int rampTicks_ = 0;
  std::function<void()> rampDone_;
  std::optional<Done> pauseSignal_;
  bool fadingOut_ = false;
};

}  // namespace pylo
