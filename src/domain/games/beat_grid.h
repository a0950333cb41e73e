#pragma once

#include <QList>
#include <optional>
#include <vector>

#include <boost/json/value.hpp>

namespace pylo {

// A song's steady beat over the span that was analysed. Times are milliseconds from the
// start of the song.
struct BeatGrid {
  // The tempi the detector can report; a stored grid outside them is not read back.
  static constexpr double minBpm = 48.0;
  static constexpr double maxBpm = 210.0;

  double bpm = 120.0;
  double first = 0.0;  // one beat: the first at or after `start`
  double conf = 0.0;   // 0 to 1
  int start = 0;
  int end = 0;

  // Every beat from `fromMs` to `toMs`, both ends included, rising.
  QList<qint64> beatsBetween(qint64 fromMs, qint64 toMs) const;

  boost::json::value toJson() const;
  static std::optional<BeatGrid> fromJson(const boost::json::value& value);
  bool operator==(const BeatGrid&) const = default;
};

// One analysed song: its duration when analysed and the grid, none when it had no usable one.
struct BeatGridEntry {
  qint64 d = 0;
  std::optional<BeatGrid> g;

  boost::json::value toJson() const;
  bool operator==(const BeatGridEntry&) const = default;
};

// Rises of the loudness envelope above their local mean; non-finite or negative levels count
// as silence.
std::vector<double> onsetStrength(const std::vector<double>& envelope);

// The grid of a loudness envelope of 100 levels a second whose first level stands for
// `startMs`; none below 8 seconds, for silence, or when no beat stands out. Pure and
// blocking: it runs on a worker.
std::optional<BeatGrid> detectBeatGrid(const std::vector<double>& envelope, int startMs);

}  // namespace pylo
