#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>

#include "domain/games/lyric_gap_questions.h"
#include "domain/games/tune_round.h"

namespace pylo {

// A pool needs this many songs for a round.
inline constexpr int lyricGapLeastSongs = 5;

enum class LyricGapBlock { tooFewSongs, dailyDone };

// A short run of questions answered one after the other.
struct LyricGapRound {
  QList<LyricGapQuestion> questions;
  bool daily = false;
  QString day;
  QStringList picks;

  const LyricGapQuestion* current() const;
  QList<TuneTry> marks() const;
  int right() const;
  bool over() const { return picks.size() >= questions.size(); }
  // More than half right.
  bool won() const { return over() && 2 * right() > questions.size(); }

  bool pick(const QString& text);
  // Fills the questions left with wrong answers.
  void abandon();
};

// The daily round's seed: the same all day on one installation.
quint64 lyricGapDailySeed(const QString& salt, const QString& day);

// The lasting record of lyric gap, one JSON text in the preferences.
struct LyricGapStats {
  int played = 0;
  int asked = 0;
  int right = 0;
  int streak = 0;
  int bestStreak = 0;
  std::optional<QString> lastDailyDay;
  std::optional<QString> lastWonDay;
  QList<TuneTry> lastDailyMarks;

  static LyricGapStats fromJson(const boost::json::value& value);
  static LyricGapStats fromText(const std::optional<QString>& text);
  boost::json::object toJson() const;
  QString toText() const;

  LyricGapStats started(const LyricGapRound& round) const;
  LyricGapStats finished(const LyricGapRound& round) const;
  std::optional<int> percent() const;
  bool dailyDoneOn(const QString& day) const;
  int streakOn(const QString& day) const;

  bool operator==(const LyricGapStats&) const = default;
};

}  // namespace pylo
