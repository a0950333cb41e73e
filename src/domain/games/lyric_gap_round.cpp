#include "domain/games/lyric_gap_round.h"

#include <cmath>

#include "core/json/json_writer.h"
#include "domain/games/game_record.h"
#include "domain/games/seeded_random.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t storedMarks = 5;

}  // namespace

const LyricGapQuestion* LyricGapRound::current() const {
  return picks.size() < questions.size() ? &questions[picks.size()] : nullptr;
}

QList<TuneTry> LyricGapRound::marks() const {
  QList<TuneTry> marks;
  for (qsizetype i = 0; i < picks.size() && i < questions.size(); ++i)
    marks.append(questions[i].isRight(picks[i]) ? TuneTry::right : TuneTry::wrong);
  return marks;
}

int LyricGapRound::right() const { return int(marks().count(TuneTry::right)); }

bool LyricGapRound::pick(const QString& text) {
  const LyricGapQuestion* question = current();
  if (!question) return false;
  const bool isRight = question->isRight(text);
  picks.append(text);
  return isRight;
}

void LyricGapRound::abandon() {
  while (picks.size() < questions.size()) picks.append(QString());
}

quint64 lyricGapDailySeed(const QString& salt, const QString& day) {
  return textSeed(salt + u'|' + day + u"|lyricGap"_s);
}

LyricGapStats LyricGapStats::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return {};
  const boost::json::object& object = value.as_object();
  LyricGapStats stats;
  stats.played = recordCount(object, "played");
  stats.asked = recordCount(object, "asked");
  stats.right = std::min(recordCount(object, "right"), stats.asked);
  stats.streak = recordCount(object, "streak");
  stats.bestStreak = recordCount(object, "bestStreak");
  stats.lastDailyDay = recordDay(object, "lastDailyDay");
  stats.lastWonDay = recordDay(object, "lastWonDay");
  stats.lastDailyMarks = recordTries(object, "lastDailyMarks", storedMarks, false);
  return stats;
}

LyricGapStats LyricGapStats::fromText(const std::optional<QString>& stored) { return fromJson(recordValue(stored)); }

boost::json::object LyricGapStats::toJson() const {
  boost::json::object object;
  object["played"] = played;
  object["asked"] = asked;
  object["right"] = right;
  object["streak"] = streak;
  object["bestStreak"] = bestStreak;
  if (lastDailyDay) object["lastDailyDay"] = toJsonString(*lastDailyDay);
  if (lastWonDay) object["lastWonDay"] = toJsonString(*lastWonDay);
  boost::json::array names;
  for (const TuneTry mark : lastDailyMarks) names.emplace_back(toJsonString(tuneTryName(mark)));
  object["lastDailyMarks"] = std::move(names);
  return object;
}

QString LyricGapStats::toText() const { return QString::fromStdString(writeJson(toJson())); }

LyricGapStats LyricGapStats::started(const LyricGapRound& round) const {
  LyricGapStats next = *this;
  ++next.played;
  if (round.daily) {
    next.lastDailyDay = round.day;
    next.lastDailyMarks.clear();
  }
  return next;
}

LyricGapStats LyricGapStats::finished(const LyricGapRound& round) const {
  LyricGapStats next = *this;
  next.asked += int(round.questions.size());
  next.right += round.right();
  if (!round.daily) return next;
  next.lastDailyMarks = round.marks();
  if (!round.won()) {
    next.streak = 0;
    return next;
  }
  next.streak = streakAfterWin(streak, lastWonDay, round.day);
  next.bestStreak = std::max(bestStreak, next.streak);
  next.lastWonDay = round.day;
  return next;
}

std::optional<int> LyricGapStats::percent() const {
  if (asked == 0) return std::nullopt;
  return int(std::round(100.0 * double(right) / double(asked)));
}

bool LyricGapStats::dailyDoneOn(const QString& day) const { return dailyStartedBy(lastDailyDay, day); }

int LyricGapStats::streakOn(const QString& day) const { return streakShownOn(streak, lastWonDay, day); }

}  // namespace pylo
