#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>

#include "domain/games/beat_grid.h"
#include "domain/library/track.h"

namespace pylo {

enum class BeatHit { perfect, good, miss };

// The answer to one tap: a stray tap (no beat judged) is a miss without an offset.
struct TapJudgement {
  BeatHit hit = BeatHit::miss;
  std::optional<int> offset;  // tap minus beat, negative when early

  bool operator==(const TapJudgement&) const = default;
};

// A day as "yyyy-MM-dd"; rounds, daily marks and streaks are keyed by it.
QString tapDayKey(const QDate& day);
// Whole days from the first key to the second (negative when it is earlier); none for a key
// that is no date.
std::optional<qint64> tapDaysBetween(const QString& from, const QString& to);

// One round: the beats of the clip's judged stretch, and how each was hit.
class TapRound {
 public:
  static constexpr qint64 clipMs = 26000;
  static constexpr qint64 leadInMs = 3000;
  static constexpr qint64 tailMs = 500;
  static constexpr int windowMs = 110;
  static constexpr int perfectMs = 45;

  TapRound(bool daily, QString day, BeatGrid grid, qint64 start, TrackPtr track);

  std::optional<TapJudgement> tap(qint64 songMs);
  // Beats left behind by `songMs` become misses; gives how many did.
  int advance(qint64 songMs);
  void finish();

  bool daily() const { return daily_; }
  const QString& day() const { return day_; }
  const BeatGrid& grid() const { return grid_; }
  qint64 start() const { return start_; }
  const TrackPtr& track() const { return track_; }
  const QList<qint64>& beats() const { return beats_; }
  const QList<std::optional<BeatHit>>& hits() const { return hits_; }
  int strays() const { return strays_; }
  int combo() const { return combo_; }
  int bestCombo() const { return bestCombo_; }
  bool finished() const { return finished_; }

  int perfect() const;
  int good() const;
  // Missed beats and stray taps.
  int missed() const;
  // A stray tap costs as much as a missed beat.
  double accuracy() const;
  bool passed() const { return finished_ && accuracy() >= 0.5; }

 private:
  int count(BeatHit hit) const;
  void stray();

  bool daily_;
  QString day_;
  BeatGrid grid_;
  qint64 start_;
  TrackPtr track_;
  QList<qint64> beats_;
  QList<std::optional<BeatHit>> hits_;
  int strays_ = 0;
  int combo_ = 0;
  int bestCombo_ = 0;
  bool finished_ = false;
};

// The device's timing offset from taps on a click track (both on the track's own time): the
// median lateness of the taps near the clicks from the fifth on; none when too few are near.
std::optional<int> calibrationOffsetMs(const QList<qint64>& clicks, const QList<qint64>& taps);

// The player's record, kept as JSON text in "tapBeatGame". Never changed in place.
struct TapBeatStats {
  int played = 0;
  int bestAccuracy = 0;  // thousandths
  int bestCombo = 0;
  int streak = 0;
  int bestStreak = 0;
  std::optional<QString> lastDailyDay;
  std::optional<QString> lastPassedDay;
  std::optional<QString> lastDailySong;
  std::optional<int> lastDailyAccuracy;  // thousandths
  std::optional<int> lastDailyCombo;

  // Anything that is not an object reads as the empty record; bad fields read as absent or 0.
  static TapBeatStats fromJson(const boost::json::value& value);
  static TapBeatStats fromText(const QString& text);
  boost::json::value toJson() const;
  QString toText() const;

  TapBeatStats started(const TapRound& round) const;
  TapBeatStats finished(const TapRound& round) const;
  bool dailyDoneOn(const QString& day) const;
  int streakOn(const QString& day) const;

  bool operator==(const TapBeatStats&) const = default;
};

// Five squares for sharing an accuracy: green for a whole fifth, yellow for a half.
QString tapBeatSquares(double accuracy);

}  // namespace pylo
