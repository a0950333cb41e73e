#include <cmath>

#include "playback/player_controller.h"

namespace pylo {

Done PlayerController::fadeOutForPause() {
  if (!pauseSignal_) pauseSignal_ = Done();
  const Done signal = *pauseSignal_;
  if (!std::exchange(fadingOut_, true)) notify();
  rampTransport(0.0, [this] { releasePause(); });
  return signal;
}

void PlayerController::releasePause() {
  if (!pauseSignal_) return;
  Done signal = *std::exchange(pauseSignal_, std::nullopt);
  signal.complete({});
}

void PlayerController::pauseLanded() {
  transportRamp_.reset();
  releasePause();
  const bool tell = fadingOut_ || (heldEntry_ && heldPlays_) || restoredPlayPending_ || jumpingTo().has_value();
  heldPlays_ = false;
  restoredPlayPending_ = false;
  fadingOut_ = false;
  // Paused, so nothing is heard; the next play starts from full level unless it fades in.
  setTransportFade(1.0);
  if (tell) notify();
}

void PlayerController::fadeInForPlay() {
  const bool wasFading = std::exchange(fadingOut_, false);
  releasePause();
  if (heldEntry_) {
    heldPlays_ = true;
    notify();
  }
  if (!handler_.playingNow()) setTransportFade(0.0);
  // A fade-in that interrupts a fade-out starts from the level reached.
  rampTransport(1.0);
  if (wasFading) notify();
}

void PlayerController::rampTransport(double target, std::function<void()> done) {
  transportRamp_.reset();
  rampFrom_ = transportLevel_;
  rampTo_ = target;
  rampLengthMs_ = std::llround(std::abs(target - rampFrom_) * double(transportFadeTime.count()));
  rampTicks_ = 0;
  rampDone_ = std::move(done);
  if (rampLengthMs_ == 0) {
    setTransportFade(target);
    if (auto finished = std::exchange(rampDone_, {})) finished();
    return;
  }
  transportRamp_ = timers_.start(transportTick, [this] { transportTickFired(); });
}

void PlayerController::transportTickFired() {
  ++rampTicks_;
  const double t = std::clamp(double(rampTicks_ * transportTick.count()) / double(rampLengthMs_), 0.0, 1.0);
  setTransportFade(rampFrom_ + (rampTo_ - rampFrom_) * t);
  if (t < 1.0) {
    transportRamp_ = timers_.start(transportTick, [this] { transportTickFired(); });
    return;
  }
  transportRamp_.reset();
  if (auto finished = std::exchange(rampDone_, {})) finished();
}

void PlayerController::setTransportFade(double level) {
  if (level == transportLevel_) return;
  transportLevel_ = level;
  applyVolume();
  // A crossfade's tail fades with the main player.
  if (tailPlayer_) tailPlayer_->setVolume(std::clamp(tailLevel_ * level * level, 0.0, 1.0));
}

}  // namespace pylo
