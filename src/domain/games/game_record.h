#pragma once

#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "domain/games/tune_round.h"
#include <QList>
#include <optional>
#include <string_view>

namespace pylo {

// Pieces shared by the games' records, each kept as one JSON text in the preferences and read
// field by field, so that a damaged or foreign value never fails to load.

// The stored text's JSON, or null when there is none or it is not JSON.
boost::json::value recordValue(const std::optional<QString>& text);
// A count: an integer of at least 0, else 0.
int recordCount(const boost::json::object& object, std::string_view key);
// A day key ("2024-03-05"), else none.
std::optional<QString> recordDay(const boost::json::object& object, std::string_view key);
// The first `limit` elements of an array of try names; other elements, and skips unless
// `withSkips`, are dropped.
QList<TuneTry> recordTries(const boost::json::object& object, std::string_view key, std::size_t limit, bool withSkips);

// The daily streak after a win on `day`: one more when the last win was the day before.
int streakAfterWin(int streak, const std::optional<QString>& lastWonDay, const QString& day);
// The streak as shown on `day`: it lasts through the day after the last win.
int streakShownOn(int streak, const std::optional<QString>& lastWonDay, const QString& day);
// The day's daily round was started (or a later one, when the clock went back).
bool dailyStartedBy(const std::optional<QString>& lastDailyDay, const QString& day);

}  // namespace pylo
