#pragma once

#include "playback/player_context.h"

namespace pylo {

// The user's volume and mute, the output gain and the song's loudness gain, and the one volume
// product handed to the player with the fade levels of the other parts.
class VolumeControl {
 public:
  VolumeControl(PlayerContext& ctx, double savedVolume);

  double volume() const { return volume_; }
  void setVolume(double value, bool persist = true);
  void toggleMute();
  void setOutputGain(double gain);
  // Takes the loudness gain of the song that starts.
  void setTrackGain(double gain);
  double playerVolume() const;
  // The level of a crossfade's tail player before the fades.
  double tailBase() const;
  void apply();

 private:
  PlayerContext& ctx_;
  double volume_ = 1.0;
  double unmutedVolume_ = 1.0;
  double outputGain_ = 1.0;
  double trackGain_ = 1.0;
};

}  // namespace pylo
