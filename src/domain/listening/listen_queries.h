#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "domain/listening/listen_records.h"

namespace pylo::listen_queries {

// Questions asked of the listening log, answered afresh from its buckets and plays; dates are
// local calendar dates, and a day listened is one whose parts add up to more than zero.

bool listenedToday(const ListenLogData& log, const QDate& today);
// Days with listening counted back from `today`, or from the day before while today has none.
int currentStreak(const ListenLogData& log, const QDate& today);
// The longest run of consecutive days with listening.
int longestStreak(const ListenLogData& log);
// The latest day each song got time on.
QHash<QString, QDate> lastPlayedByTrack(const ListenLogData& log);
// Early skips per song over all days.
QHash<QString, qint64> skipCounts(const ListenLogData& log);
// One song's figures from the day buckets: its time, the latest day it got time on (keys that do
// not parse add to the time only) and its early skips.
struct SongListening {
  qint64 ms = 0;
  std::optional<QDate> lastPlayed;
  qint64 skips = 0;
  bool operator==(const SongListening&) const = default;
};
SongListening songListening(const ListenLogData& log, const QString& trackId);
// Every song the buckets or the plays name.
QSet<QString> trackIds(const ListenLogData& log);
// No buckets, no sessions and no plays.
bool isEmpty(const ListenLogData& log);

// The most-heard song of this date in an earlier year.
struct OnThisDay {
  qint64 ms = 0;
  QString trackId;
  int yearsAgo = 0;
  bool operator==(const OnThisDay&) const = default;
};
// One record per earlier year with time on this month and day, the most recent year first.
QList<OnThisDay> onThisDay(const ListenLogData& log, const QDate& today);

}  // namespace pylo::listen_queries
