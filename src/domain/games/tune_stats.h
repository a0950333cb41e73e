#pragma once

#include <QList>
#include <QString>
#include <boost/json/value.hpp>
#include <optional>

#include "domain/games/tune_round.h"

namespace pylo {

// The record of name that tune, kept as one JSON text in the preferences. Every change makes
// a new record.
struct TuneStats {
  int played = 0;
  int won = 0;
  int secondsWon = 0;
  int streak = 0;
  int bestStreak = 0;
  std::optional<QString> lastDailyDay;
  std::optional<QString> lastWonDay;
  std::optional<QString> lastDailySong;
  QList<TuneTry> lastDailyTries;

  // Field by field: a damaged or foreign value reads as the zero record, never fails.
  static TuneStats fromJson(const boost::json::value& value);
  // Reads the stored text; a text that is not JSON reads as the zero record.
  static TuneStats fromText(const std::optional<QString>& text);
  boost::json::object toJson() const;
  QString toText() const;

  TuneStats started(const TuneRound& round) const;
  TuneStats finished(const TuneRound& round) const;
  bool dailyDoneOn(const QString& dayKey) const;
  // The streak while it lasts: on the day of the last win and the day after.
  int streakOn(const QString& dayKey) const;

  bool operator==(const TuneStats&) const = default;
};

}  // namespace pylo
