#include "core/theme/pylo_paint.h"

#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

PyloPaint darkSlate(bool highContrast = false) { return PyloPaint(PyloThemes::slate(), Brightness::dark, highContrast); }
PyloPaint lightSlate(bool highContrast = false) {
  return PyloPaint(PyloThemes::slate(), Brightness::light, highContrast);
}

TEST(ThemePaint, ReadableOnKeepsAReadableColourAndClimbsOtherwise) {
  EXPECT_EQ(PyloPaint::readableOn(colour::black, colour::white, 7), colour::white);
  const Argb grey = 0xFF777777;
  const Argb lifted = PyloPaint::readableOn(0xFF222222, grey, 7);
  EXPECT_GE(colour::contrast(lifted, 0xFF222222), 7);
  EXPECT_GT(colour::red(lifted), colour::red(grey));
}

TEST(ThemePaint, ReadableOnAGroundOfHalfLuminanceGoesToBlack) {
  // A grey whose luminance is just over one half.
  Argb ground = 0xFFBCBCBC;
  ASSERT_GE(colour::luminance(ground), 0.5);
  const Argb result = PyloPaint::readableOn(ground, 0xFFB0B0B0, 4.5);
  EXPECT_LT(colour::red(result), 0xB0);
}

TEST(ThemePaint, AccentGlyphBrightensTheDeepRedOnDarkOnly) {
  EXPECT_EQ(darkSlate().accentGlyph(0xFFC02F3B), 0xFFE6606Bu);
  EXPECT_EQ(lightSlate().accentGlyph(0xFFC02F3B), 0xFFC02F3Bu);
}

TEST(ThemePaint, AccentForOnDarkReplacesTheDefaultRedOnly) {
  EXPECT_EQ(darkSlate().accentFor(0xFFC8323F), 0xFFC02F3Bu);
  EXPECT_EQ(darkSlate().accentFor(0xFF4ECCD3), 0xFF4ECCD3u);
  EXPECT_EQ(lightSlate().accentFor(0xFFF2EDE4), PyloThemes::slate().light.ink);
}

TEST(ThemePaint, AccentForOnLightPassesTheRatios) {
  const PyloPaint paint = lightSlate();
  for (Argb picked : {0xFFC8323Fu, 0xFF4ECCD3u, 0xFFFFD400u, 0xFF3366FFu}) {
    const Argb accent = paint.accentFor(picked);
    EXPECT_GE(colour::contrast(paint.inkOn(accent), accent), 4.5) << std::hex << picked;
  }
}

TEST(ThemePaint, HighContrastUsesTheStrongestFillAndDropsOverrides) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.card = 0xFF123456;
  theme.dark.navBar = 0xFF654321;
  const PyloPaint normal(theme, Brightness::dark);
  const PyloPaint strong(theme, Brightness::dark, true);
  EXPECT_EQ(normal.card(), 0xFF123456u);
  EXPECT_EQ(normal.navBar(), 0xFF654321u);
  EXPECT_EQ(strong.card(), theme.dark.surface);
  EXPECT_EQ(strong.navBar(), theme.dark.page);
  for (Argb fill : {strong.fill8(), strong.fill10(), strong.fill12()}) EXPECT_EQ(fill, theme.dark.fill14);
}

TEST(ThemePaint, UnreachableInkGetsTheFullFloor) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.ink = 0xFF202020;  // dark ink on a dark page never reaches 7:1
  const PyloPaint paint(theme, Brightness::dark, true);
  EXPECT_DOUBLE_EQ(paint.strongFloor(), 1.0);
  EXPECT_EQ(paint.secondary(), 0xFF202020u);
  EXPECT_EQ(paint.tertiary(), 0xFF202020u);
  EXPECT_EQ(paint.placeholder(), 0xFF202020u);
}

TEST(ThemePaint, StrongFloorReachesSevenOnEveryGround) {
  const PyloPaint paint = darkSlate(true);
  const Argb tertiary = paint.tertiary();
  for (Argb ground : paint.highContrastGrounds()) {
    EXPECT_GE(colour::contrast(colour::alphaBlend(tertiary, ground), ground), 7);
  }
}

TEST(ThemePaint, WashOfZeroIsTransparentAndTheCacheEmptiesPastItsSize) {
  EXPECT_EQ(colour::alpha(darkSlate().wash(0xFFC02F3B, 0)), 0);
  const PyloPaint paint = darkSlate();
  for (int i = 0; i < 257; ++i) paint.wash(0xFF000000u + Argb(i), 0.1);
  EXPECT_EQ(paint.washCacheSize(), 257);
  paint.wash(0xFF00FFFF, 0.1);
  EXPECT_EQ(paint.washCacheSize(), 1);
}

TEST(ThemePaint, WashKeepsTertiaryReadable) {
  for (const PyloPaint& paint : {darkSlate(), lightSlate()}) {
    const Argb w = paint.wash(0xFFC02F3B, 0.34);
    const Argb ground = colour::alphaBlend(w, paint.palette().page);
    EXPECT_GE(colour::contrast(colour::alphaBlend(paint.tertiary(), ground), ground), 4.5);
    EXPECT_LE(colour::alpha(w), 87);
  }
}

TEST(ThemePaint, CardDecorationFollowsTheCardStyle) {
  PyloTheme theme = PyloThemes::black();
  const PyloBoxDecoration flat = PyloPaint(theme, Brightness::dark).cardDecoration(22);
  EXPECT_FALSE(flat.border.has_value());
  EXPECT_TRUE(flat.shadows.isEmpty());
  theme.cardStyle = PyloCardStyle::elevated;
  const PyloBoxDecoration elevated = PyloPaint(theme, Brightness::dark).cardDecoration(22);
  ASSERT_TRUE(elevated.border.has_value());
  EXPECT_EQ(elevated.border->colour, theme.dark.edge);
  EXPECT_EQ(elevated.shadows, theme.dark.shadowFloat);
}

TEST(ThemePaint, TintSurfaceKeepsADarkReadableColourExactly) {
  const PyloPaint paint = darkSlate();
  // Dark and translucent: it already reads, so it comes back as given, alpha included.
  const Argb given = colour::withOpacity(colour::fromHsl({1, 210, 0.3, 0.16}), 0.5);
  EXPECT_EQ(paint.tintSurface(given), given);
  const Argb bright = paint.tintSurface(0xFFFFE0A0);
  EXPECT_LE(colour::toHsl(bright).lightness, 0.43);
}

TEST(ThemePaint, ToastIsSlightlyLighterThanTheDarkRaisedSurface) {
  const PyloPaint paint = lightSlate();
  const Argb s = PyloThemes::slate().dark.surfaceHigh;
  EXPECT_GE(colour::contrast(s, paint.toast()), 1.2);
  EXPECT_EQ(paint.toast(), darkSlate().toast());
}

TEST(ThemePaint, PageOfReadsTheOtherPalette) {
  EXPECT_EQ(darkSlate().pageOf(Brightness::light), PyloThemes::slate().light.page);
}

}  // namespace
}  // namespace pylo
