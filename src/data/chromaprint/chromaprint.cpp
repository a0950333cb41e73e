#include "data/chromaprint/chromaprint.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <numbers>

#include "data/chromaprint/swr_resampler.h"

extern "C" {
#include <libavcodec/avfft.h>
#include <libavutil/mem.h>
}

namespace pylo::chromaprint {

namespace {

constexpr int frameSize = 4096;
constexpr int frameBits = 12;
constexpr int frameStep = 1365;
constexpr int bins = frameSize / 2 + 1;
constexpr int bands = 12;
constexpr int filterRing = 8;
constexpr int filterTaps = 5;
constexpr std::array<double, filterTaps> filterCoefficients = {0.25, 0.75, 1.0, 0.75, 0.25};

using Band = std::array<double, bands>;

// The power spectrum of one windowed frame, through the reference decoder's real FFT in single
// precision: fingerprints in the lookup service's database were made with that very transform,
// and borderline classifier values only come out the same with the same rounding.
class Spectrum {
 public:
  // The transform's SIMD code needs its buffer aligned as FFmpeg allocates.
  Spectrum()
      : context_(av_rdft_init(frameBits, DFT_R2C)),
        data_(static_cast<FFTSample*>(av_malloc(sizeof(FFTSample) * frameSize))) {}
  ~Spectrum() {
    av_rdft_end(context_);
    av_free(data_);
  }
  Spectrum(const Spectrum&) = delete;
  Spectrum& operator=(const Spectrum&) = delete;

  bool usable() const { return context_ && data_; }

  void powerOf(const std::vector<float>& frame, std::vector<double>& power) {
    std::copy(frame.begin(), frame.end(), data_);
    av_rdft_calc(context_, data_);
    // Packed: the DC term, the Nyquist term, then real and imaginary parts by bin.
    power[0] = data_[0] * data_[0];
    power[frameSize / 2] = data_[1] * data_[1];
    for (int k = 1; k < frameSize / 2; ++k) {
      const float re = data_[std::size_t(2 * k)];
      const float im = data_[std::size_t(2 * k + 1)];
      power[std::size_t(k)] = re * re + im * im;
    }
  }

 private:
  RDFTContext* context_;
  FFTSample* data_;
};

// Spectrum bins from 28 Hz to 3520 Hz folded onto the 12 notes of the octave.
class ChromaMap {
 public:
  ChromaMap() : notes_(frameSize, 0) {
    for (int i = min_; i < max_; ++i) {
      const double octave = std::log2(i * double(sampleRate) / frameSize / 27.5);
      notes_[std::size_t(i)] = int(bands * (octave - std::floor(octave)));
    }
  }

  const Band& features(const std::vector<double>& power) {
    out_.fill(0);
    for (int i = min_; i < max_; ++i) out_[std::size_t(notes_[std::size_t(i)])] += power[std::size_t(i)];
    return out_;
  }

 private:
  static int bin(double hz) { return int(std::round(hz * frameSize / sampleRate)); }

  int min_ = std::max(1, bin(28));
  int max_ = std::min(frameSize / 2, bin(3520));
  std::vector<int> notes_;
  Band out_{};
};

// A 5-tap smoothing over the last chroma vectors; nothing until five have come.
class ChromaFilter {
 public:
  bool push(const Band& vector, Band& out) {
    ring_[std::size_t(position_)] = vector;
    position_ = (position_ + 1) % filterRing;
    if (filled_ < filterTaps) {
      ++filled_;
      return false;
    }
    const int start = (position_ + filterRing - filterTaps) % filterRing;
    for (int b = 0; b < bands; ++b) {
      double sum = 0;
      for (int j = 0; j < filterTaps; ++j) sum += ring_[std::size_t((start + j) % filterRing)][std::size_t(b)] * filterCoefficients[std::size_t(j)];
      out[std::size_t(b)] = sum;
    }
    return true;
  }

