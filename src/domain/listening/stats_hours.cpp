#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QTime>

#include "domain/listening/listening_stats.h"

namespace pylo {

namespace {

// The wall-clock hour bounds of a local day: 0:00, 1:00 … 24:00. An hour a clock change skips
// has no length.
std::array<qint64, 25> hourBounds(const QDate& day) {
  std::array<qint64, 25> bounds{};
  bounds[0] = day.startOfDay().toMSecsSinceEpoch();
  for (int h = 1; h < 24; ++h) {
    const qint64 at = QDateTime(day, QTime(h, 0)).toMSecsSinceEpoch();
    bounds[h] = std::max(at, bounds[h - 1]);
  }
  bounds[24] = std::max(day.addDays(1).startOfDay().toMSecsSinceEpoch(), bounds[23]);
  return bounds;
}

}  // namespace

std::array<qint64, 24> hoursOf(const ListenLogData& log, const QDate& day, const DayListening* bucket) {
  std::array<qint64, 24> perHour{};
  const qint64 total = bucket ? bucket->totalMs() : 0;
  if (total < 1) return perHour;
  const std::array<qint64, 25> bounds = hourBounds(day);
  for (const PlayEvent& play : log.plays) {
    const qint64 end = play.endMs;
    const qint64 start = end - play.ms;
    if (end <= bounds[0] || start >= bounds[24]) continue;
    for (int h = 0; h < 24; ++h) {
      const qint64 overlap = std::min(end, bounds[h + 1]) - std::max(start, bounds[h]);
      if (overlap > 0) perHour[h] += overlap;
    }
  }
  qint64 sum = 0;
  for (const qint64 slot : perHour) sum += slot;
  if (sum > 0) {
    for (qint64& slot : perHour) slot = std::llround(double(total) * double(slot) / double(sum));
    return perHour;
  }
  for (int h = 0; h < 24; ++h) perHour[h] = bucket->partMs[h / 4] / 4;
  return perHour;
}

}  // namespace pylo
