#include "playback/mixer/frequency_magnitudes.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace pylo {
namespace {

struct Tables {
  std::array<float, spectrumInput> window{};
  std::array<std::complex<float>, spectrumInput / 2> twiddles{};
  std::array<int, spectrumInput> reversed{};
  float windowSum = 0;

  Tables() {
    const double n = spectrumInput;
    for (int i = 0; i < spectrumInput; ++i) {
      window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
      windowSum += window[std::size_t(i)];
    }
    for (int k = 0; k < spectrumInput / 2; ++k)
      twiddles[std::size_t(k)] = std::polar(1.0f, float(-2 * std::numbers::pi * k / n));
    int bits = 0;
    while ((1 << bits) < spectrumInput) ++bits;
    for (int i = 0; i < spectrumInput; ++i) {
      int r = 0;
      for (int b = 0; b < bits; ++b)
        if (i & (1 << b)) r |= 1 << (bits - 1 - b);
      reversed[std::size_t(i)] = r;
    }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

void spectrumOf(std::span<const float, spectrumInput> samples, std::span<float, spectrumBins> magnitudes) {
  const Tables& t = tables();
  std::array<std::complex<float>, spectrumInput> x;
  for (int i = 0; i < spectrumInput; ++i)
    x[std::size_t(t.reversed[std::size_t(i)])] = samples[std::size_t(i)] * t.window[std::size_t(i)];
  for (int size = 2; size <= spectrumInput; size *= 2) {
    const int half = size / 2;
    const int stride = spectrumInput / size;
    for (int start = 0; start < spectrumInput; start += size) {
      for (int k = 0; k < half; ++k) {
        const std::complex<float> odd = t.twiddles[std::size_t(k * stride)] * x[std::size_t(start + k + half)];
        const std::complex<float> even = x[std::size_t(start + k)];
        x[std::size_t(start + k)] = even + odd;
        x[std::size_t(start + k + half)] = even - odd;
      }
    }
  }
  const float scale = 2.0f / t.windowSum;
  for (int k = 0; k < spectrumBins; ++k) magnitudes[std::size_t(k)] = std::abs(x[std::size_t(k)]) * scale;
}

}  // namespace pylo
