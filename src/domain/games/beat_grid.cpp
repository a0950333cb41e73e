#include "domain/games/beat_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json/object.hpp>

namespace pylo {
namespace {

// One envelope frame is 10 ms; a lag of L frames is 6000 / L beats per minute.
constexpr double kFrameMs = 10.0;
constexpr double kMinLag = 6000.0 / BeatGrid::maxBpm;
constexpr double kMaxLag = 6000.0 / BeatGrid::minBpm;
constexpr int kMinFrames = 800;
constexpr int kMeanHalfWidth = 20;
// A faster reading wins when it scores nearly as well: a comb at a multiple of the beat
// scores as high as the beat itself, so without this rule 180 would read as 60. Twice the
// tempo wins already when the beats in between carry half the strength of the others, as a
// backbeat's snare does against its kick; three times needs the beats in between at 70%.
constexpr double kDoubleShare = 0.75;
constexpr double kTripleShare = 0.8;
constexpr double kSlowerGain = 1.25;

double finite(double value) { return std::isfinite(value) ? value : 0.0; }

double roundedTo(double value, double scale) { return std::round(value * scale) / scale; }

class Onsets {
 public:
  explicit Onsets(std::vector<double> curve) : o_(std::move(curve)), n_(int(o_.size())) {}

  int size() const { return n_; }
  double at(int i) const { return o_[std::size_t(i)]; }

  double peak(double t) const {
    const auto centre = static_cast<long long>(std::round(t));
    double best = 0.0;
    for (long long i = centre - 1; i <= centre + 1; ++i) {
      if (i >= 0 && i < n_) best = std::max(best, o_[std::size_t(i)]);
    }
    return best;
  }

  double combMean(double phase, double period) const {
    double sum = 0.0;
    int count = 0;
    for (double t = phase; t < n_; t = phase + count * period) {
      sum += peak(t);
      ++count;
    }
    return count == 0 ? 0.0 : sum / count;
  }

  double autocorrelation(int lag) const {
    if (lag >= n_) return 0.0;
    double sum = 0.0;
    for (int k = 0; k + lag < n_; ++k) sum += o_[std::size_t(k)] * o_[std::size_t(k + lag)];
    return sum / double(n_ - lag);
  }

 private:
  std::vector<double> o_;
  int n_;
};

struct Fit {
  double period = 0.0;
  double phase = 0.0;
  double score = -std::numeric_limits<double>::infinity();
};

// The period near `lag` and the phase whose comb of beats lands on the strongest onsets.
Fit fit(const Onsets& onsets, double lag) {
  Fit best{lag, 0.0, -std::numeric_limits<double>::infinity()};
  for (double e = lag - 1.0; e <= lag + 1.0 + 1e-9; e += 0.02) {
    if (e < kMinLag || e > kMaxLag) continue;
    for (double phase = 0.0; phase < e; phase += 0.5) {
      const double score = onsets.combMean(phase, e);
      if (score > best.score) best = Fit{e, phase, score};
    }
  }
  return best;
}

int bestIntegerLag(const Onsets& onsets) {
  int best = 0;
  double bestScore = -std::numeric_limits<double>::infinity();
  for (int j = int(std::floor(kMinLag)); j <= int(std::ceil(kMaxLag)); ++j) {
    const double octaves = std::log2(6000.0 / j / 120.0);
    const double prior = std::exp(-0.5 * octaves * octaves);
    const double score = (onsets.autocorrelation(j) + 0.5 * onsets.autocorrelation(2 * j)) * (0.75 + 0.25 * prior);
    if (score > bestScore) {
      bestScore = score;
      best = j;
    }
  }
  return best;
}

// Moves to twice or three times the tempo for as long as that scores nearly as well, else
// tries half the tempo, which must score clearly better.
Fit settleTempo(const Onsets& onsets, Fit chosen) {
  bool faster = false;
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [divisor, share] : {std::pair{2.0, kDoubleShare}, std::pair{3.0, kTripleShare}}) {
      const double lag = chosen.period / divisor;
      if (lag < kMinLag - 1.0) continue;
      const Fit candidate = fit(onsets, lag);
      if (candidate.score >= share * chosen.score) {
        chosen = candidate;
        moved = faster = true;
        break;
      }
    }
  }
  if (!faster && 2.0 * chosen.period <= kMaxLag + 1.0) {
    const Fit slower = fit(onsets, 2.0 * chosen.period);
    if (slower.score >= kSlowerGain * chosen.score) chosen = slower;
  }
  return chosen;
}

// The comb's frames are whole and half frames; the onsets' own centres, fitted as one line
// over the beats, place the grid within a fraction of a frame.
Fit refine(const Onsets& onsets, const Fit& coarse, double meanOnset) {
  const int n = onsets.size();
  double sumK = 0, sumX = 0, sumKK = 0, sumKX = 0;
  int count = 0;
  for (int k = 0;; ++k) {
    const double t = coarse.phase + k * coarse.period;
    if (t >= n) break;
    const int centre = int(std::lround(t));
    int top = -1;
    for (int i = std::max(0, centre - 2); i <= std::min(n - 1, centre + 2); ++i) {
      if (top < 0 || onsets.at(i) > onsets.at(top)) top = i;
    }
    if (top < 0 || onsets.at(top) <= meanOnset) continue;
    double weight = 0, moment = 0;
    for (int i = std::max(0, top - 1); i <= std::min(n - 1, top + 1); ++i) {
      weight += onsets.at(i);
      moment += onsets.at(i) * i;
    }
    const double x = moment / weight;
    sumK += k;
    sumX += x;
    sumKK += double(k) * k;
    sumKX += k * x;
    ++count;
  }
  if (count < 4) return coarse;
  const double spread = count * sumKK - sumK * sumK;
  if (spread <= 0) return coarse;
  const double period = (count * sumKX - sumK * sumX) / spread;
  if (std::abs(period - coarse.period) > 1.0 || period < kMinLag || period > kMaxLag) return coarse;
  double phase = std::fmod((sumX - period * sumK) / count, period);
  if (phase < 0) phase += period;
  return Fit{period, phase, onsets.combMean(phase, period)};
}

