#include "domain/listening/listening_stats.h"

#include <algorithm>
#include <cstdlib>

#include <QDateTime>

#include "domain/listening/listen_queries.h"
#include "domain/listening/stats_parts.h"

namespace pylo {

bool StatsQuery::operator==(const StatsQuery& other) const {
  return start == other.start && end == other.end && previous == other.previous && sources == other.sources &&
         locale == other.locale;
}

size_t qHash(const StatsQuery& query, size_t seed) {
  const DayRange previous = query.previous.value_or(DayRange{});
  return qHashMulti(seed, query.start.has_value(), query.start.value_or(QDate()), query.end,
                    query.previous.has_value(), previous.start, previous.end, query.sources, query.locale);
}

HeatShape ListeningStats::heatShape() const {
  if (days <= 1) return HeatShape::hours;
  if (days <= 7) return HeatShape::week;
  if (days <= 62) return HeatShape::month;
  return HeatShape::year;
}

bool ListeningStats::speedShifted() const {
  return listenedMs > 0 && std::llabs(audioMs - listenedMs) > listenedMs / 100;
}

namespace {

constexpr qsizetype kRecentSessions = 8;

// Calls `visit(key, bucket, day)` for every bucket of the log from `from` (none: the first)
// to `to`, in the log's order. Keys of the usual length are compared as text before parsing.
template <typename Visit>
void forEachDay(const ListenLogData& log, const std::optional<QDate>& from, const QDate& to, Visit visit) {
  const QString fromKey = from ? listen_days::dayKey(*from) : QString();
  const QString toKey = listen_days::dayKey(to);
  for (const QString& key : log.days.keys()) {
    if (key.size() == toKey.size() && ((from && key < fromKey) || key > toKey)) continue;
    const std::optional<QDate> day = listen_days::parseDayKey(key);
    if (!day || (from && *day < *from) || *day > to) continue;
    visit(key, log.days.at(key), *day);
  }
}

void addAll(OrderedMap<qint64>& into, const OrderedMap<qint64>& from) {
  for (const QString& key : from.keys()) {
    if (qint64* have = into.find(key)) {
      *have += from.at(key);
    } else {
      into.set(key, from.at(key));
    }
  }
}

void fillSessions(ListeningStats& stats, const ListenLogData& log, const std::optional<QDate>& from, const QDate& to) {
  const std::optional<qint64> low =
      from ? std::optional<qint64>(from->startOfDay().toMSecsSinceEpoch()) : std::nullopt;
  const qint64 high = to.addDays(1).startOfDay().toMSecsSinceEpoch();
  QList<ListenSession> kept;
  qint64 sum = 0;
  for (const ListenSession& session : log.sessions) {
    if ((low && session.startMs < *low) || session.startMs >= high) continue;
    kept.append(session);
    const qint64 length = session.endMs - session.startMs;
    sum += length;
    stats.longestSessionMs = std::max(stats.longestSessionMs, length);
  }
  stats.sessionCount = int(kept.size());
  if (kept.isEmpty()) return;
  stats.averageSessionMs = sum / kept.size();
  const qsizetype shown = std::min(kRecentSessions, kept.size());
  std::partial_sort(kept.begin(), kept.begin() + shown, kept.end(),
                    [](const ListenSession& a, const ListenSession& b) { return a.startMs > b.startMs; });
  stats.recentSessions = kept.first(shown);
}

}  // namespace

ListeningStats countListeningStats(const StatsQuery& query, const ListenLogData& log, const StatsLibrary& library,
                                   const QDate& today) {
  ListeningStats stats;
  const std::optional<QDate>& start = query.start;
  const QDate& end = query.end;
  const bool singleDay = start && *start == end;

  stats_parts::SongTallies tallies;
  QHash<QDate, qint64> dayTotals;
  std::optional<QDate> earliest;
  const DayListening* single = nullptr;
  forEachDay(log, start, end, [&](const QString& key, const DayListening& bucket, const QDate& day) {
    const qint64 total = bucket.totalMs();
    stats.listenedMs += total;
    stats.audioMs += bucket.audioTotalMs();
    stats.completed += bucket.completed;
    stats.skipped += bucket.skipped;
    dayTotals[day] += total;
    if (total > 0) stats.dayMs.set(key, total);
    for (int part = 0; part < kListenDayParts; ++part) stats.weekGrid[day.dayOfWeek() - 1][part] += bucket.partMs[part];
    addAll(tallies.trackMs, bucket.trackMs);
    addAll(tallies.earlySkips, bucket.earlySkips);
    if (!earliest || day < *earliest) earliest = day;
    if (singleDay && day == *start) single = &bucket;
  });

  const QDate first = start ? *start : earliest.value_or(end);
  stats.days = int(std::max<qint64>(1, first.daysTo(end) + 1));
  stats.firstDay = first;
  stats.lastDay = end;
  if (singleDay) stats.hours = hoursOf(log, *start, single);

  if (query.previous) {
    stats.previousMs = 0;
    forEachDay(log, query.previous->start, query.previous->end,
               [&](const QString&, const DayListening& bucket, const QDate&) { stats.previousMs += bucket.totalMs(); });
  }

  stats.currentStreak = listen_queries::currentStreak(log, today);
  stats.longestStreak = listen_queries::longestStreak(log);
  fillSessions(stats, log, start, end);
  stats_parts::fillChart(stats, query, first, dayTotals, single);

  const stats_sources::Choice sources = stats_sources::choiceOf(query.sources.split(u',', Qt::SkipEmptyParts));
  stats.filtered = sources.filtered;
  stats_parts::fillRankings(stats, tallies, library, query.words, sources);
  return stats;
}

}  // namespace pylo
