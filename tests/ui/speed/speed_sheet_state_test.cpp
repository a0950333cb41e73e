#include "ui/speed/speed_sheet_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(SpeedTexts, TwoDecimalsWithoutTrailingZeros) {
  EXPECT_EQ(fmtSpeed(1.0), u"1×"_s);
  EXPECT_EQ(fmtSpeed(1.5), u"1.5×"_s);
  EXPECT_EQ(fmtSpeed(0.75), u"0.75×"_s);
  EXPECT_EQ(fmtSpeed(1.25), u"1.25×"_s);
  EXPECT_DOUBLE_EQ(round2(1.005 + 1e-9), 1.01);
}

struct ExactCase {
  const char* typed;
  std::optional<double> speed;
};

class ExactSpeed : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactSpeed, ReadsWhatWasTyped) {
  EXPECT_EQ(parseExactSpeed(QString::fromUtf8(GetParam().typed)), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactSpeed,
                         testing::Values(ExactCase{"1,5", 1.5}, ExactCase{" 2.25 ", 2.25}, ExactCase{"9", 4.0},
                                         ExactCase{"0.1", 0.25}, ExactCase{".", std::nullopt},
                                         ExactCase{"1..2", std::nullopt}, ExactCase{"0", std::nullopt},
                                         ExactCase{"", std::nullopt}));

TEST(SpeedSlider, IsLogarithmicWithAnExactMiddle) {
  EXPECT_DOUBLE_EQ(speed_slider::fractionOf(0.25), 0);
  EXPECT_DOUBLE_EQ(speed_slider::fractionOf(1.0), 0.5);
  EXPECT_DOUBLE_EQ(speed_slider::fractionOf(4.0), 1);
  EXPECT_DOUBLE_EQ(speed_slider::speedOf(0), 0.25);
  EXPECT_DOUBLE_EQ(speed_slider::speedOf(1), 4.0);
  EXPECT_DOUBLE_EQ(speed_slider::speedOf(0.625), 1.41);
  EXPECT_DOUBLE_EQ(speed_slider::speedOf(0.517), 1.0);
  EXPECT_DOUBLE_EQ(speed_slider::speedOf(0.483), 1.0);
  EXPECT_NE(speed_slider::speedOf(0.519), 1.0);
  EXPECT_FALSE(speed_slider::speedAt(10, 28).has_value()) << "a track without length";
  EXPECT_DOUBLE_EQ(*speed_slider::speedAt(14, 228), 0.25);
}

TEST(SpeedPresets, FallFromSixToThreeToTwoPerLine) {
  EXPECT_EQ(speedPresetsPerLine(400, 40), 6);
  EXPECT_EQ(speedPresetsPerLine(200, 40), 3);
  EXPECT_EQ(speedPresetsPerLine(100, 40), 2);
}

class SpeedSheetStateTest : public test::PlayerControllerTest {
 protected:
  void SetUp() override {
    test::PlayerControllerTest::SetUp();
    player = make();
    state = std::make_unique<SpeedSheetState>(*player);
  }
  PlayerController* player = nullptr;
  std::unique_ptr<SpeedSheetState> state;
};

TEST_F(SpeedSheetStateTest, ANudgeFromOneShowsTheNewSpeedInTheAccentWithNoPresetSelected) {
  state->faster();
  EXPECT_DOUBLE_EQ(player->speed(), 1.05);
  EXPECT_EQ(state->readout(), u"1.05×"_s);
  EXPECT_TRUE(state->accentReadout());
  EXPECT_FALSE(state->normal());
  for (const QVariant& preset : state->presets()) EXPECT_FALSE(preset.toMap().value(u"selected"_s).toBool());
  state->reset();
  EXPECT_TRUE(state->normal());
  EXPECT_TRUE(state->presets()[2].toMap().value(u"selected"_s).toBool());
}

TEST_F(SpeedSheetStateTest, AHoldShowsItsSpeedAndNamesTheUsersToGoBackTo) {
  state->pick(1.5);
  int owner = 0;
  player->holdSpeed(&owner, 2.0);
  EXPECT_EQ(state->readout(), u"2×"_s);
  EXPECT_EQ(state->line(), u"Holding a skip button. Let go to go back to 1.5×."_s);
  EXPECT_EQ(state->readoutCaption(), u"While held"_s);
  EXPECT_TRUE(state->presets()[4].toMap().value(u"selected"_s).toBool()) << "the presets mark the user's speed";
  player->releaseHoldSpeed(&owner);
}

TEST_F(SpeedSheetStateTest, TheSliderClicksOnceWhenItReachesOne) {
  state->pick(0.5);
  QSignalSpy clicks(state.get(), &SpeedSheetState::clicked);
  state->slideTo(14 + 0.51 * 200, 228);
  state->slideTo(14 + 0.505 * 200, 228);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_DOUBLE_EQ(player->speed(), 1.0);
}

TEST_F(SpeedSheetStateTest, ATypedSpeedIsSetAndNonsenseIgnored) {
  state->setExact(u"1,25"_s);
  EXPECT_DOUBLE_EQ(player->speed(), 1.25);
  EXPECT_EQ(state->exactInitial(), u"1.25"_s);
  state->setExact(u"."_s);
  EXPECT_DOUBLE_EQ(player->speed(), 1.25);
  EXPECT_EQ(SpeedSheetState::rangeText(), u"Anything from 0.25× to 4×."_s);
}

}  // namespace
}  // namespace pylo
