#include "ui/sheets/colour_picker_state.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct ConversionCase {
  double hue;
  double saturation;
  double value;
  Argb rgb;
};

class ColourPickerConversion : public testing::TestWithParam<ConversionCase> {};

// The sliders' positions give the standard HSV colour.
TEST_P(ColourPickerConversion, SlidersGiveTheHsvColour) {
  ColourPickerState picker({{}, {}, 0xFFFF0000});
  picker.setHuePosition(GetParam().hue / 360);
  picker.setSaturationPosition(GetParam().saturation);
  picker.setBrightnessPosition(GetParam().value);
  const Argb got = picker.argb();
  EXPECT_NEAR(colour::red(got), colour::red(GetParam().rgb), 1);
  EXPECT_NEAR(colour::green(got), colour::green(GetParam().rgb), 1);
  EXPECT_NEAR(colour::blue(got), colour::blue(GetParam().rgb), 1);
  EXPECT_EQ(colour::alpha(got), 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Table, ColourPickerConversion,
                         testing::Values(ConversionCase{0, 1, 1, 0xFFFF0000}, ConversionCase{120, 1, 1, 0xFF00FF00},
                                         ConversionCase{240, 1, 1, 0xFF0000FF}, ConversionCase{60, 1, 1, 0xFFFFFF00},
                                         ConversionCase{180, 0.5, 1, 0xFF80FFFF}, ConversionCase{300, 1, 0.5, 0xFF800080},
                                         ConversionCase{30, 0, 0.6, 0xFF999999}, ConversionCase{210, 0.75, 0.8, 0xFF3380CC}));

TEST(ColourPicker, AGreyStartsHalfSaturated) {
  ColourPickerState picker({{}, {}, 0xFF808080});
  EXPECT_DOUBLE_EQ(picker.saturation(), 0.5);
  EXPECT_DOUBLE_EQ(picker.hue(), 0);
}

TEST(ColourPicker, AMaximumBoundsTheBrightness) {
  ColourPickerState picker({{}, {}, 0xFFF0E0D0, 0.24});
  EXPECT_DOUBLE_EQ(picker.value(), 0.24);
  EXPECT_DOUBLE_EQ(picker.brightnessPosition(), 1);
  picker.setBrightnessPosition(0.5);
  EXPECT_DOUBLE_EQ(picker.value(), 0.12);
}

TEST(ColourPicker, ATestThatRefusesEverythingLeavesTheLowestValue) {
  ColourPickerAsk ask{{}, {}, 0xFFC8323F};
  ask.fits = [](Argb) { return false; };
  ColourPickerState picker(std::move(ask));
  EXPECT_DOUBLE_EQ(picker.maxValue(), 0.02);
  EXPECT_DOUBLE_EQ(picker.value(), 0.02);
}

TEST(ColourPicker, TheAcceptanceTestFindsTheBrightestFit) {
  ColourPickerAsk ask{{}, {}, 0xFFFFFFFF};
  ask.fits = [](Argb c) { return colour::toHsv(c).value <= 0.5; };
  ColourPickerState picker(std::move(ask));
  EXPECT_NEAR(picker.maxValue(), 0.5, 0.006);
  EXPECT_LE(colour::toHsv(picker.argb()).value, 0.5);
}

TEST(ColourPicker, AGroundKeepsThePickReadable) {
  ColourPickerAsk ask{{}, {}, 0xFF200000};
  ask.readableOn = 0xFF0B0A09;
  ColourPickerState picker(std::move(ask));
  EXPECT_GE(colour::contrast(picker.argb(), 0xFF0B0A09), 4.5);
  picker.setBrightnessPosition(0);
  EXPECT_GE(colour::contrast(picker.argb(), 0xFF0B0A09), 4.5);
}

TEST(ColourPicker, AGroundNothingReadsOnPinsTheThumbAtTheEnd) {
  ColourPickerAsk ask{{}, {}, 0xFF3050A0, 0.3};
  ask.readableOn = 0xFF000000;  // nothing this dark reads at 4.5:1 on black
  ColourPickerState picker(std::move(ask));
  EXPECT_DOUBLE_EQ(picker.minValue(), 0.3);
  EXPECT_DOUBLE_EQ(picker.brightnessPosition(), 1);
}

TEST(ColourPicker, HueStopsShortOfAFullTurn) {
  ColourPickerState picker({{}, {}, 0xFFFF0000});
  picker.setHuePosition(1);
  EXPECT_DOUBLE_EQ(picker.hue(), 359.9);
}

TEST(ColourPicker, OnlyTheButtonHandsTheColourOver) {
  std::optional<Argb> picked;
  ColourPickerAsk ask{{}, {}, 0xFF00FF00};
  ask.picked = [&picked](Argb c) { picked = c; };
  ColourPickerState picker(std::move(ask));
  picker.setHuePosition(0);
  EXPECT_FALSE(picked);
  picker.confirm();
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, 0xFFFF0000u);
}

}  // namespace
}  // namespace pylo
