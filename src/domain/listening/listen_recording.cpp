#include "domain/listening/listen_recording.h"

#include <algorithm>

#include <QDateTime>

namespace pylo::listen_edits {

using listen_days::monthOfDay;
using listen_days::monthOfMs;

namespace {

DayListening& bucketOf(ListenLogData& log, qint64 atMs, ListenDirt& dirt) {
  const QString key = listen_days::dayKeyOfMs(atMs);
  if (!log.days.contains(key)) log.days.set(key, DayListening{});
  dirt.months.insert(monthOfDay(key));
  return *log.days.find(key);
}

void addCount(OrderedMap<qint64>& counts, const QString& key, qint64 amount) {
  const qint64* have = counts.find(key);
  counts.set(key, (have ? *have : 0) + amount);
}

void extendPlays(ListenLogData& log, const QString& trackId, qint64 ms, qint64 startMs, qint64 endMs,
                 ListenDirt& dirt) {
  // The play this stretch follows is the last one that ended no later than it does.
  const auto after = std::upper_bound(log.plays.begin(), log.plays.end(), endMs,
                                      [](qint64 end, const PlayEvent& play) { return end < play.endMs; });
  if (after != log.plays.begin()) {
    PlayEvent& previous = *(after - 1);
    if (previous.trackId == trackId && startMs - previous.endMs <= kListenGapMs) {
      dirt.months.insert(monthOfMs(previous.endMs));
      previous.endMs = endMs;
      previous.ms += ms;
      return;
    }
  }
  log.plays.insert(after - log.plays.begin(), PlayEvent{trackId, endMs, ms});
  if (log.plays.size() > kMaxListenPlays) trimPlays(log, log.plays.size() - kMaxListenPlays, dirt);
}

void extendSessions(ListenLogData& log, qint64 startMs, qint64 endMs, ListenDirt& dirt) {
  // The session this stretch follows is the last one that started no later than it does.
  const auto after = std::upper_bound(log.sessions.begin(), log.sessions.end(), startMs,
                                      [](qint64 start, const ListenSession& s) { return start < s.startMs; });
  if (after != log.sessions.begin()) {
    ListenSession& previous = *(after - 1);
    if (startMs - previous.endMs <= kListenGapMs) {
      previous.endMs = std::max(previous.endMs, endMs);
      dirt.months.insert(monthOfMs(previous.startMs));
      return;
    }
  }
  log.sessions.insert(after - log.sessions.begin(), ListenSession{startMs, endMs});
  dirt.months.insert(monthOfMs(startMs));
  if (log.sessions.size() > kMaxListenSessions) trimSessions(log, log.sessions.size() - kMaxListenSessions, dirt);
}

}  // namespace

void recordPlaytime(ListenLogData& log, const QString& trackId, qint64 ms, qint64 endMs,
                    std::optional<qint64> audioMs, ListenDirt& dirt) {
  if (ms <= 0) return;
  const qint64 startMs = endMs - ms;
  DayListening& day = bucketOf(log, endMs, dirt);
  day.partMs[listen_days::partForHour(QDateTime::fromMSecsSinceEpoch(endMs).time().hour())] += ms;
  addCount(day.trackMs, trackId, ms);
  if (day.audioMs == 0) day.audioMs = day.totalMs() - ms;
  day.audioMs += audioMs.value_or(ms);
  extendPlays(log, trackId, ms, startMs, endMs, dirt);
  dirt.months.insert(monthOfMs(endMs));
  extendSessions(log, startMs, endMs, dirt);
}

void recordTrackEnd(ListenLogData& log, bool completed, qint64 atMs, bool early,
                    const std::optional<QString>& trackId, ListenDirt& dirt) {
  DayListening& day = bucketOf(log, atMs, dirt);
  if (completed) {
    ++day.completed;
    return;
  }
  ++day.skipped;
  if (trackId && early) addCount(day.earlySkips, *trackId, 1);
}

void trimPlays(ListenLogData& log, qsizetype count, ListenDirt& dirt) {
  count = std::min(count, log.plays.size());
  if (count <= 0) return;
  for (qsizetype i = 0; i < count; ++i) dirt.months.insert(monthOfMs(log.plays[i].endMs));
  log.plays.remove(0, count);
  if (!log.playsTrimmed) {
    log.playsTrimmed = true;
    dirt.index = true;
  }
}

void trimSessions(ListenLogData& log, qsizetype count, ListenDirt& dirt) {
  count = std::min(count, log.sessions.size());
  if (count <= 0) return;
  for (qsizetype i = 0; i < count; ++i) dirt.months.insert(monthOfMs(log.sessions[i].startMs));
  log.sessions.remove(0, count);
}

void sortLists(ListenLogData& log) {
  std::stable_sort(log.plays.begin(), log.plays.end(),
                   [](const PlayEvent& a, const PlayEvent& b) { return a.endMs < b.endMs; });
  std::stable_sort(log.sessions.begin(), log.sessions.end(),
                   [](const ListenSession& a, const ListenSession& b) { return a.startMs < b.startMs; });
}

QSet<QString> monthsOf(const ListenLogData& log) {
  QSet<QString> months;
  for (const QString& key : log.days.keys()) months.insert(monthOfDay(key));
  for (const ListenSession& session : log.sessions) months.insert(monthOfMs(session.startMs));
  for (const PlayEvent& play : log.plays) months.insert(monthOfMs(play.endMs));
  return months;
}

void mergeNewer(ListenLogData& log, const ListenLogData& older, ListenDirt& dirt) {
  const QSet<QString> held = monthsOf(log);
  QString latestDay;
  for (const QString& key : log.days.keys()) latestDay = std::max(latestDay, key);
  qint64 latestPlay = -1;
  for (const PlayEvent& play : log.plays) latestPlay = std::max(latestPlay, play.endMs);
  qint64 latestSession = -1;
  for (const ListenSession& session : log.sessions) latestSession = std::max(latestSession, session.endMs);

  for (const QString& key : older.days.keys()) {
    const QString month = monthOfDay(key);
    if (key > latestDay || !held.contains(month)) {
      log.days.set(key, older.days.at(key));
      dirt.months.insert(month);
    } else if (key == latestDay) {
      bool some = false;
      bool allNewer = true;
      for (const PlayEvent& play : older.plays) {
        if (listen_days::dayKeyOfMs(play.endMs) != key) continue;
        some = true;
        allNewer = allNewer && play.endMs > latestPlay;
      }
      if (some && allNewer) {
        log.days.find(key)->add(older.days.at(key));
        dirt.months.insert(month);
      }
    }
  }
  for (const PlayEvent& play : older.plays) {
    const QString month = monthOfMs(play.endMs);
    if (play.endMs > latestPlay || !held.contains(month)) {
      log.plays.append(play);
      dirt.months.insert(month);
    }
  }
  for (const ListenSession& session : older.sessions) {
    const QString month = monthOfMs(session.startMs);
    if (session.startMs > latestSession || !held.contains(month)) {
      log.sessions.append(session);
      dirt.months.insert(month);
    }
  }
  sortLists(log);
  if (log.plays.size() > kMaxListenPlays) trimPlays(log, log.plays.size() - kMaxListenPlays, dirt);
  if (log.sessions.size() > kMaxListenSessions) trimSessions(log, log.sessions.size() - kMaxListenSessions, dirt);
  if (older.playsTrimmed && !log.playsTrimmed) {
    log.playsTrimmed = true;
    dirt.index = true;
  }
}

}  // namespace pylo::listen_edits
