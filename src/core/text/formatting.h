#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/text/dates.h"

namespace pylo {

class L;

// "1 song", "0 songs", "2 songs": the English counted noun.
QString plural(qint64 n, const QString& word);

// Counted nouns and time words for code that formats outside the screens. Starts English;
// the language wiring installs the catalogue's messages (setCounts).
struct Counts {
  using Count = std::function<QString(qint64)>;
  Count songs, tracks, plays, albums, artists, playlists, episodes, shows, skips, groups, duplicates, tags, requests,
      minutes, mins, hrs, hoursShort, days, daysAgo, weeks;
  QString underMinute;

  static Counts english();
  static Counts of(const L& catalogue);
};

// The current counts; read at every use, so a change of language shows at the next text.
std::shared_ptr<const Counts> counts();
void setCounts(Counts words);

// The texts that a screen's catalogue gives the short listening times and episode dates.
struct ScreenFormatWords {
  std::function<QString(qint64 seconds)> fmtShortSeconds;
  std::function<QString(qint64 minutes)> fmtShortMinutes;
  std::function<QString(qint64 hours, qint64 minutes)> fmtShortHoursMinutes;
  QString stToday, stYesterday;
  std::function<QString(qint64 days)> countDaysAgo;

  static ScreenFormatWords english();
  static ScreenFormatWords of(const L& catalogue);
};

// Clock-style play time "m:ss"; negative counts as 0 and minutes are not widened (60:00).
QString fmtSeconds(qint64 seconds);
QString fmtMs(qint64 ms);
QString fmtDuration(std::chrono::milliseconds duration);
// Total listening time in words: "45 min", "3 hr 20 min", "2 days 5 hr", "3 weeks 2 days".
QString fmtTotalTime(std::chrono::milliseconds duration);
QString listenTimeShort(const ScreenFormatWords& words, qint64 ms);
// "1023 B", "1.5 KB", "10 KB", "4.8 MB"; GB is the largest unit.
QString fmtBytes(qint64 bytes);

// The group of the grouping by time added, by whole days elapsed from added to now.
QString addedBucket(const QDateTime& added, const QDateTime& now);
// The same for two moments in milliseconds since the epoch, for grouping many songs at once.
QString addedBucket(qint64 addedMs, qint64 nowMs);
QString addedAgoLabel(const QDateTime& added, const QDateTime& now);
QString greetingForHour(int hour);

// A podcast episode's length ("45 min", "1 h", "1 h 5 min"); empty below 1 ms.
QString episodeLength(qint64 ms);
// A podcast episode's date by local calendar days; empty without a date.
QString episodeDate(const ScreenFormatWords& words, const UiLocale& locale, const std::optional<QDateTime>& published,
                    const QDateTime& now);

}  // namespace pylo
