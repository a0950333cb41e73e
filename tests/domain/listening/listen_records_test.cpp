#include <gtest/gtest.h>

#include <QDateTime>

#include "domain/listening/listen_records.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace listen_days;

TEST(ListenDays, KeysPadTheYearToFourDigitsAndMonthAndDayToTwo) {
  EXPECT_EQ(dayKey(QDate(2025, 1, 9)), u"2025-01-09"_s);
  EXPECT_TRUE(dayKey(QDate(812, 6, 1)).startsWith(u"0812"_s));
}

TEST(ListenDays, ParsesThreeIntegersWithCarryOver) {
  EXPECT_EQ(parseDayKey(u"2024-3-5"_s), QDate(2024, 3, 5));
  EXPECT_EQ(parseDayKey(u"2024-13-01"_s), QDate(2025, 1, 1));
  EXPECT_EQ(parseDayKey(u"2024-01-32"_s), QDate(2024, 2, 1));
  EXPECT_FALSE(parseDayKey(u"2024-03"_s));
  EXPECT_FALSE(parseDayKey(u"2024-03-05-1"_s));
  EXPECT_FALSE(parseDayKey(u"2024-xx-05"_s));
}

TEST(ListenDays, MonthsOfOddKeysGoToTheCatchAllMonth) {
  EXPECT_EQ(monthOfDay(u"2024-03-05"_s), u"2024-03"_s);
  EXPECT_EQ(monthOfDay(u"2024-3-5"_s), kCatchAllMonth);
  EXPECT_EQ(monthOfDay(u"2024-0"_s), kCatchAllMonth);
}

TEST(ListenDays, PartsOfTheDayAreFourHoursEach) {
  EXPECT_EQ(partForHour(0), 0);
  EXPECT_EQ(partForHour(3), 0);
  EXPECT_EQ(partForHour(4), 1);
  EXPECT_EQ(partForHour(23), 5);
}

TEST(ListenDays, TheMonthOfATimeIsItsLocalMonth) {
  const test::ScopedTimeZone zone("Asia/Tokyo");
  // 31 January 2024 20:00 UTC is 1 February 05:00 in Tokyo.
  const qint64 ms = QDateTime(QDate(2024, 1, 31), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();
  EXPECT_EQ(dayKeyOfMs(ms), u"2024-02-01"_s);
  EXPECT_EQ(monthOfMs(ms), u"2024-02"_s);
}

TEST(DayListening, AddingKeepsAudioTimeFromWallClockWhenNoneWasKept) {
  DayListening day;
  day.partMs = {100, 0, 0, 0, 0, 0};
  DayListening other;
  other.partMs = {0, 400, 500, 0, 0, 0};
  other.trackMs.set(u"a"_s, 900);
  other.earlySkips.set(u"a"_s, 1);
  other.completed = 2;
  day.add(other);
  EXPECT_EQ(day.audioMs, 1000);
  EXPECT_EQ(day.totalMs(), 1000);
  EXPECT_EQ(day.trackMs.at(u"a"_s), 900);
  EXPECT_EQ(day.earlySkips.at(u"a"_s), 1);
  EXPECT_EQ(day.completed, 2);
}

TEST(DayListening, AudioTotalFallsBackToWallClock) {
  DayListening day;
  day.partMs[2] = 50;
  EXPECT_EQ(day.audioTotalMs(), 50);
  day.audioMs = 70;
  EXPECT_EQ(day.audioTotalMs(), 70);
}

}  // namespace
}  // namespace pylo
