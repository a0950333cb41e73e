#include "data/chromaprint/swr_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int filterSize = 16;
constexpr int maxPhases = 1 << 8;
constexpr double cutoff = 0.8;
constexpr double kaiserBeta = 9.0;
constexpr int filterShift = 15;

// Horner's rule over coefficients in rising order.
template <std::size_t N>
double polynomial(const double (&c)[N], double x) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * x + c[i];
  return sum;
}

std::int16_t clampToInt16(std::int64_t value) {
  return std::int16_t(std::clamp<std::int64_t>(value, -32768, 32767));
}

}  // namespace

double besselI0(double x) {
  static constexpr double p1[] = {
      -2.2335582639474375249e+15, -5.5050369673018427753e+14, -3.2940087627407749166e+13,
      -8.4925101247114157499e+11, -1.1912746104985237192e+10, -1.0313066708737980747e+08,
      -5.9545626019847898221e+05, -2.4125195876041896775e+03, -7.0935347449210549190e+00,
      -1.5453977791786851041e-02, -2.5172644670688975051e-05, -3.0517226450451067446e-08,
      -2.6843448573468483278e-11, -1.5982226675653184646e-14, -5.2487866627945699800e-18,
  };
  static constexpr double q1[] = {
      -2.2335582639474375245e+15, 7.8858692566751002988e+12, -1.2207067397808979846e+10,
      1.0377081058062166144e+07,  -4.8527560179962773045e+03, 1.0,
  };
  static constexpr double p2[] = {
      -2.2210262233306573296e-04, 1.3067392038106924055e-02, -4.4700805721174453923e-01,
      5.5674518371240761397e+00,  -2.3517945679239481621e+01, 3.1611322818701131207e+01,
      -9.6090021968656180000e+00,
  };
  static constexpr double q2[] = {
      -5.5194330231005480228e-04, 3.2547697594819615062e-02,  -1.1151759188741312645e+00,
      1.3982595353892851542e+01,  -6.0228002066743340583e+01, 8.5539563258012929600e+01,
      -3.1446690275135491500e+01, 1.0,
  };
  x = std::fabs(x);
  if (x == 0) return 1.0;
  if (x <= 15) {
    const double y = x * x;
    return polynomial(p1, y) / polynomial(q1, y);
  }
  const double y = 1 / x - 1.0 / 15;
  return std::exp(x) / std::sqrt(x) * (polynomial(p2, y) / polynomial(q2, y));
}

SwrResampler::SwrResampler(int rate) : rate_(rate) {
  const double factor = std::min(cutoff * outputRate / rate, 1.0);
  filterLength_ = std::max(int(std::ceil(filterSize / factor)), 1);
  if (filterLength_ > 1) filterLength_ = (filterLength_ + 1) & ~1;
  phaseCount_ = std::min(outputRate / std::gcd(rate, outputRate), maxPhases);
  filterAlloc_ = (filterLength_ + 7) & ~7;
  bank_.assign(std::size_t(phaseCount_ + 1) * std::size_t(filterAlloc_), 0);
  buildFilter(factor);

  // Phase 0 shifted by one tap, for interpolating past the last phase.
  std::int16_t* extra = bank_.data() + std::size_t(phaseCount_) * std::size_t(filterAlloc_);
  for (int i = 0; i < filterAlloc_ - 1; ++i) extra[i + 1] = bank_[std::size_t(i)];
  extra[0] = bank_[std::size_t(filterAlloc_ - 1)];

  const std::int64_t scaledIn = std::int64_t(rate) * phaseCount_;
  const std::int64_t g = std::gcd(std::int64_t(outputRate), scaledIn);
  std::int64_t src = outputRate / g;
  std::int64_t dst = scaledIn / g;
  while (src < (1 << 20) && dst < (1 << 20)) {
    src *= 2;
    dst *= 2;
  }
  srcIncr_ = src;
  dstIncrDiv_ = dst / src;
  dstIncrMod_ = dst % src;
  head_ = (filterLength_ - 1) / 2;
}

void SwrResampler::buildFilter(double factor) {
  const int taps = filterLength_;
  const int phases = phaseCount_;
  const int rows = phases % 2 ? phases : phases / 2 + 1;
  factor = std::min(factor, 1.0);
  const int centre = (taps - 1) / 2;
  std::vector<double> sines(static_cast<std::size_t>(rows), 0.0);
  if (factor == 1.0) {
    for (int ph = 0; ph < rows; ++ph) sines[std::size_t(ph)] = std::sin(std::numbers::pi * ph / phases) * (centre & 1 ? 1 : -1);
  }
  std::vector<double> row(static_cast<std::size_t>(taps));
  double norm = 0;
  for (int ph = 0; ph < rows; ++ph) {
    double s = sines[std::size_t(ph)];
    for (int i = 0; i < taps; ++i) {
      const double x = std::numbers::pi * (double(i - centre) - double(ph) / phases) * factor;
      double y = x == 0 ? 1.0 : factor == 1.0 ? s / x : std::sin(x) / x;
      const double w = 2.0 * x / (factor * taps * std::numbers::pi);
      y *= besselI0(kaiserBeta * std::sqrt(std::max(1 - w * w, 0.0)));
      row[std::size_t(i)] = y;
      s = -s;
      if (ph == 0) norm += y;
    }
    std::int16_t* out = bank_.data() + std::size_t(ph) * std::size_t(filterAlloc_);
    for (int i = 0; i < taps; ++i) {
      const float scaled = float(row[std::size_t(i)] * 32768.0 / norm);
      out[i] = clampToInt16(std::lrintf(scaled));
    }
    if (phases % 2) continue;
    std::int16_t* mirror = bank_.data() + std::size_t(phases - ph) * std::size_t(filterAlloc_);
    for (int i = 0; i < taps; ++i) mirror[taps - 1 - i] = out[i];
  }
}

