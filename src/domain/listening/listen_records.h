#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QList>
#include <QString>

#include "core/util/ordered_map.h"

namespace pylo {

// The records of the listening log. Times are milliseconds since the epoch; which day, month
// or hour a time belongs to is decided in local time when the question is asked.

// The six four-hour parts of the day the log keeps (0 is 00:00-03:59 … 5 is 20:00-23:59).
inline constexpr int kListenDayParts = 6;

// One calendar day of listening.
struct DayListening {
  std::array<qint64, kListenDayParts> partMs{};  // wall-clock time per part of the day
  OrderedMap<qint64> trackMs;                     // wall-clock time per song, in first-heard order
  qint64 audioMs = 0;                             // audio heard; 0 when no audio figure was kept
  qint64 completed = 0;                           // songs that played to their end
  qint64 skipped = 0;                             // songs that were skipped
  OrderedMap<qint64> earlySkips;                  // early skips per song

  qint64 totalMs() const;
  qint64 audioTotalMs() const { return audioMs > 0 ? audioMs : totalMs(); }
  bool hasListening() const { return totalMs() > 0; }
  // Adds a bucket of the same day from another log.
  void add(const DayListening& other);
};

// One continuous stretch of one song.
struct PlayEvent {
  QString trackId;
  qint64 endMs = 0;
  qint64 ms = 0;
  bool operator==(const PlayEvent&) const = default;
};

// A stretch of listening whose gaps are at most five minutes.
struct ListenSession {
  qint64 startMs = 0;
  qint64 endMs = 0;
  bool operator==(const ListenSession&) const = default;
};

// Everything the log holds, as a value: what readers (statistics, milestones, exports,
// screens) are given.
struct ListenLogData {
  OrderedMap<DayListening> days;  // day key to bucket
  QList<ListenSession> sessions;  // ascending by start, at most 1000
  QList<PlayEvent> plays;         // ascending by end, at most 5000
  bool playsTrimmed = false;      // older plays were dropped for the cap
};

namespace listen_days {

// "2024-03-05": the year padded to at least four digits, month and day to two.
QString dayKey(const QDate& date);
QString dayKeyOfMs(qint64 ms);
// Local date of a key split at "-" into exactly three integers, months and days carried
// over; none otherwise.
std::optional<QDate> parseDayKey(const QString& key);
// The hour divided by four, clamped to 0..5.
int partForHour(int hour);

// "YYYY-MM" of a day key of that shape, else the catch-all month "0000-00".
inline const QString kCatchAllMonth = QStringLiteral("0000-00");
QString monthOfDay(const QString& dayKey);
QString monthOfMs(qint64 ms);

}  // namespace listen_days

}  // namespace pylo