 private:
  std::array<Band, filterRing> ring_{};
  int position_ = 0;
  int filled_ = 1;
};

// Summed-area table of the normalised chroma rows.
class IntegralImage {
 public:
  void addRow(const Band& vector) {
    Band row{};
    double running = 0;
    for (int b = 0; b < bands; ++b) {
      running += vector[std::size_t(b)];
      row[std::size_t(b)] = running;
    }
    if (!rows_.empty()) {
      for (int b = 0; b < bands; ++b) row[std::size_t(b)] += rows_.back()[std::size_t(b)];
    }
    rows_.push_back(row);
  }

  int rows() const { return int(rows_.size()); }

  // The sum over rows r1..r2-1 and bands c1..c2-1.
  double area(int r1, int c1, int r2, int c2) const {
    if (r1 == r2 || c1 == c2) return 0;
    const auto at = [this](int r, int c) { return rows_[std::size_t(r)][std::size_t(c)]; };
    if (r1 == 0) return at(r2 - 1, c2 - 1) - (c1 > 0 ? at(r2 - 1, c1 - 1) : 0);
    return at(r2 - 1, c2 - 1) - at(r1 - 1, c2 - 1) - (c1 > 0 ? at(r2 - 1, c1 - 1) - at(r1 - 1, c1 - 1) : 0);
  }

 private:
  std::vector<Band> rows_;
};

struct Classifier {
  int type;
  int y;
  int height;
  int width;
  double t0;
  double t1;
  double t2;

  double apply(const IntegralImage& image, int x) const {
    const auto A = [&image](int r1, int c1, int r2, int c2) { return image.area(r1, c1, r2, c2); };
    const int w = width;
    const int h = height;
    double a = 0;
    double b = 0;
    switch (type) {
      case 0: a = A(x, y, x + w, y + h); break;
      case 1:
        a = A(x, y + h / 2, x + w, y + h);
        b = A(x, y, x + w, y + h / 2);
        break;
      case 2:
        a = A(x + w / 2, y, x + w, y + h);
        b = A(x, y, x + w / 2, y + h);
        break;
      case 3:
        a = A(x, y + h / 2, x + w / 2, y + h) + A(x + w / 2, y, x + w, y + h / 2);
        b = A(x, y, x + w / 2, y + h / 2) + A(x + w / 2, y + h / 2, x + w, y + h);
        break;
      case 4:
        a = A(x, y + h / 3, x + w, y + 2 * (h / 3));
        b = A(x, y, x + w, y + h / 3) + A(x, y + 2 * (h / 3), x + w, y + h);
        break;
      case 5:
        a = A(x + w / 3, y, x + 2 * (w / 3), y + h);
        b = A(x, y, x + w / 3, y + h) + A(x + 2 * (w / 3), y, x + w, y + h);
        break;
      default: return 0;
    }
    return std::log((1 + a) / (1 + b));
  }

  std::uint32_t code(const IntegralImage& image, int x) const {
    static constexpr std::uint32_t gray[] = {0, 1, 3, 2};
    const double value = apply(image, x);
    const int level = value < t1 ? (value < t0 ? 0 : 1) : (value < t2 ? 2 : 3);
    return gray[level];
  }
};

constexpr std::array<Classifier, 16> classifiers = {{
    {0, 4, 3, 15, 1.98215, 2.35817, 2.63523},
    {4, 4, 6, 15, -1.03809, -0.651211, -0.282167},
    {1, 0, 4, 16, -0.298702, 0.119262, 0.558497},
    {3, 8, 2, 12, -0.105439, 0.0153946, 0.135898},
    {3, 4, 4, 8, -0.142891, 0.0258736, 0.200632},
    {4, 0, 3, 5, -0.826319, -0.590612, -0.368214},
    {1, 2, 2, 9, -0.557409, -0.233035, 0.0534525},
    {2, 7, 3, 4, -0.0646826, 0.00620476, 0.0784847},
    {2, 6, 2, 16, -0.192387, -0.029699, 0.215855},
    {2, 1, 3, 2, -0.0397818, -0.00568076, 0.0292026},
    {5, 10, 1, 15, -0.53823, -0.369934, -0.190235},
    {3, 6, 2, 10, -0.124877, 0.0296483, 0.139239},
    {2, 1, 1, 14, -0.101475, 0.0225617, 0.231971},
    {3, 5, 6, 4, -0.0799915, -0.00729616, 0.063262},
    {1, 9, 2, 12, -0.272556, 0.019424, 0.302559},
    {3, 4, 2, 14, -0.164292, -0.0321188, 0.0846339},
}};

constexpr int maxFilterWidth = [] {
  int widest = 0;
  for (const Classifier& c : classifiers) widest = std::max(widest, c.width);
  return widest;
}();

void normalize(Band& values) {
  double sum = 0;
  for (double v : values) sum += v * v;
  const double norm = std::sqrt(sum);
  for (double& v : values) v = norm < 0.01 ? 0 : v / norm;
}

std::vector<float> hamming() {
  std::vector<float> window(frameSize);
  for (int i = 0; i < frameSize; ++i) {
    window[std::size_t(i)] = float((0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (frameSize - 1))) * (1.0 / 32767));
  }
  return window;
}

// Appends the low `bits` of each value, least significant bit first.
QByteArray pack(const std::vector<std::uint8_t>& values, int bits) {
  QByteArray out(qsizetype((std::size_t(bits) * values.size() + 7) / 8), '\0');
  std::size_t bit = 0;
  for (std::uint8_t value : values) {
    const unsigned masked = value & ((1u << bits) - 1);
    for (int b = 0; b < bits; ++b, ++bit) {
      if (masked & (1u << b)) out[qsizetype(bit / 8)] = char(out[qsizetype(bit / 8)] | (1 << (bit % 8)));
    }
  }
  return out;
}

}  // namespace

