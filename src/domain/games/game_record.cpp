#include "domain/games/game_record.h"

#include <QRegularExpression>
#include <boost/json/parse.hpp>
#include <climits>

#include "core/json/json_writer.h"
#include "domain/games/tune_rules.h"

namespace pylo {

boost::json::value recordValue(const std::optional<QString>& text) {
  if (!text) return nullptr;
  boost::system::error_code error;
  boost::json::value value = boost::json::parse(text->toStdString(), error);
  if (error) return nullptr;
  return value;
}

int recordCount(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (!value) return 0;
  if (value->is_int64()) return value->as_int64() >= 0 && value->as_int64() <= INT_MAX ? int(value->as_int64()) : 0;
  if (value->is_uint64()) return value->as_uint64() <= INT_MAX ? int(value->as_uint64()) : 0;
  return 0;
}

std::optional<QString> recordDay(const boost::json::object& object, std::string_view key) {
  static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
  const boost::json::value* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  const QString text = fromJsonString(value->as_string());
  if (!pattern.match(text).hasMatch()) return std::nullopt;
  return text;
}

QList<TuneTry> recordTries(const boost::json::object& object, std::string_view key, std::size_t limit, bool withSkips) {
  const boost::json::value* value = object.if_contains(key);
  QList<TuneTry> read;
  if (!value || !value->is_array()) return read;
  const boost::json::array& items = value->as_array();
  for (std::size_t i = 0; i < std::min(items.size(), limit); ++i) {
    if (!items[i].is_string()) continue;
    const std::optional<TuneTry> one = tuneTryNamed(fromJsonString(items[i].as_string()));
    if (one && (withSkips || *one != TuneTry::skipped)) read.append(*one);
  }
  return read;
}

int streakAfterWin(int streak, const std::optional<QString>& lastWonDay, const QString& day) {
  return lastWonDay && tuneDaysBetween(*lastWonDay, day) == 1 ? streak + 1 : 1;
}

int streakShownOn(int streak, const std::optional<QString>& lastWonDay, const QString& day) {
  if (!lastWonDay || tuneDaysBetween(*lastWonDay, day) > 1) return 0;
  return streak;
}

bool dailyStartedBy(const std::optional<QString>& lastDailyDay, const QString& day) {
  return lastDailyDay && tuneDaysBetween(*lastDailyDay, day) <= 0;
}

}  // namespace pylo
