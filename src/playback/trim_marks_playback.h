#pragma once

#include "playback/player_context.h"

namespace pylo {

// A song's trim marks while it plays: it ends at its end mark, and long songs and episodes
// keep a resume point.
class TrimMarksPlayback {
 public:
  explicit TrimMarksPlayback(PlayerContext& ctx) : ctx_(ctx) {}

  TrackMarks trimFor(const Track& track) const;
  // Acts on a position of the local player.
  void apply();

 private:
  void noteResumePoint(const Track& track, qint64 ms);
  void endTrackHere(TrackPtr track);

  PlayerContext& ctx_;
};

}  // namespace pylo
