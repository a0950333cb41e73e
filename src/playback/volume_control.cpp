#include "playback/volume_control.h"

#include <cmath>

#include "core/stores/playback_state_store.h"
#include "playback/crossfade_tail.h"
#include "playback/sleep_timer.h"
#include "playback/transport_fade.h"

namespace pylo {

VolumeControl::VolumeControl(PlayerContext& ctx, double savedVolume)
    : ctx_(ctx), volume_(std::clamp(savedVolume, 0.0, 1.0)), unmutedVolume_(volume_ > 0 ? volume_ : 1.0) {}

void VolumeControl::setVolume(double value, bool persist) {
  const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : volume_;
  if (v > 0) unmutedVolume_ = v;
  if (persist) ctx_.stateStore.saveVolume(v);
  if (v == volume_) return;
  volume_ = v;
  apply();
  ctx_.volumeChanged();
  ctx_.notify();
}

void VolumeControl::toggleMute() { setVolume(volume_ > 0 ? 0.0 : (unmutedVolume_ > 0 ? unmutedVolume_ : 1.0)); }

void VolumeControl::setOutputGain(double gain) {
  const double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 1.0;
  if (g == outputGain_) return;
  outputGain_ = g;
  apply();
}

void VolumeControl::setTrackGain(double gain) {
  trackGain_ = std::isfinite(gain) && gain >= 0 ? gain : 1.0;
  apply();
}

double VolumeControl::playerVolume() const {
  const double crossfade = ctx_.crossfade->level();
  const double transport = ctx_.fade->level();
  // The user's volume and the fade levels enter squared, a curve that sounds even to the ear.
  const double product = crossfade * crossfade * volume_ * volume_ * transport * transport * trackGain_ *
                         ctx_.sleep->fade() * outputGain_;
  return std::clamp(product, 0.0, 1.0);
}

double VolumeControl::tailBase() const {
  return std::clamp(volume_ * volume_ * trackGain_ * outputGain_, 0.0, 1.0);
}

void VolumeControl::apply() { ctx_.handler.setVolume(playerVolume()); }

}  // namespace pylo
