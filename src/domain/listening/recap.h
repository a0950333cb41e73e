#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "domain/listening/listen_records.h"

namespace pylo {

// What a recap covers: one calendar month, or one calendar year.
class RecapScope {
 public:
  // Only the year and month of `day` count.
  static RecapScope ofMonth(const QDate& day) { return RecapScope(day.year(), day.month()); }
  static RecapScope ofYear(int year) { return RecapScope(year, 0); }

  bool isMonth() const { return month_ > 0; }
  int year() const { return year_; }
  // 1 to 12; 0 for a year.
  int month() const { return month_; }
  // The first day of the month, or of the year.
  QDate firstDay() const { return QDate(year_, isMonth() ? month_ : 1, 1); }
  bool contains(const QDate& day) const;
  bool operator==(const RecapScope&) const = default;

 private:
  RecapScope(int year, int month) : year_(year), month_(month) {}
  int year_;
  int month_;
};

// The month recap the statistics page offers: the calendar month before `today`'s.
QDate previousMonthStart(const QDate& today);

// The four parts of the day a recap names, in the order a tie between them is settled.
enum class RecapDayPart { evening, morning, midday, night };
QString nameOf(RecapDayPart part);

struct RecapSong {
  QString title;
  qint64 ms = 0;
  bool operator==(const RecapSong&) const = default;
};

// A song's title and display artist, as the library (or another source) knows them.
struct RecapNames {
  QString title;
  QString artist;
};
using RecapLookup = std::function<std::optional<RecapNames>(const QString& trackId)>;

// Every figure of one recap, made once and never changed.
struct RecapData {
  qint64 totalMs = 0;
  std::optional<QString> topArtist;
  std::optional<QString> topSong;
  QList<RecapSong> top5;
  std::optional<RecapDayPart> dayPart;  // none without listening
  int dayPartPercent = 0;               // the share of the named part, rounded
  int longestStreak = 0;                // over the whole log
  int sessions = 0;
  QString topSource = QStringLiteral("pylo");
  int completion = -1;  // -1 while no song ended in scope
  std::optional<QString> mostSkipped;
};

// The source a recap counts a song under: the id's text before its first "|" ("local" without
// one or when it leads), where the user's own and cloud-drive songs both count as "pylo".
QString recapSourceOf(const QString& trackId);

// One pass over the log's days in scope; sessions are placed by their local start time. Never
// fails on any content of the log.
RecapData computeRecap(const ListenLogData& log, const RecapScope& scope, const RecapLookup& lookup);

// The month-key "2026-3" of the recap notice: the year, "-" and the month without padding.
QString recapNoticeKey(const QDate& day);
// The month whose recap notice is due at `now`: the previous month, while the notice is
// switched on, it is one of the first four days of a month and the notice was not yet given
// for the current month (`notifiedFor`); none otherwise.
std::optional<QDate> recapNoticeDue(const QDateTime& now, bool noticeOn, const QString& notifiedFor);

}  // namespace pylo
