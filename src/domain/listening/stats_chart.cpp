#include "domain/listening/stats_parts.h"

namespace pylo::stats_parts {

namespace {

constexpr double kMsPerMinute = 60000.0;
constexpr qsizetype kMonthLabels = 8;

void labelMonths(QStringList& labels, const QDate& first, const StatsWords& words) {
  QList<qsizetype> marks;
  for (qsizetype j = 0; j < labels.size(); ++j) {
    if (j == 0 || first.addDays(j).day() == 1) marks.append(j);
  }
  const qsizetype step = (marks.size() + kMonthLabels - 1) / kMonthLabels;
  for (qsizetype i = 0; i < marks.size(); i += step) {
    labels[marks.at(i)] = words.monthLabels.at(first.addDays(marks.at(i)).month() - 1);
  }
}

}  // namespace

void fillChart(ListeningStats& stats, const StatsQuery& query, const QDate& first,
               const QHash<QDate, qint64>& dayTotals, const DayListening* single) {
  if (query.start && *query.start == query.end) {
    for (int i = 0; i < kListenDayParts; ++i) {
      stats.chart.append(single ? double(single->partMs.at(i)) / kMsPerMinute : 0.0);
      stats.chartLabels.append(query.words.partLabels.at(i));
    }
    return;
  }
  const qint64 bars = std::max<qint64>(0, first.daysTo(query.end) + 1);
  stats.chart.reserve(bars);
  for (qint64 j = 0; j < bars; ++j) stats.chart.append(double(dayTotals.value(first.addDays(j))) / kMsPerMinute);
  stats.chartLabels = QStringList(bars, QString());
  if (bars > 7) {
    labelMonths(stats.chartLabels, first, query.words);
    return;
  }
  for (qint64 j = 0; j < bars; ++j) {
    stats.chartLabels[j] = query.words.weekdayLabels.at(first.addDays(j).dayOfWeek() - 1);
  }
}

}  // namespace pylo::stats_parts
