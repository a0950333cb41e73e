#pragma once

#include <QtGlobal>
#include <vector>

namespace pylo {

// A whole sound in memory: interleaved stereo 16-bit frames at the mixer's rate.
struct SoundBuffer {
  std::vector<qint16> samples;
  int rate = 44100;

  qint64 frames() const { return qint64(samples.size() / 2); }
};

}  // namespace pylo
