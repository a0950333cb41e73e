#include "domain/listening/listen_queries.h"

#include <algorithm>

namespace pylo::listen_queries {

namespace {

bool hasListening(const ListenLogData& log, const QDate& date) {
  const DayListening* day = log.days.find(listen_days::dayKey(date));
  return day && day->hasListening();
}

}  // namespace

bool listenedToday(const ListenLogData& log, const QDate& today) { return hasListening(log, today); }

int currentStreak(const ListenLogData& log, const QDate& today) {
  QDate day = hasListening(log, today) ? today : today.addDays(-1);
  int count = 0;
  while (day.isValid() && hasListening(log, day)) {
    ++count;
    day = day.addDays(-1);
  }
  return count;
}

int longestStreak(const ListenLogData& log) {
  QList<QDate> dates;
  dates.reserve(log.days.size());
  for (const QString& key : log.days.keys()) {
    if (log.days.at(key).totalMs() < 1) continue;
    if (const std::optional<QDate> date = listen_days::parseDayKey(key)) dates.append(*date);
  }
  std::sort(dates.begin(), dates.end());
  int longest = 0;
  int run = 0;
  for (qsizetype i = 0; i < dates.size(); ++i) {
    run = i > 0 && dates[i - 1].addDays(1) == dates[i] ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

QHash<QString, QDate> lastPlayedByTrack(const ListenLogData& log) {
  QHash<QString, QDate> last;
  for (const QString& key : log.days.keys()) {
    const std::optional<QDate> date = listen_days::parseDayKey(key);
    if (!date) continue;
    for (const QString& id : log.days.at(key).trackMs.keys()) {
      auto it = last.find(id);
      if (it == last.end()) {
        last.insert(id, *date);
      } else if (*it < *date) {
        *it = *date;
      }
    }
  }
  return last;
}

QHash<QString, qint64> skipCounts(const ListenLogData& log) {
  QHash<QString, qint64> counts;
  for (const QString& key : log.days.keys()) {
    const OrderedMap<qint64>& skips = log.days.at(key).earlySkips;
    for (const QString& id : skips.keys()) counts[id] += skips.at(id);
  }
  return counts;
}

SongListening songListening(const ListenLogData& log, const QString& trackId) {
  SongListening out;
  for (const QString& key : log.days.keys()) {
    const DayListening& day = log.days.at(key);
    if (const qint64* skips = day.earlySkips.find(trackId)) out.skips += *skips;
    const qint64* ms = day.trackMs.find(trackId);
    if (!ms || *ms < 1) continue;
    out.ms += *ms;
    const std::optional<QDate> date = listen_days::parseDayKey(key);
    if (date && (!out.lastPlayed || *out.lastPlayed < *date)) out.lastPlayed = date;
  }
  return out;
}

QSet<QString> trackIds(const ListenLogData& log) {
  QSet<QString> ids;
  for (const QString& key : log.days.keys()) {
    const DayListening& day = log.days.at(key);
    for (const QString& id : day.trackMs.keys()) ids.insert(id);
    for (const QString& id : day.earlySkips.keys()) ids.insert(id);
  }
  for (const PlayEvent& play : log.plays) ids.insert(play.trackId);
  return ids;
}

bool isEmpty(const ListenLogData& log) {
  return log.days.isEmpty() && log.sessions.isEmpty() && log.plays.isEmpty();
}

QList<OnThisDay> onThisDay(const ListenLogData& log, const QDate& today) {
  QList<OnThisDay> found;
  for (const QString& key : log.days.keys()) {
    const std::optional<QDate> date = listen_days::parseDayKey(key);
    if (!date || date->month() != today.month() || date->day() != today.day()) continue;
    if (date->year() > today.year() - 1) continue;
    const OrderedMap<qint64>& songs = log.days.at(key).trackMs;
    OnThisDay best;
    for (const QString& id : songs.keys()) {
      const qint64 ms = songs.at(id);
      if (ms > best.ms) best = {ms, id, 0};
    }
    if (best.ms <= 0) continue;
    best.yearsAgo = today.year() - date->year();
    found.append(best);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const OnThisDay& a, const OnThisDay& b) { return a.yearsAgo < b.yearsAgo; });
  return found;
}

}  // namespace pylo::listen_queries
