#pragma once

#include <optional>

#include "playback/ab_loop.h"
#include "playback/player_context.h"

namespace pylo {

// The A-B loop on the current song: set point by point, and kept only while its song is current.
class SectionLoop {
 public:
  explicit SectionLoop(PlayerContext& ctx) : ctx_(ctx) {}

  const AbLoop& loop() const { return loop_; }
  void cycle(qint64 positionMs);
  void clear();
  void forgetUnless(const QString& trackId);
  // Seeks back to A once a position of the looped song reached B; true when it did.
  bool apply(qint64 positionMs);

 private:
  PlayerContext& ctx_;
  AbLoop loop_;
  std::optional<QString> trackId_;
};

}  // namespace pylo
