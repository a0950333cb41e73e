#include "domain/games/tune_stats.h"

#include <QRegularExpression>
#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "domain/games/tune_rules.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

int count(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (!value) return 0;
  if (value->is_int64()) return value->as_int64() >= 0 && value->as_int64() <= INT_MAX ? int(value->as_int64()) : 0;
  if (value->is_uint64()) return value->as_uint64() <= INT_MAX ? int(value->as_uint64()) : 0;
  return 0;
}

std::optional<QString> text(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->as_string());
}

std::optional<QString> dayKey(const boost::json::object& object, std::string_view key) {
  static const QRegularExpression pattern(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
  std::optional<QString> value = text(object, key);
  if (!value || !pattern.match(*value).hasMatch()) return std::nullopt;
  return value;
}

QList<TuneTry> tries(const boost::json::object& object) {
  const boost::json::value* value = object.if_contains("lastDailyTries");
  QList<TuneTry> read;
  if (!value || !value->is_array()) return read;
  const boost::json::array& items = value->as_array();
  for (std::size_t i = 0; i < std::min<std::size_t>(items.size(), tuneTries); ++i)
    if (items[i].is_string())
      if (const std::optional<TuneTry> one = tuneTryNamed(fromJsonString(items[i].as_string()))) read.append(*one);
  return read;
}

}  // namespace

TuneStats TuneStats::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return {};
  const boost::json::object& object = value.as_object();
  TuneStats stats;
  stats.played = count(object, "played");
  stats.won = count(object, "won");
  stats.secondsWon = count(object, "secondsWon");
  stats.streak = count(object, "streak");
  stats.bestStreak = count(object, "bestStreak");
  stats.lastDailyDay = dayKey(object, "lastDailyDay");
  stats.lastWonDay = dayKey(object, "lastWonDay");
  stats.lastDailySong = text(object, "lastDailySong");
  stats.lastDailyTries = tries(object);
  return stats;
}

TuneStats TuneStats::fromText(const std::optional<QString>& stored) {
  if (!stored) return {};
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(stored->toStdString(), error);
  if (error) return {};
  return fromJson(value);
}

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
  next.streak = lastWonDay && tuneDaysBetween(*lastWonDay, round.day) == 1 ? streak + 1 : 1;
  next.bestStreak = std::max(bestStreak, next.streak);
  next.lastWonDay = round.day;
  return next;
}

bool TuneStats::dailyDoneOn(const QString& dayKey) const {
  return lastDailyDay && tuneDaysBetween(*lastDailyDay, dayKey) <= 0;
}

int TuneStats::streakOn(const QString& dayKey) const {
  if (!lastWonDay || tuneDaysBetween(*lastWonDay, dayKey) > 1) return 0;
  return streak;
}

}  // namespace pylo
