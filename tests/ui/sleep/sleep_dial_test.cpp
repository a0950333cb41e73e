#include <gtest/gtest.h>

#include "ui/sleep/sleep_dial.h"

namespace pylo {
namespace {

struct TurnCase {
  qreal x;
  qreal y;
  int minutes;
};

class SleepDialTurn : public testing::TestWithParam<TurnCase> {};

// Points of the 216 px box; its centre is (108, 108).
TEST_P(SleepDialTurn, GivesWholeMinutesFromTwelveOClock) {
  EXPECT_EQ(sleep_dial::minutesAt(GetParam().x, GetParam().y), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Points, SleepDialTurn,
                         testing::Values(TurnCase{108, 0, 1},      // twelve o'clock itself
                                         TurnCase{107, 0, 120},    // just left of it
                                         TurnCase{216, 108, 30},   // three o'clock
                                         TurnCase{108, 216, 60},   // six o'clock
                                         TurnCase{0, 108, 90},     // nine o'clock
                                         TurnCase{200, 10, 14},    // snapped to the nearest minute
                                         TurnCase{300, 108, 30}));  // outside the box still turns

struct ValueCase {
  std::optional<int> secondsLeft;
  std::optional<int> tracksLeft;
  int picked;
  int value;
};

class SleepDialValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SleepDialValue, ShowsTheTimerOrThePick) {
  EXPECT_EQ(sleep_dial::valueOf(GetParam().secondsLeft, GetParam().tracksLeft, GetParam().picked), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Timers, SleepDialValue,
                         testing::Values(ValueCase{std::nullopt, std::nullopt, 30, 30},
                                         ValueCase{61, std::nullopt, 30, 2},          // rounded up
                                         ValueCase{60, std::nullopt, 30, 1},
                                         ValueCase{1, std::nullopt, 30, 1},
                                         ValueCase{125 * 60, std::nullopt, 30, 120},  // capped
                                         ValueCase{std::nullopt, 3, 30, 0}));

TEST(SleepDial, FractionAndKnob) {
  EXPECT_DOUBLE_EQ(sleep_dial::fractionOf(30), 0.25);
  EXPECT_DOUBLE_EQ(sleep_dial::fractionOf(120), 1.0);
  EXPECT_DOUBLE_EQ(sleep_dial::fractionOf(0), 0.0);
  EXPECT_TRUE(sleep_dial::knobShown(true, 30));
  EXPECT_TRUE(sleep_dial::knobShown(false, 2));
  EXPECT_FALSE(sleep_dial::knobShown(false, 0)) << "a song-count timer draws neither arc nor knob";
}

struct ColumnsCase {
  int tiles;
  qreal width;
  qreal least;
  int columns;
};

class SleepPresetColumns : public testing::TestWithParam<ColumnsCase> {};

TEST_P(SleepPresetColumns, TakesTheMostThatFit) {
  const qreal least = GetParam().least;
  EXPECT_EQ(sleep_dial::presetColumns(GetParam().tiles, GetParam().width, [least](qreal w) { return w >= least; }),
            GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Widths, SleepPresetColumns,
                         testing::Values(ColumnsCase{5, 400, 40, 5}, ColumnsCase{5, 400, 90, 4},
                                         ColumnsCase{5, 400, 120, 3}, ColumnsCase{5, 400, 200, 2},
                                         ColumnsCase{4, 300, 60, 4}, ColumnsCase{4, 300, 80, 3}));

TEST(SleepSteppers, StepWithinTheirBounds) {
  SleepSteppers steppers;
  EXPECT_EQ(steppers.minutes(), 120);
  EXPECT_EQ(steppers.songs(), 25);
  EXPECT_TRUE(steppers.lessMinutes());
  EXPECT_EQ(steppers.minutes(), 105);
  while (steppers.lessMinutes()) {
  }
  EXPECT_EQ(steppers.minutes(), 15);
  EXPECT_FALSE(steppers.lessMinutes());
  while (steppers.moreMinutes()) {
  }
  EXPECT_EQ(steppers.minutes(), 600);
  while (steppers.lessSongs()) {
  }
  EXPECT_EQ(steppers.songs(), 5);
  while (steppers.moreSongs()) {
  }
  EXPECT_EQ(steppers.songs(), 500);
  EXPECT_FALSE(steppers.moreSongs());
}

}  // namespace
}  // namespace pylo
