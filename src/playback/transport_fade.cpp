#include "playback/transport_fade.h"

#include <cmath>

#include "playback/crossfade_tail.h"
#include "playback/current_song.h"
#include "playback/queue_jump.h"

namespace pylo {

Done TransportFade::fadeOutForPause() {
  if (!pauseSignal_) pauseSignal_ = Done();
  const Done signal = *pauseSignal_;
  if (!std::exchange(fadingOut_, true)) ctx_.notify();
  ramp(0.0, [this] { releasePause(); });
  return signal;
}

void TransportFade::releasePause() {
  if (!pauseSignal_) return;
  Done signal = *std::exchange(pauseSignal_, std::nullopt);
  signal.complete({});
}

void TransportFade::pauseLanded() {
  ramp_.reset();
  releasePause();
  CurrentSong::Hold& hold = ctx_.current->hold();
  const bool tell = fadingOut_ || (hold.entry && hold.plays) || ctx_.restoredPlayPending ||
                    ctx_.jump->jumpingTo().has_value();
  hold.plays = false;
  ctx_.restoredPlayPending = false;
  fadingOut_ = false;
  // Paused, so nothing is heard; the next play starts from full level unless it fades in.
  setLevel(1.0);
  if (tell) ctx_.notify();
}

void TransportFade::fadeInForPlay() {
  const bool wasFading = std::exchange(fadingOut_, false);
  releasePause();
  CurrentSong::Hold& hold = ctx_.current->hold();
  if (hold.entry) {
    hold.plays = true;
    ctx_.notify();
  }
  if (!ctx_.handler.playingNow()) setLevel(0.0);
  // A fade-in that interrupts a fade-out starts from the level reached.
  ramp(1.0);
  if (wasFading) ctx_.notify();
}

void TransportFade::ramp(double target, std::function<void()> done) {
  ramp_.reset();
  rampFrom_ = level_;
  rampTo_ = target;
  rampLengthMs_ = std::llround(std::abs(target - rampFrom_) * double(transportFadeTime.count()));
  rampTicks_ = 0;
  rampDone_ = std::move(done);
  if (rampLengthMs_ == 0) {
    setLevel(target);
    if (auto finished = std::exchange(rampDone_, {})) finished();
    return;
  }
  ramp_ = ctx_.timers.start(transportTick, [this] { tickFired(); });
}

void TransportFade::tickFired() {
  ++rampTicks_;
  const double t = std::clamp(double(rampTicks_ * transportTick.count()) / double(rampLengthMs_), 0.0, 1.0);
  setLevel(rampFrom_ + (rampTo_ - rampFrom_) * t);
  if (t < 1.0) {
    ramp_ = ctx_.timers.start(transportTick, [this] { tickFired(); });
    return;
  }
  ramp_.reset();
  if (auto finished = std::exchange(rampDone_, {})) finished();
}

void TransportFade::setLevel(double level) {
  if (level == level_) return;
  level_ = level;
  ctx_.applyVolume();
  // A crossfade's tail fades with the main player.
  ctx_.crossfade->followTransport(level);
}

}  // namespace pylo
