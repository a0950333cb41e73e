#pragma once

#include <cstdint>
#include <span>
#include <QString>
#include <vector>

#include "core/expected.h"

namespace pylo {

// A polyphase resampler to 11025 Hz in 16-bit integer arithmetic: filter size 16, at most 256
// phases with linear interpolation between them, cut-off 0.8, a Kaiser window (beta 9) and an
// exact rational step, the reference decoder's resampler in the settings the fingerprint was
// made with. Keeps no state between calls.
class SwrResampler {
 public:
  static constexpr int outputRate = 11025;

  explicit SwrResampler(int rate);

  // At most `maxOut` samples. Without `flush` the output ends where the filter window reaches
  // the end of the input; with it, the tail is mirrored once so the last samples are centred too.
  std::vector<std::int16_t> resample(std::span<const std::int16_t> samples, bool flush, std::size_t maxOut) const;

  int phaseCount() const { return phaseCount_; }
  int filterLength() const { return filterLength_; }
  std::span<const std::int16_t> bank() const { return bank_; }
  int filterAlloc() const { return filterAlloc_; }

 private:
  void buildFilter(double factor);

  int rate_;
  int phaseCount_ = 1;
  int filterLength_ = 1;
  int filterAlloc_ = 8;
  std::vector<std::int16_t> bank_;
  std::int64_t srcIncr_ = 1;
  std::int64_t dstIncrDiv_ = 0;
  std::int64_t dstIncrMod_ = 0;
  int head_ = 0;
};

// The modified Bessel function I0 (Blair and Edwards' rational approximations).
double besselI0(double x);

// Decoded samples (interleaved when `channels` is 2) as mono 16-bit at 11025 Hz, at most
// `maxSamples`. Fails unless `channels` is 1 or 2.
Expected<std::vector<std::int16_t>, QString> toFingerprintRate(std::span<const std::int16_t> pcm, int channels, bool ended,
                                            std::size_t maxSamples, int rate);

}  // namespace pylo
