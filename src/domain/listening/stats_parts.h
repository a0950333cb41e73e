#pragma once

#include <QHash>

#include "domain/listening/listening_stats.h"

// The pieces of one statistics count, each filling its own fields of the result.
namespace pylo::stats_parts {

// Per-song time and early skips over the range's buckets, in the order songs first appear.
struct SongTallies {
  OrderedMap<qint64> trackMs;
  OrderedMap<qint64> earlySkips;
};

// The chart's bars and labels from `first` to the query's end; `dayTotals` holds the total of
// every bucket in the range, `single` the bucket of a one-day range.
void fillChart(ListeningStats& stats, const StatsQuery& query, const QDate& first,
               const QHash<QDate, qint64>& dayTotals, const DayListening* single);

// Sources, rankings, artists and most skipped.
void fillRankings(ListeningStats& stats, const SongTallies& tallies, const StatsLibrary& library,
                  const StatsWords& words, const stats_sources::Choice& sources);

}  // namespace pylo::stats_parts
