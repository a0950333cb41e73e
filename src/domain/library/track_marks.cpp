#include "domain/library/track_marks.h"

#include <algorithm>
#include <cmath>

namespace pylo {

TrackMarks sanitizeTrim(TrackMarks marks, qint64 durationMs) {
  if (durationMs < 1) return {0, 0, marks.resumeMs};
  qint64 start = std::max<qint64>(marks.startMs, 0);
  qint64 end = std::max<qint64>(marks.endMs, 0);
  if (start >= durationMs) start = 0;
  if (end >= durationMs) end = 0;
  if (end > 0 && end <= start + 1000) end = 0;
  return {start, end, marks.resumeMs};
}

NormalizeMode normalizeModeFromName(const std::optional<QString>& name) {
  return name == QStringLiteral("album") ? NormalizeMode::album : NormalizeMode::track;
}

QString normalizeModeName(NormalizeMode mode) {
  return mode == NormalizeMode::album ? QStringLiteral("album") : QStringLiteral("track");
}

double gainFactor(std::optional<double> peak, std::optional<double> gainDb, double preampDb) {
  if (!gainDb) return 1.0;
  double factor = std::pow(10.0, (*gainDb + preampDb) / 20.0);
  if (peak && *peak > 0) factor = std::min(factor, 1.0 / *peak);
  return std::max(std::min(factor, 1.0), 0.05);
}

double loudnessFactor(const Loudness& loudness, NormalizeMode mode, double preampDb) {
  if (mode == NormalizeMode::album && loudness.albumGainDb) {
    return gainFactor(loudness.albumPeak ? loudness.albumPeak : loudness.peak, loudness.albumGainDb, preampDb);
  }
  return gainFactor(loudness.peak, loudness.gainDb, preampDb);
}

}  // namespace pylo
