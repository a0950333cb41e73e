#include <gtest/gtest.h>

#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "support/scoped_time_zone.h"
#include "ui/stats/heat_maps.h"
#include "ui/stats/heat_scale.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

HeatWords english() { return {&L::of(), {u"en"_s, {}, {}}}; }

QString key(int y, int m, int d) { return listen_days::dayKey(QDate(y, m, d)); }

struct LevelCase {
  qint64 value;
  qint64 max;
  std::optional<double> level;
  std::optional<double> strip;
  bool onAccent;
};

class HeatScale : public testing::TestWithParam<LevelCase> {};

TEST_P(HeatScale, ColoursByTheShareOfTheBusiestCell) {
  const LevelCase& c = GetParam();
  const auto level = heat::levelOf(c.value, c.max);
  ASSERT_EQ(level.has_value(), c.level.has_value());
  if (level) EXPECT_NEAR(*level, *c.level, 1e-9);
  const auto strip = heat::stripLevelOf(c.value, c.max);
  ASSERT_EQ(strip.has_value(), c.strip.has_value());
  if (strip) EXPECT_NEAR(*strip, *c.strip, 1e-9);
  EXPECT_EQ(heat::inkOnAccent(c.value, c.max), c.onAccent);
}

INSTANTIATE_TEST_SUITE_P(Values, HeatScale,
                         testing::Values(LevelCase{0, 0, std::nullopt, std::nullopt, false},
                                         LevelCase{5, 0, std::nullopt, std::nullopt, false},
                                         LevelCase{0, 10, std::nullopt, std::nullopt, false},
                                         LevelCase{10, 10, 1.0, 1.0, true},    // the busiest: fully opaque
                                         LevelCase{5, 10, 0.575, 0.5, false},  // half keeps the tertiary label
                                         LevelCase{6, 10, 0.66, 0.6, true},
                                         LevelCase{1, 100, 0.1585, 0.18, false}));  // the strip's floor

TEST(HeatScale, LegendStartsWithTheEmptyColour) {
  EXPECT_FALSE(heat::legendLevel(heat::kLegendLevels[0]));
  EXPECT_EQ(heat::legendLevel(0.35), 0.35);
  const QColor accent(200, 100, 50);
  EXPECT_EQ(heat::colourOf(std::nullopt, accent, Qt::gray), QColor(Qt::gray));
  EXPECT_NEAR(heat::colourOf(0.5, accent, Qt::gray).alphaF(), 0.5, 0.01);
}

TEST(HeatDates, DaysFromCountsCalendarDaysAcrossClockChanges) {
  test::ScopedTimeZone zone("Europe/Berlin");
  EXPECT_EQ(heat::daysFrom(QDate(2024, 3, 30), QDate(2024, 4, 1)), 2);  // Saturday to Monday over the change
  EXPECT_EQ(QDate(2024, 1, 31).addDays(1), QDate(2024, 2, 1));
  EXPECT_EQ(heat::weekStartOf(QDate(2024, 3, 13), 1), QDate(2024, 3, 11));
  EXPECT_EQ(heat::weekStartOf(QDate(2024, 3, 13), 7), QDate(2024, 3, 10));
  EXPECT_EQ(heat::weekStartOf(QDate(2024, 3, 10), 7), QDate(2024, 3, 10));
}

TEST(HourHeat, TiesGoToTheEarliestHour) {
  QList<qint64> hours(24, 0);
  EXPECT_FALSE(heat::busiestHour(hours));
  EXPECT_FALSE(heat::hourInsight(english(), hours));
  hours[9] = 60000;
  hours[15] = 60000;
  EXPECT_EQ(heat::busiestHour(hours), 9);
  EXPECT_EQ(*heat::hourInsight(english(), hours), u"Your busiest hour was 9\u202FAM — 1 min"_s);
}

TEST(HourHeat, TheLastHourEndsAtMidnight) {
  EXPECT_EQ(heat::hourWords(english(), 23, 0), u"11\u202FPM \u2013 12\u202FAM \u00B7 nothing played"_s);
  const HeatWords german{&L::of(), {u"de"_s, {}, {}}};
  EXPECT_TRUE(heat::hourWords(german, 23, 0).startsWith(u"23 Uhr \u2013 00 Uhr"_s))
      << heat::hourWords(german, 23, 0).toStdString();
}

