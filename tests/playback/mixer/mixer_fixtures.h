#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "playback/mixer/audio_output.h"
#include "playback/mixer/mixer_core.h"
#include "playback/mixer/sound_buffer.h"

namespace pylo::test {

// An output that never pulls: the test renders the core itself.
class OfflineOutput final : public MixerOutput {
 public:
  std::optional<QString> open(MixerCore&) override { return std::nullopt; }
  void close() override {}
};

inline std::unique_ptr<MixerOutput> offlineOutput() { return std::make_unique<OfflineOutput>(); }

// A stereo sine of `frames` frames at `amplitude` (of full scale).
inline SoundBuffer sine(double frequency, double amplitude, qint64 frames, int rate = 44100) {
  SoundBuffer b;
  b.rate = rate;
  b.samples.resize(std::size_t(frames) * 2);
  for (qint64 i = 0; i < frames; ++i) {
    const auto v = qint16(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate)));
    b.samples[std::size_t(2 * i)] = v;
    b.samples[std::size_t(2 * i + 1)] = v;
  }
  return b;
}

// Frame i holds the value i on both channels (up to 32767).
inline SoundBuffer ramp(qint64 frames) {
  SoundBuffer b;
  b.samples.resize(std::size_t(frames) * 2);
  for (qint64 i = 0; i < frames; ++i) b.samples[std::size_t(2 * i)] = b.samples[std::size_t(2 * i + 1)] = qint16(i);
  return b;
}

// Renders `frames` frames in blocks of `block`, giving back the left channel.
inline std::vector<float> renderLeft(MixerCore& core, qint64 frames, int block = 512) {
  std::vector<float> left;
  left.reserve(std::size_t(frames));
  std::vector<float> out(std::size_t(block) * 2);
  for (qint64 done = 0; done < frames; done += block) {
    const int n = int(std::min<qint64>(block, frames - done));
    core.render(out.data(), n);
    for (int f = 0; f < n; ++f) left.push_back(out[std::size_t(2 * f)]);
  }
  return left;
}

}  // namespace pylo::test
