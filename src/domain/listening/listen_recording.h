#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "domain/listening/listen_records.h"

namespace pylo {

// How the log changes as listening is recorded, merged and trimmed, as plain edits of its
// value; each edit notes which month files and whether the index must be written again.

inline constexpr qint64 kListenGapMs = 300000;  // the longest pause inside a play or a session
inline constexpr qsizetype kMaxListenPlays = 5000;
inline constexpr qsizetype kMaxListenSessions = 1000;

// The months (and the index) whose files no longer match the log.
struct ListenDirt {
  QSet<QString> months;
  bool index = false;
  bool any() const { return !months.isEmpty() || index; }
};

namespace listen_edits {

// A stretch of `ms` (above 0) of one song that ended at `endMs`: the whole of it counts for
// the day and part of the day it ended in. It extends the play and the session it follows
// within five minutes; one that ends before the item it would follow (a clock set back) is
// filed in time order as an item of its own, so that no end moves back before its start.
void recordPlaytime(ListenLogData& log, const QString& trackId, qint64 ms, qint64 endMs,
                    std::optional<qint64> audioMs, ListenDirt& dirt);
// A song finished (`completed`) or skipped at `atMs`; an early skip of a named song is also
// counted for that song.
void recordTrackEnd(ListenLogData& log, bool completed, qint64 atMs, bool early,
                    const std::optional<QString>& trackId, ListenDirt& dirt);

// Drops the oldest `count` plays or sessions; dropping plays marks the log trimmed.
void trimPlays(ListenLogData& log, qsizetype count, ListenDirt& dirt);
void trimSessions(ListenLogData& log, qsizetype count, ListenDirt& dirt);
// Plays by end, sessions by start, ties kept in their order.
void sortLists(ListenLogData& log);
// The months of every bucket, session start and play end.
QSet<QString> monthsOf(const ListenLogData& log);

// Takes in an older whole-log file where this log does not cover it yet: what lies after
// this log's latest day, play or session, or in months it holds nothing of. This log's own
// buckets are only added to, and only on its latest day.
void mergeNewer(ListenLogData& log, const ListenLogData& older, ListenDirt& dirt);

}  // namespace listen_edits

}  // namespace pylo
