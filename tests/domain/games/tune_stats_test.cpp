#include "domain/games/tune_stats.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TuneStats read(const char* json) { return TuneStats::fromJson(boost::json::parse(json)); }

TuneRound daily(const QString& day, QList<TuneTry> tries) {
  Track song;
  song.id = u"s1"_s;
  return TuneRound{song, true, day, std::move(tries)};
}

TEST(TuneStatsTest, ReadsLenientlyFieldByField) {
  for (const char* foreign : {"\"text\"", "[1,2]", "null", "{}"}) EXPECT_EQ(read(foreign), TuneStats{}) << foreign;
  const TuneStats damaged = read(
      R"({"played":-3,"won":2.5,"secondsWon":"7","streak":4,"lastDailyDay":"2024-1-5","lastWonDay":"2024-01-05",)"
      R"("lastDailySong":12,"lastDailyTries":["right","maybe","wrong","skipped","skipped","skipped","skipped","right"]})");
  EXPECT_EQ(damaged.played, 0);
  EXPECT_EQ(damaged.won, 0);
  EXPECT_EQ(damaged.secondsWon, 0);
  EXPECT_EQ(damaged.streak, 4);
  EXPECT_FALSE(damaged.lastDailyDay);
  EXPECT_EQ(damaged.lastWonDay, u"2024-01-05"_s);
  EXPECT_FALSE(damaged.lastDailySong);
  EXPECT_EQ(damaged.lastDailyTries,
            (QList<TuneTry>{TuneTry::right, TuneTry::wrong, TuneTry::skipped, TuneTry::skipped, TuneTry::skipped}));
  EXPECT_EQ(TuneStats::fromText(u"{not json"_s), TuneStats{});
  EXPECT_EQ(TuneStats::fromText(std::nullopt), TuneStats{});
}

TEST(TuneStatsTest, WritesItsKeysInOrderAndReadsThemBack) {
  EXPECT_EQ(TuneStats{}.toText(),
            u"{\"played\":0,\"won\":0,\"secondsWon\":0,\"streak\":0,\"bestStreak\":0,\"lastDailyTries\":[]}"_s);
  const TuneStats played = TuneStats{}.started(daily(u"2024-03-05"_s, {})).finished(daily(u"2024-03-05"_s, {TuneTry::right}));
  EXPECT_EQ(played.toText(),
            u"{\"played\":1,\"won\":1,\"secondsWon\":1,\"streak\":1,\"bestStreak\":1,\"lastDailyDay\":\"2024-03-05\","
            u"\"lastWonDay\":\"2024-03-05\",\"lastDailySong\":\"s1\",\"lastDailyTries\":[\"right\"]}"_s);
  EXPECT_EQ(TuneStats::fromText(played.toText()), played);
}

TEST(TuneStatsTest, StreaksFollowConsecutiveDailyWins) {
  const QList<TuneTry> sixth = {TuneTry::skipped, TuneTry::skipped, TuneTry::skipped,
                                TuneTry::skipped, TuneTry::skipped, TuneTry::right};
  TuneStats stats;
  for (const QString& day : {u"2024-03-05"_s, u"2024-03-06"_s, u"2024-03-07"_s})
    stats = stats.started(daily(day, {})).finished(daily(day, {TuneTry::right}));
  EXPECT_EQ(stats.streak, 3);
  EXPECT_EQ(stats.streakOn(u"2024-03-08"_s), 3);
  EXPECT_EQ(stats.streakOn(u"2024-03-09"_s), 0);
  stats = stats.finished(daily(u"2024-03-09"_s, sixth));
  EXPECT_EQ(stats.streak, 1);
  EXPECT_EQ(stats.secondsWon, 3 + 16);
  stats = stats.finished(daily(u"2024-03-10"_s, QList<TuneTry>(6, TuneTry::wrong)));
  EXPECT_EQ(stats.streak, 0);
  EXPECT_EQ(stats.bestStreak, 3);
  EXPECT_EQ(stats.lastWonDay, u"2024-03-09"_s);

  TuneRound extra = daily(u"2024-03-11"_s, {TuneTry::right});
  extra.daily = false;
  const TuneStats afterExtra = stats.started(extra).finished(extra);
  EXPECT_EQ(afterExtra.streak, 0);
  EXPECT_EQ(afterExtra.lastDailyDay, stats.lastDailyDay);
  EXPECT_EQ(afterExtra.won, stats.won + 1);
}

TEST(TuneStatsTest, DailyDoneFromItsStartAndWhenTheClockWentBack) {
  const TuneStats stats = TuneStats{}.started(daily(u"2024-03-05"_s, {}));
  EXPECT_TRUE(stats.dailyDoneOn(u"2024-03-05"_s));
  EXPECT_TRUE(stats.dailyDoneOn(u"2024-03-04"_s));
  EXPECT_FALSE(stats.dailyDoneOn(u"2024-03-06"_s));
  EXPECT_FALSE(TuneStats{}.dailyDoneOn(u"2024-03-05"_s));
}

}  // namespace
}  // namespace pylo
