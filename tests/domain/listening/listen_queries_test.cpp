#include <gtest/gtest.h>

#include "domain/listening/listen_queries.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace listen_queries;

DayListening heard(std::initializer_list<std::pair<QString, qint64>> songs) {
  DayListening day;
  for (const auto& [id, ms] : songs) {
    day.trackMs.set(id, ms);
    day.partMs[3] += ms;
  }
  return day;
}

void listenOn(ListenLogData& log, const QDate& date, qint64 ms = 1000) {
  log.days.set(listen_days::dayKey(date), heard({{u"a"_s, ms}}));
}

TEST(ListenQueries, AStreakThatReachedYesterdayStillCounts) {
  ListenLogData log;
  const QDate today(2025, 3, 5);
  listenOn(log, today.addDays(-1));
  listenOn(log, today.addDays(-2));
  EXPECT_FALSE(listenedToday(log, today));
  EXPECT_EQ(currentStreak(log, today), 2);
  listenOn(log, today);
  EXPECT_TRUE(listenedToday(log, today));
  EXPECT_EQ(currentStreak(log, today), 3);
  EXPECT_EQ(currentStreak(log, today.addDays(-1)), 2);
  EXPECT_EQ(currentStreak(log, today.addDays(2)), 0);
}

TEST(ListenQueries, ADayWithOnlyCountsIsNoListening) {
  ListenLogData log;
  const QDate today(2025, 3, 5);
  DayListening counted;
  counted.completed = 3;
  log.days.set(listen_days::dayKey(today), counted);
  EXPECT_FALSE(listenedToday(log, today));
  EXPECT_EQ(currentStreak(log, today), 0);
  EXPECT_EQ(longestStreak(log), 0);
}

TEST(ListenQueries, StreaksRunAcrossAClockChange) {
  const test::ScopedTimeZone zone("Europe/Berlin");
  ListenLogData log;
  for (const QDate& date : {QDate(2024, 3, 30), QDate(2024, 3, 31), QDate(2024, 4, 1)}) listenOn(log, date);
  EXPECT_EQ(currentStreak(log, QDate(2024, 4, 1)), 3);
  EXPECT_EQ(longestStreak(log), 3);
}

TEST(ListenQueries, TheLongestStreakIgnoresGapsAndOddKeys) {
  ListenLogData log;
  for (const QDate& date : {QDate(2024, 5, 4), QDate(2024, 5, 1), QDate(2024, 5, 2)}) listenOn(log, date);
  log.days.set(u"2024-5-3-x"_s, heard({{u"a"_s, 5}}));
  EXPECT_EQ(longestStreak(log), 2);
  // Two spellings of one day start a new run.
  log.days.set(u"2024-5-2"_s, heard({{u"a"_s, 5}}));
  EXPECT_EQ(longestStreak(log), 2);
}

TEST(ListenQueries, OnThisDayGivesEachEarlierYearsTopSong) {
  ListenLogData log;
  log.days.set(u"2024-03-05"_s, heard({{u"A"_s, 100000}, {u"B"_s, 200000}}));
  log.days.set(u"2023-03-05"_s, heard({{u"A"_s, 50000}}));
  log.days.set(u"2025-03-05"_s, heard({{u"C"_s, 1}}));
  log.days.set(u"2022-03-05"_s, heard({{u"D"_s, 0}}));
  log.days.set(u"2021-03-05"_s, heard({{u"E"_s, 7}, {u"F"_s, 7}}));
  const QList<OnThisDay> expected{{200000, u"B"_s, 1}, {50000, u"A"_s, 2}, {7, u"E"_s, 4}};
  EXPECT_EQ(onThisDay(log, QDate(2025, 3, 5)), expected);
}

TEST(ListenQueries, TheTwentyNinthOfFebruaryIsFoundOnlyOnItself) {
  ListenLogData log;
  log.days.set(u"2024-02-29"_s, heard({{u"A"_s, 10}}));
  EXPECT_TRUE(onThisDay(log, QDate(2025, 3, 1)).isEmpty());
  EXPECT_TRUE(onThisDay(log, QDate(2025, 2, 28)).isEmpty());
  EXPECT_EQ(onThisDay(log, QDate(2028, 2, 29)).size(), 1);
}

TEST(ListenQueries, SongsAreKnownFromTimeSkipsAndPlays) {
  ListenLogData log;
  log.days.set(u"2024-01-02"_s, heard({{u"A"_s, 10}}));
  log.days.set(u"2024-03-05"_s, heard({{u"A"_s, 0}}));
  DayListening skips;
  skips.earlySkips.set(u"S"_s, 2);
  log.days.set(u"2024-03-06"_s, skips);
  log.days.set(u"2024-03-07"_s, skips);
  log.plays.append({u"P"_s, 5, 5});
  EXPECT_EQ(lastPlayedByTrack(log), (QHash<QString, QDate>{{u"A"_s, QDate(2024, 3, 5)}}));
  EXPECT_EQ(skipCounts(log), (QHash<QString, qint64>{{u"S"_s, 4}}));
  EXPECT_EQ(trackIds(log), (QSet<QString>{u"A"_s, u"S"_s, u"P"_s}));
}

TEST(ListenQueries, ASongsFiguresAddItsDaysTimeAndSkips) {
  ListenLogData log;
  EXPECT_EQ(songListening(log, u"a"_s), SongListening{}) << "a song never heard has no figures";
  log.days.set(u"2025-03-02"_s, heard({{u"a"_s, 60'000}, {u"b"_s, 5'000}}));
  log.days.set(u"2025-03-09"_s, heard({{u"a"_s, 30'000}}));
  log.days.set(u"2025-03-01"_s, heard({{u"a"_s, 10'000}}));
  log.days.set(u"someday"_s, heard({{u"a"_s, 2'000}}));
  DayListening skippedOnly;
  skippedOnly.earlySkips.set(u"a"_s, 2);
  skippedOnly.trackMs.set(u"a"_s, 0);
  log.days.set(u"2025-04-01"_s, skippedOnly);
  log.days.find(u"2025-03-02"_s)->earlySkips.set(u"a"_s, 1);
  EXPECT_EQ(songListening(log, u"a"_s), (SongListening{102'000, QDate(2025, 3, 9), 3}))
      << "an odd key adds time without a date; a day with skips but no time is no last play";
  EXPECT_EQ(songListening(log, u"b"_s), (SongListening{5'000, QDate(2025, 3, 2), 0}));
}

TEST(ListenQueries, ALogWithOnlySessionsIsNotEmpty) {
  ListenLogData log;
  EXPECT_TRUE(isEmpty(log));
  log.sessions.append({1, 2});
  EXPECT_FALSE(isEmpty(log));
}

}  // namespace
}  // namespace pylo