TEST(HourHeat, LayoutRingsTheBusiestAndLabelsEveryHour) {
  QList<qint64> hours(24, 0);
  hours[20] = 1000;
  const HeatLayout layout = heat::hourLayout(english(), {240, 16, 8, 1}, hours);
  ASSERT_EQ(layout.cells.size(), 24);
  EXPECT_TRUE(layout.cells[20].ringed);
  EXPECT_TRUE(layout.cells[20].textOnAccent);
  EXPECT_EQ(layout.cells[20].level, 1.0);
  EXPECT_FALSE(layout.cells[3].level);
  // Slots of 40 less 2 on each side, 1.6 wide to 1 high; four rows 4 apart.
  EXPECT_EQ(layout.cells[0].box, QRectF(2, 2, 36, 22.5));
  EXPECT_EQ(layout.cells[6].box.y(), 2 + 26.5 + 4);
  EXPECT_DOUBLE_EQ(layout.height, 4 * 26.5 + 3 * 4);
}

TEST(WeekHeat, RowsFollowTheLocalesFirstDay) {
  EXPECT_EQ(heat::rowOrder(1), (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(heat::rowOrder(7), (std::array<int, 7>{6, 0, 1, 2, 3, 4, 5}));
  WeekGrid grid{};
  EXPECT_EQ(heat::weekSummary(english(), grid), u"No listening in this period yet"_s);
  grid[2][5] = 500;
  grid[4][5] = 500;  // a tie: the earlier row wins
  EXPECT_EQ(heat::busiestPart(grid), (std::pair{2, 5}));
  EXPECT_EQ(heat::weekSummary(english(), grid), u"Busiest: Wednesday, 8\u202FPM to 12\u202FAM"_s);
  const HeatLayout sunday = heat::weekLayout(english(), {250, 16, 8, 7}, grid);
  EXPECT_EQ(sunday.cells.size(), 42);
  EXPECT_EQ(sunday.labels[6].text, u"S"_s);  // the first row's narrow weekday, after six hour heads
  EXPECT_EQ(sunday.labels[0].text, u"12\u202FAM"_s);
}

TEST(MonthHeat, TiesGoToTheLaterDay) {
  DayTotals days{{key(2024, 3, 4), 300}, {key(2024, 3, 9), 300}, {key(2024, 3, 2), 0}};
  const auto best = heat::busiestDay(days);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->first, QDate(2024, 3, 9));
  EXPECT_FALSE(heat::busiestDay({{u"junk"_s, 10}}));
  EXPECT_FALSE(heat::monthInsight(english(), {}));
}

TEST(MonthHeat, WeeksStartOnTheLocalesDayAndBlankOutsideTheRange) {
  const auto weeks = heat::weeksOf(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
  ASSERT_EQ(weeks.size(), 5);  // Monday 26 February to Sunday 31 March
  EXPECT_FALSE(weeks[0][3]);
  EXPECT_EQ(weeks[0][4], QDate(2024, 3, 1));
  EXPECT_EQ(weeks[4][6], QDate(2024, 3, 31));
  const auto sunday = heat::weeksOf(QDate(2024, 3, 1), QDate(2024, 3, 31), 7);
  EXPECT_EQ(sunday[0][5], QDate(2024, 3, 1));
  EXPECT_EQ(sunday.size(), 6);
}

TEST(MonthHeat, FutureDaysAreOutlinesAndTodayIsRinged) {
  const DayTotals days{{key(2024, 3, 5), 1000}, {key(2024, 3, 6), 400}};
  const HeatLayout layout =
      heat::monthLayout(english(), {350, 16, 8, 1}, days, QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 3, 6));
  ASSERT_EQ(layout.cells.size(), 31);
  const HeatCell& first = layout.cells[0];
  EXPECT_EQ(first.text, u"Mar"_s);
  EXPECT_EQ(first.weight, 700);
  EXPECT_EQ(layout.cells[4].words, heat::dayWords(english(), QDate(2024, 3, 5), 1000));
  EXPECT_EQ(heat::dayWords(english(), QDate(2024, 3, 5), 0), u"Tue, Mar 5 \u00B7 nothing played"_s);
  EXPECT_TRUE(layout.cells[5].ringed);
  EXPECT_FALSE(layout.cells[5].textOnAccent);  // 400 of 1000
  EXPECT_EQ(layout.cells[6].look, HeatCell::Look::outline);
  EXPECT_TRUE(layout.cells[6].words.isEmpty());
  EXPECT_EQ(layout.cells[6].text, u"7"_s);
}

TEST(YearGrid, CountsTheDaysUpToToday) {
  const DayTotals days{{key(2024, 1, 2), 5}, {key(2024, 1, 3), 0}, {key(2024, 2, 1), 9}};
  EXPECT_EQ(heat::daysListened(days, QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 1, 10)), (std::pair{1, 10}));
  EXPECT_EQ(heat::yearInsight(english(), {}, QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 1, 1), false),
            u"You listened on 0 of 1 day"_s);
  EXPECT_EQ(heat::yearInsight(english(), days, QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 2, 9), true),
            u"You listened on 2 of 40 days this year"_s);
}

struct LabelCase {
  QDate first;
  QDate last;
  int firstWeekday;
  int columns;
  QMap<int, int> starts;  // the first two labels
};

class YearGridLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(YearGridLabels, PlaceMonthsOverTheirFirstWeek) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(heat::columnsFor(c.first, c.last, c.firstWeekday), c.columns);
  const QMap<int, int> labels = heat::monthLabels(c.first, c.last, c.firstWeekday);
  QMap<int, int> firstTwo;
  for (auto it = labels.constBegin(); it != labels.constEnd() && firstTwo.size() < 2; ++it)
    firstTwo.insert(it.key(), it.value());
  EXPECT_EQ(firstTwo, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, YearGridLabels,
    testing::Values(
        // 1 January 2024 is a Monday: January at column 0, February at column 4.
        LabelCase{QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 53, {{0, 1}, {4, 2}}},
        // Two days before March: no February label, March in column 0.
        LabelCase{QDate(2024, 2, 28), QDate(2024, 6, 30), 1, 18, {{0, 3}, {5, 4}}},
        // A Sunday week: 1 January 2024 lies in the week of 31 December.
        LabelCase{QDate(2024, 1, 1), QDate(2024, 12, 31), 7, 53, {{0, 1}, {4, 2}}}));

TEST(YearGrid, OpensWithTodaysWeekSecondFromTheEnd) {
  const QDate first(2024, 1, 1), last(2024, 12, 31), today(2024, 6, 12);
  // 53 columns of 15 in a view 300 wide; today's week is column 23.
  EXPECT_DOUBLE_EQ(heat::openingOffset(first, last, today, 1, 300), (53 - 23 - 2) * 15.0);
  EXPECT_DOUBLE_EQ(heat::openingOffset(first, last, today, 1, 2000), 0);
  EXPECT_DOUBLE_EQ(heat::openingOffset(first, last, QDate(2024, 1, 2), 1, 300), 53 * 15.0 - 300);
}

TEST(YearGrid, ColumnsSpeakForTheirWeekUntilToday) {
  const DayTotals days{{key(2024, 1, 3), 90 * 60000}};
  const HeatLayout layout =
      heat::yearGridLayout(english(), {300, 16, 8, 1}, days, QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 1, 10));
  EXPECT_EQ(layout.columns.size(), 2);
  EXPECT_EQ(layout.columns[0].label, u"Week of Jan 1: 1 hr 30 min"_s);
  EXPECT_EQ(layout.columns[1].label, u"Week of Jan 8: nothing played"_s);
  EXPECT_EQ(layout.cells.size(), 366);
  EXPECT_EQ(layout.cells[2].box, QRectF(0, 16 + 2 * 15, 12, 12));
  EXPECT_EQ(layout.cells[10].look, HeatCell::Look::outline);  // 11 January, after today
  EXPECT_DOUBLE_EQ(layout.height, 16 + 105);
  const HeatLayout margin = heat::yearGridMargin(english(), {300, 16, 8, 7});
  ASSERT_EQ(margin.labels.size(), 3);
  EXPECT_EQ(margin.labels[0].text, u"Mon"_s);
  EXPECT_EQ(margin.labels[2].text, u"Fri"_s);
}

TEST(YearStrip, CoversFiftyThreeWeeksToThisSunday) {
  for (const QDate today : {QDate(2024, 12, 30), QDate(2025, 1, 5), QDate(2024, 3, 31)}) {
    const auto [start, end] = heat::stripRange(today);
    EXPECT_EQ(end.dayOfWeek(), 7);
    EXPECT_EQ(start.dayOfWeek(), 1);
    EXPECT_EQ(heat::daysFrom(start, end) + 1, 53 * 7);
    EXPECT_LE(heat::daysFrom(today, end), 6);
  }
  EXPECT_DOUBLE_EQ(heat::stripCellSize(100), 3);
  EXPECT_DOUBLE_EQ(heat::stripCellSize(5000), 12);
  EXPECT_DOUBLE_EQ(heat::stripCellSize(106 + 53 * 7), 7);
}

TEST(YearStrip, SummaryNamesTheEarliestBusiestDay) {
  const QDate today(2024, 6, 12);
  EXPECT_EQ(heat::stripSummary(english(), {}, today), u"No listening in this period yet"_s);
  const DayTotals days{{key(2024, 5, 1), 60000}, {key(2024, 6, 1), 60000}};
  EXPECT_EQ(heat::stripSummary(english(), days, today), u"Busiest day: May 1, 1 min"_s);
  const HeatLayout layout = heat::stripLayout(english(), {600, 16, 8, 1}, days, today);
  EXPECT_EQ(layout.columns.size(), 53);  // this week started before today
  EXPECT_EQ(layout.columns.last().week, QDate(2024, 6, 10));
  EXPECT_EQ(layout.cells.size(), 52 * 7 + 3);  // Thursday to Sunday of this week are blank
}

}  // namespace
}  // namespace pylo
