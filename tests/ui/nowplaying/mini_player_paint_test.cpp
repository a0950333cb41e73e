#include <gtest/gtest.h>

#include "ui/nowplaying/mini_player_paint.h"

namespace pylo {
namespace {

const MiniPlayerGround dark{0xFF1C1C1Eu, 0xFFFFFFFFu, 0x99EBEBF5u, 0xFF2C2C2Eu, false, false};
const MiniPlayerGround light{0xFFF2F2F7u, 0xFF000000u, 0x993C3C43u, 0xFFFFFFFFu, true, false};

TEST(MiniPlayerFill, ABrightTintOnADarkPaintIsDarkenedUntilTheTextReads) {
  const Argb fill = miniPlayerFill(0xFFFFE066u, dark);
  EXPECT_GE(colour::contrast(dark.ink, fill), 7.0);
  EXPECT_GE(colour::contrast(colour::alphaBlend(dark.secondary, fill), fill), 4.5);
}

TEST(MiniPlayerFill, ADarkTintOnALightPaintIsLightened) {
  const Argb fill = miniPlayerFill(0xFF101040u, light);
  EXPECT_GE(colour::contrast(light.ink, fill), 7.0);
  EXPECT_GT(colour::luminance(fill), colour::luminance(colour::lerp(light.miniPlayer, 0xFF101040u, 0.65)));
}

TEST(MiniPlayerFill, AFillThatAlreadyReadsIsKept) {
  EXPECT_EQ(miniPlayerFill(0xFF1C1C1Eu, dark), colour::lerp(dark.miniPlayer, 0xFF1C1C1Eu, 0.65));
}

TEST(MiniPlayerFill, HighContrastIsThePlainSurface) {
  MiniPlayerGround ground = dark;
  ground.highContrast = true;
  EXPECT_EQ(miniPlayerFill(0xFFFF0000u, ground), ground.surface);
}

TEST(MiniPlayerFill, GivesUpAfterThirtySteps) {
  // Ink that cannot reach 7:1 on anything: the fill ends where thirty steps took it.
  MiniPlayerGround ground = dark;
  ground.ink = 0xFF777777u;
  Argb expected = colour::lerp(ground.miniPlayer, 0xFF808080u, 0.65);
  for (int i = 0; i < 30; ++i) expected = colour::lerp(expected, colour::black, 0.1);
  EXPECT_EQ(miniPlayerFill(0xFF808080u, ground), expected);
}

}  // namespace
}  // namespace pylo