std::vector<std::int16_t> SwrResampler::resample(std::span<const std::int16_t> samples, bool flush,
                                                 std::size_t maxOut) const {
  const std::int64_t n = filterLength_;
  const std::int64_t len = std::int64_t(samples.size());
  std::vector<std::int16_t> out;
  if (n >= len) return out;

  // The input mirrored about its first sample ahead of it, room for a mirrored tail after it.
  std::vector<std::int16_t> buffer(std::size_t(len + n + (n + 1) / 2), 0);
  for (std::int64_t i = 1; i <= n; ++i) buffer[std::size_t(n - i)] = samples[std::size_t(i)];
  std::copy(samples.begin(), samples.end(), buffer.begin() + n);

  std::int64_t k = -head_;
  std::int64_t p = 0;
  std::int64_t f = 0;
  std::int64_t available = len;
  bool flushed = !flush;
  out.reserve(std::min<std::size_t>(maxOut, std::size_t(len * outputRate / rate_ + 1)));
  // The reference sums in 32 bits and lets loud passages wrap around; fingerprints made by it
  // are only met by doing the same.
  const auto dot = [&](std::int64_t phase) {
    const std::int16_t* taps = bank_.data() + std::size_t(phase) * std::size_t(filterAlloc_);
    const std::int16_t* data = buffer.data() + (n + k);
    std::int64_t acc = 1 << (filterShift - 1);
    for (std::int64_t j = 0; j < n; ++j) acc += std::int64_t(data[j]) * taps[j];
    return std::int32_t(acc);
  };
  while (out.size() < maxOut) {
    if (available < n + k) {
      if (flushed) break;
      const std::int64_t r = (std::min(len - k, n) + 1) / 2;
      for (std::int64_t j = 0; j < r; ++j) buffer[std::size_t(n + len + j)] = buffer[std::size_t(n + len - 1 - j)];
      available = len + r;
      flushed = true;
      continue;
    }
    std::int32_t acc = dot(p);
    if (f != 0) {
      const std::int32_t step = std::int32_t(std::int64_t(dot(p + 1)) - acc);
      acc = std::int32_t(acc + std::int64_t(step) * f / srcIncr_);
    }
    out.push_back(clampToInt16(acc >> filterShift));
    f += dstIncrMod_;
    p += dstIncrDiv_ + (f >= srcIncr_ ? 1 : 0);
    if (p >= phaseCount_) {
      k += p / phaseCount_;
      p %= phaseCount_;
    }
    if (f >= srcIncr_) f -= srcIncr_;
  }
  return out;
}

namespace {

std::int16_t mixPair(std::int16_t left, std::int16_t right) {
  return std::int16_t((std::int32_t(left) * 16384 + std::int32_t(right) * 16384 + 16384) >> 15);
}

std::vector<std::int16_t> channelOf(std::span<const std::int16_t> pcm, std::size_t frames, int channel) {
  std::vector<std::int16_t> out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = pcm[i * 2 + std::size_t(channel)];
  return out;
}

}  // namespace

Expected<std::vector<std::int16_t>, QString> toFingerprintRate(std::span<const std::int16_t> pcm, int channels,
                                                               bool ended, std::size_t maxSamples, int rate) {
  if (channels != 1 && channels != 2) return Unexpected{u"channels: must be 1 or 2"_s};
  if (rate <= 0) return Unexpected{u"rate: must be above 0"_s};
  const std::size_t frames = pcm.size() / std::size_t(channels);
  if (rate == SwrResampler::outputRate) {
    const std::size_t count = std::min(frames, maxSamples);
    if (channels == 1) return std::vector<std::int16_t>(pcm.begin(), pcm.begin() + std::ptrdiff_t(count));
    std::vector<std::int16_t> mixed(count);
    for (std::size_t i = 0; i < count; ++i) mixed[i] = mixPair(pcm[2 * i], pcm[2 * i + 1]);
    return mixed;
  }
  const SwrResampler resampler(rate);
  if (channels == 1) return resampler.resample(pcm, ended, maxSamples);
  const std::vector<std::int16_t> left = resampler.resample(channelOf(pcm, frames, 0), ended, maxSamples);
  const std::vector<std::int16_t> right = resampler.resample(channelOf(pcm, frames, 1), ended, maxSamples);
  std::vector<std::int16_t> mixed(std::min(left.size(), right.size()));
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = mixPair(left[i], right[i]);
  return mixed;
}

}  // namespace pylo
