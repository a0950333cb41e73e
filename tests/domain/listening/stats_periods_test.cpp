#include <gtest/gtest.h>

#include "domain/listening/listening_stats.h"

namespace pylo {
namespace {

QDate d(int year, int month, int day) { return QDate(year, month, day); }

struct PeriodCase {
  const char* name;
  StatsPeriod period;
  QDate today;
  int firstWeekday;
  std::optional<QDate> start;
};

class PeriodRangeTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodRangeTest, StartsWhereThePeriodBeginsAndEndsToday) {
  const PeriodCase& c = GetParam();
  const PeriodRange range = periodRange(c.period, c.today, c.firstWeekday);
  EXPECT_EQ(range.start, c.start);
  EXPECT_EQ(range.end, c.today);
}

// 12 June 2024 is a Wednesday, 10 June a Monday, 16 June a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodRangeTest,
    ::testing::Values(PeriodCase{"today", StatsPeriod::today, d(2024, 6, 12), 1, d(2024, 6, 12)},
                      PeriodCase{"custom", StatsPeriod::custom, d(2024, 6, 12), 1, d(2024, 6, 12)},
                      PeriodCase{"weekFromMonday", StatsPeriod::week, d(2024, 6, 12), 1, d(2024, 6, 10)},
                      PeriodCase{"weekFromSunday", StatsPeriod::week, d(2024, 6, 12), 7, d(2024, 6, 9)},
                      PeriodCase{"weekOnItsMonday", StatsPeriod::week, d(2024, 6, 10), 1, d(2024, 6, 10)},
                      PeriodCase{"weekOnItsSunday", StatsPeriod::week, d(2024, 6, 16), 7, d(2024, 6, 16)},
                      PeriodCase{"sundayInAMondayWeek", StatsPeriod::week, d(2024, 6, 16), 1, d(2024, 6, 10)},
                      PeriodCase{"weekFromSaturday", StatsPeriod::week, d(2024, 6, 12), 6, d(2024, 6, 8)},
                      PeriodCase{"weekAcrossTheYear", StatsPeriod::week, d(2025, 1, 1), 1, d(2024, 12, 30)},
                      PeriodCase{"month", StatsPeriod::month, d(2024, 6, 12), 1, d(2024, 6, 1)},
                      PeriodCase{"year", StatsPeriod::year, d(2024, 6, 12), 1, d(2024, 1, 1)},
                      PeriodCase{"all", StatsPeriod::all, d(2024, 6, 12), 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PreviousCase {
  const char* name;
  StatsPeriod period;
  std::optional<QDate> start;
  QDate end;
  std::optional<DayRange> previous;
};

class PreviousRangeTest : public ::testing::TestWithParam<PreviousCase> {};

TEST_P(PreviousRangeTest, ComparesWithTheRangeBefore) {
  const PreviousCase& c = GetParam();
  EXPECT_EQ(previousRange(c.period, c.start, c.end), c.previous);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PreviousRangeTest,
    ::testing::Values(
        PreviousCase{"todayIsYesterday", StatsPeriod::today, d(2024, 6, 12), d(2024, 6, 12),
                     DayRange{d(2024, 6, 11), d(2024, 6, 11)}},
        PreviousCase{"todayOnNewYear", StatsPeriod::today, d(2024, 1, 1), d(2024, 1, 1),
                     DayRange{d(2023, 12, 31), d(2023, 12, 31)}},
        PreviousCase{"week", StatsPeriod::week, d(2024, 6, 10), d(2024, 6, 12),
                     DayRange{d(2024, 6, 3), d(2024, 6, 5)}},
        PreviousCase{"monthOn31March", StatsPeriod::month, d(2024, 3, 1), d(2024, 3, 31),
                     DayRange{d(2024, 2, 1), d(2024, 2, 29)}},
        PreviousCase{"monthOn31MarchOfACommonYear", StatsPeriod::month, d(2023, 3, 1), d(2023, 3, 31),
                     DayRange{d(2023, 2, 1), d(2023, 2, 28)}},
        PreviousCase{"monthInJanuary", StatsPeriod::month, d(2024, 1, 1), d(2024, 1, 15),
                     DayRange{d(2023, 12, 1), d(2023, 12, 15)}},
        PreviousCase{"monthOn31May", StatsPeriod::month, d(2024, 5, 1), d(2024, 5, 31),
                     DayRange{d(2024, 4, 1), d(2024, 4, 30)}},
        PreviousCase{"yearOn29February", StatsPeriod::year, d(2024, 1, 1), d(2024, 2, 29),
                     DayRange{d(2023, 1, 1), d(2023, 2, 28)}},
        PreviousCase{"year", StatsPeriod::year, d(2024, 1, 1), d(2024, 6, 12),
                     DayRange{d(2023, 1, 1), d(2023, 6, 12)}},
        PreviousCase{"customOneDay", StatsPeriod::custom, d(2024, 6, 12), d(2024, 6, 12),
                     DayRange{d(2024, 6, 11), d(2024, 6, 11)}},
        PreviousCase{"customSevenDays", StatsPeriod::custom, d(2024, 6, 10), d(2024, 6, 16),
                     DayRange{d(2024, 6, 3), d(2024, 6, 9)}},
        PreviousCase{"customAcrossAMonth", StatsPeriod::custom, d(2024, 3, 1), d(2024, 3, 3),
                     DayRange{d(2024, 2, 27), d(2024, 2, 29)}},
        PreviousCase{"allTime", StatsPeriod::all, d(2024, 1, 1), d(2024, 6, 12), std::nullopt},
        PreviousCase{"noStart", StatsPeriod::week, std::nullopt, d(2024, 6, 12), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