double confidence(const Onsets& onsets, const Fit& chosen, double meanOnset) {
  double phases = 0.0;
  int phaseCount = 0;
  for (double phase = 0.0; phase < chosen.period; phase += 0.5) {
    phases += onsets.combMean(phase, chosen.period);
    ++phaseCount;
  }
  const double average = phaseCount == 0 ? 0.0 : phases / phaseCount;
  const double contrast = std::clamp((chosen.score - average) / chosen.score, 0.0, 1.0);
  int counted = 0, supported = 0;
  for (double t = chosen.phase; t < onsets.size(); t = chosen.phase + counted * chosen.period) {
    ++counted;
    if (onsets.peak(t) > meanOnset) ++supported;
  }
  const double support = counted == 0 ? 0.0 : double(supported) / counted;
  return std::clamp(contrast * support, 0.0, 1.0);
}

}  // namespace

QList<qint64> BeatGrid::beatsBetween(qint64 fromMs, qint64 toMs) const {
  QList<qint64> beats;
  const double period = 60000.0 / bpm;
  for (auto k = static_cast<qint64>(std::ceil((double(fromMs) - first) / period)); first + double(k) * period <= double(toMs);
       ++k) {
    beats.append(static_cast<qint64>(std::round(first + double(k) * period)));
  }
  return beats;
}

boost::json::value BeatGrid::toJson() const {
  return boost::json::object{{"bpm", roundedTo(bpm, 1000.0)},
                             {"first", roundedTo(first, 10.0)},
                             {"conf", roundedTo(conf, 1000.0)},
                             {"start", start},
                             {"end", end}};
}

std::optional<BeatGrid> BeatGrid::fromJson(const boost::json::value& value) {
  const boost::json::object* map = value.if_object();
  if (!map) return std::nullopt;
  const auto real = [map](const char* key) -> std::optional<double> {
    const boost::json::value* field = map->if_contains(key);
    if (!field || !field->is_number()) return std::nullopt;
    return field->to_number<double>();
  };
  const auto whole = [map](const char* key) -> std::optional<int> {
    const boost::json::value* field = map->if_contains(key);
    if (!field) return std::nullopt;
    if (const auto* i = field->if_int64(); i && *i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max())
      return int(*i);
    if (const auto* u = field->if_uint64(); u && *u <= std::uint64_t(std::numeric_limits<int>::max())) return int(*u);
    return std::nullopt;
  };
  const std::optional<double> bpm = real("bpm");
  const std::optional<double> first = real("first");
  const std::optional<double> conf = real("conf");
  const std::optional<int> start = whole("start");
  const std::optional<int> end = whole("end");
  if (!bpm || !first || !conf || !start || !end) return std::nullopt;
  if (!std::isfinite(*bpm) || !std::isfinite(*first) || !std::isfinite(*conf)) return std::nullopt;
  if (*start >= *end || *bpm < minBpm || *bpm > maxBpm) return std::nullopt;
  return BeatGrid{*bpm, *first, std::clamp(*conf, 0.0, 1.0), *start, *end};
}

boost::json::value BeatGridEntry::toJson() const {
  return boost::json::object{{"d", d}, {"g", g ? g->toJson() : boost::json::value(nullptr)}};
}

std::vector<double> onsetStrength(const std::vector<double>& envelope) {
  const std::size_t n = envelope.size();
  std::vector<double> rise(n, 0.0);
  double previous = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double h = std::log1p(1000.0 * std::max(0.0, finite(envelope[i])));
    if (i > 0) rise[i] = std::max(0.0, h - previous);
    previous = h;
  }
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + rise[i];
  std::vector<double> onsets(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i >= std::size_t(kMeanHalfWidth) ? i - kMeanHalfWidth : 0;
    const std::size_t hi = std::min(n, i + kMeanHalfWidth + 1);
    const double mean = (prefix[hi] - prefix[lo]) / double(hi - lo);
    onsets[i] = std::max(0.0, rise[i] - mean);
  }
  return onsets;
}

std::optional<BeatGrid> detectBeatGrid(const std::vector<double>& envelope, int startMs) {
  const int n = int(envelope.size());
  if (n < kMinFrames) return std::nullopt;
  std::vector<double> curve = onsetStrength(envelope);
  double total = 0.0;
  for (const double value : curve) total += value;
  if (total <= 1e-9) return std::nullopt;
  const Onsets onsets(std::move(curve));
  const double meanOnset = total / n;

  Fit chosen = settleTempo(onsets, fit(onsets, bestIntegerLag(onsets)));
  if (!(chosen.score > 0.0)) return std::nullopt;
  chosen = refine(onsets, chosen, meanOnset);
  if (!(chosen.score > 0.0)) return std::nullopt;

  BeatGrid grid;
  grid.bpm = 6000.0 / chosen.period;
  grid.first = startMs + chosen.phase * kFrameMs;
  grid.conf = confidence(onsets, chosen, meanOnset);
  grid.start = startMs;
  grid.end = startMs + int(std::lround(n * kFrameMs));
  return grid;
}

}  // namespace pylo
