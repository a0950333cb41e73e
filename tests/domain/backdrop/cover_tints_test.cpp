#include "domain/backdrop/cover_tints.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

QByteArray pixels(std::initializer_list<std::pair<Argb, int>> runs) {
  QByteArray bytes;
  for (const auto& [c, count] : runs)
    for (int i = 0; i < count; ++i) {
      bytes.append(char(colour::red(c)));
      bytes.append(char(colour::green(c)));
      bytes.append(char(colour::blue(c)));
      bytes.append(char(colour::alpha(c)));
    }
  return bytes;
}

double lightness(Argb c) { return colour::toHsl(c).lightness; }

TEST(CoverTints, TransparentPicturesGiveGrey) {
  const TintPair pair = dominantTintPair(pixels({{0x40FF0000, 100}}));
  EXPECT_EQ(pair.tint, 0xFF333333u);
  EXPECT_NEAR(lightness(pair.shade), lightness(0xFF333333) * 0.45, 0.01);
}

TEST(CoverTints, AFlatColourIsItsOwnTint) {
  const TintPair pair = dominantTintPair(pixels({{0xFF3070C0, 64}}));
  EXPECT_EQ(pair.tint, 0xFF3070C0u);
  EXPECT_NEAR(lightness(pair.shade), lightness(0xFF3070C0) * 0.45, 0.01);
  EXPECT_NEAR(colour::toHsl(pair.shade).hue, colour::toHsl(0xFF3070C0).hue, 1.5);
}

TEST(CoverTints, OnlyExtremesGiveTheAverage) {
  const TintPair pair = dominantTintPair(pixels({{0xFF000000, 10}, {0xFFFFFFFF, 10}}));
  EXPECT_EQ(pair.tint, 0xFF7F7F7Fu);
}

TEST(CoverTints, SaturationAndCountWinAndTiesGoToTheFirst) {
  // A large grey area loses to a smaller saturated one: (0 + 0.15) * 50 < (1 + 0.15) * 20.
  EXPECT_EQ(dominantTintPair(pixels({{0xFF808080, 50}, {0xFFE02020, 20}})).tint, 0xFFE02020u);
  EXPECT_EQ(dominantTintPair(pixels({{0xFF2040E0, 10}, {0xFFE04020, 10}})).tint, 0xFF2040E0u);
}

TEST(CoverTints, AVeryDarkTintKeepsAShadeOfSixPercent) {
  const TintPair pair = dominantTintPair(pixels({{0xFF3A0A0A, 10}}));
  EXPECT_NEAR(lightness(pair.shade), 0.06, 0.01);
}

}  // namespace
}  // namespace pylo