std::vector<std::uint32_t> fingerprint(std::span<const std::int16_t> samples) {
  std::vector<std::uint32_t> words;
  if (samples.size() < std::size_t(frameSize)) return words;
  const std::vector<float> window = hamming();
  Spectrum spectrum;
  if (!spectrum.usable()) return words;
  ChromaMap chroma;
  ChromaFilter filter;
  IntegralImage image;
  std::vector<float> windowed(frameSize);
  std::vector<double> power(bins);
  Band filtered{};
  for (std::size_t start = 0; start + frameSize <= samples.size(); start += frameStep) {
    for (int i = 0; i < frameSize; ++i) windowed[std::size_t(i)] = float(double(samples[start + std::size_t(i)]) * window[std::size_t(i)]);
    spectrum.powerOf(windowed, power);
    if (!filter.push(chroma.features(power), filtered)) continue;
    normalize(filtered);
    image.addRow(filtered);
    if (image.rows() < maxFilterWidth) continue;
    const int offset = image.rows() - maxFilterWidth;
    std::uint32_t bits = 0;
    for (const Classifier& c : classifiers) bits = (bits << 2) | c.code(image, offset);
    words.push_back(bits);
  }
  return words;
}

QString encode(std::span<const std::uint32_t> words) {
  std::vector<std::uint8_t> normal;
  std::vector<std::uint8_t> exceptional;
  normal.reserve(words.size() * 8);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint32_t d = i == 0 ? words[0] : words[i] ^ words[i - 1];
    int position = 1;
    int previous = 0;
    while (d != 0) {
      if (d & 1) {
        const int gap = position - previous;
        if (gap >= 7) {
          normal.push_back(7);
          exceptional.push_back(std::uint8_t(gap - 7));
        } else {
          normal.push_back(std::uint8_t(gap));
        }
        previous = position;
      }
      d >>= 1;
      ++position;
    }
    normal.push_back(0);
  }
  const std::size_t n = words.size();
  QByteArray bytes;
  bytes.append(char(1));
  bytes.append(char((n >> 16) & 255));
  bytes.append(char((n >> 8) & 255));
  bytes.append(char(n & 255));
  bytes.append(pack(normal, 3));
  bytes.append(pack(exceptional, 5));
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<ChromaprintResult> fromPcm(std::span<const std::int16_t> pcm, int channels, bool ended, int rate) {
  const auto samples = toFingerprintRate(pcm, channels, ended, std::size_t(maxSamples), rate);
  if (!samples) return std::nullopt;
  const std::vector<std::uint32_t> words = fingerprint(*samples);
  if (words.empty()) return std::nullopt;
  return ChromaprintResult{encode(words)};
}

}  // namespace pylo::chromaprint
