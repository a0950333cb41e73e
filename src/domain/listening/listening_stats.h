#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/util/ordered_map.h"
#include "domain/library/track.h"
#include "domain/listening/listen_records.h"

namespace pylo {

// The periods of the statistics page, in the order of its strip.
enum class StatsPeriod { today, week, month, year, all, custom };

// The heat map's shape for a range.
enum class HeatShape { hours, week, month, year };

// A range of whole local days, both ends included.
struct DayRange {
  QDate start;
  QDate end;
  bool operator==(const DayRange&) const = default;
};

// The first day (none: from the first day the log knows) and the last day of a period.
struct PeriodRange {
  std::optional<QDate> start;
  QDate end;
  bool operator==(const PeriodRange&) const = default;
};

// The period ending on `today`; `firstWeekday` is 1 (Monday) to 7 (Sunday).
PeriodRange periodRange(StatsPeriod period, const QDate& today, int firstWeekday);
// The range a period is compared with; none without a start or for all time.
std::optional<DayRange> previousRange(StatsPeriod period, const std::optional<QDate>& start, const QDate& end);

// Texts in the page's language that the count puts into its result.
struct StatsWords {
  QString unknownAlbum;
  std::array<QString, kListenDayParts> partLabels;  // the first hour of each four-hour part
  std::array<QString, 7> weekdayLabels;             // narrow names, Monday first
  std::array<QString, 12> monthLabels;              // short names, January first
};

// The key of one count. Two queries are equal when all but the words are.
struct StatsQuery {
  std::optional<QDate> start;
  QDate end;
  std::optional<DayRange> previous;
  QString sources;  // the chosen statistics sources, sorted and joined with ","
  QString locale;
  StatsWords words;

  bool operator==(const StatsQuery& other) const;
};
size_t qHash(const StatsQuery& query, size_t seed = 0);

// One row of a ranking.
struct StatsRank {
  QString title;
  QString subtitle;
  qint64 value = 0;                // milliseconds, or early skips in the most-skipped list
  std::optional<QString> trackId;  // song rows
  std::optional<QString> album;    // album rows: the album's name
  QString albumArtist;             // album rows: the artist half of the album's key, empty for
                                   // albums keyed by name alone (as `NavController::openAlbum` takes it)
  bool operator==(const StatsRank&) const = default;
};

// What one count gives.
struct ListeningStats {
  qint64 listenedMs = 0;
  qint64 audioMs = 0;
  int currentStreak = 0;  // over the whole log
  int longestStreak = 0;  // over the whole log
  std::optional<QString> topArtist;
  int sessionCount = 0;
  qint64 averageSessionMs = 0;
  qint64 longestSessionMs = 0;
  qint64 previousMs = -1;  // -1 without a comparison range
  int days = 1;
  qint64 completed = 0;
  qint64 skipped = 0;
  int artistCount = 0;
  double topArtistShare = 0;
  std::array<std::array<qint64, kListenDayParts>, 7> weekGrid{};  // weekday (Monday first) by part
  OrderedMap<qint64> dayMs;  // day key to milliseconds, days above 0 only, in log order
  QDate firstDay;
  QDate lastDay;
  std::array<qint64, 24> hours{};  // filled for a single day only
  QList<double> chart;             // minutes per bar
  QStringList chartLabels;         // one per bar, many empty
  QList<StatsRank> topTracks;
  QList<StatsRank> topAlbums;
  QList<StatsRank> topTags;
  QList<ListenSession> recentSessions;  // the latest 8, newest first
  bool filtered = false;
  qint64 sourceMs = 0;
  OrderedMap<qint64> bySource;  // source key to milliseconds, in the order first met
  QList<StatsRank> mostSkipped;  // the 5 songs with the most early skips

  HeatShape heatShape() const;
  // Playback speed moved the audio time by more than about 1 %.
  bool speedShifted() const;
};

// A song the streaming account remembers by id.
struct StreamingSong {
  QString title;
  QString artist;
};

// What the count reads beside the log, as values.
struct StatsLibrary {
  QHash<QString, TrackPtr> songs;        // the library's songs by id
  QHash<QString, QStringList> tags;      // tags by song id
  QHash<QString, StreamingSong> streaming;  // songs known to the streaming account
  bool folderAsAlbum = false;            // songs without an album tag group by their folder
};

// The statistics of `query` over the log; `today` is the day the current streak counts from.
ListeningStats countListeningStats(const StatsQuery& query, const ListenLogData& log, const StatsLibrary& library,
                                   const QDate& today);

// The 24-hour profile of one local day: its plays spread over the hours and scaled to the
// bucket's total, or each part spread evenly when no play falls on the day.
std::array<qint64, 24> hoursOf(const ListenLogData& log, const QDate& day, const DayListening* bucket);

namespace stats_sources {

// The one known statistics source: songs played here (local files and cloud-drive songs).
inline const QString kPylo = QStringLiteral("pylo");
QStringList known();
// The source a track id counts for.
QString sourceKeyOf(const QString& trackId);

// The chosen sources: the stored names that are known, else every known source.
struct Choice {
  QStringList chosen;
  bool filtered = false;  // a known source is left out
};
Choice choiceOf(const QStringList& stored);
// The text a query carries: the chosen sources sorted and joined with ",".
QString queryText(const QStringList& chosen);

}  // namespace stats_sources

}  // namespace pylo
