#include "domain/games/tune_stats.h"

#include "core/json/json_writer.h"
#include "domain/games/game_record.h"

namespace pylo {

using namespace Qt::StringLiterals;

TuneStats TuneStats::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return {};
  const boost::json::object& object = value.as_object();
  TuneStats stats;
  stats.played = recordCount(object, "played");
  stats.won = recordCount(object, "won");
  stats.secondsWon = recordCount(object, "secondsWon");
  stats.streak = recordCount(object, "streak");
  stats.bestStreak = recordCount(object, "bestStreak");
  stats.lastDailyDay = recordDay(object, "lastDailyDay");
  stats.lastWonDay = recordDay(object, "lastWonDay");
  if (const boost::json::value* song = object.if_contains("lastDailySong"); song && song->is_string())
    stats.lastDailySong = fromJsonString(song->as_string());
  stats.lastDailyTries = recordTries(object, "lastDailyTries", tuneTries, true);
  return stats;
}

TuneStats TuneStats::fromText(const std::optional<QString>& stored) { return fromJson(recordValue(stored)); }

boost::json::object TuneStats::toJson() const {
  boost::json::object object;
  object["played"] = played;
  object["won"] = won;
  object["secondsWon"] = secondsWon;
  object["streak"] = streak;
  object["bestStreak"] = bestStreak;
  if (lastDailyDay) object["lastDailyDay"] = toJsonString(*lastDailyDay);
  if (lastWonDay) object["lastWonDay"] = toJsonString(*lastWonDay);
  if (lastDailySong) object["lastDailySong"] = toJsonString(*lastDailySong);
  boost::json::array names;
  for (const TuneTry one : lastDailyTries) names.emplace_back(toJsonString(tuneTryName(one)));
  object["lastDailyTries"] = std::move(names);
  return object;
}

QString TuneStats::toText() const { return QString::fromStdString(writeJson(toJson())); }

TuneStats TuneStats::started(const TuneRound& round) const {
  TuneStats next = *this;
  ++next.played;
  if (round.daily) {
    next.lastDailyDay = round.day;
    next.lastDailySong = round.song.id;
    next.lastDailyTries.clear();
  }
  return next;
}

TuneStats TuneStats::finished(const TuneRound& round) const {
  TuneStats next = *this;
  if (round.won()) {
    ++next.won;
    next.secondsWon += round.secondsNeeded().value_or(0);
  }
  if (!round.daily) return next;
  next.lastDailyTries = round.tries;
  if (!round.won()) {
    next.streak = 0;
    return next;
  }
  next.streak = streakAfterWin(streak, lastWonDay, round.day);
  next.bestStreak = std::max(bestStreak, next.streak);
  next.lastWonDay = round.day;
  return next;
}

bool TuneStats::dailyDoneOn(const QString& dayKey) const { return dailyStartedBy(lastDailyDay, dayKey); }

int TuneStats::streakOn(const QString& dayKey) const { return streakShownOn(streak, lastWonDay, dayKey); }

}  // namespace pylo
