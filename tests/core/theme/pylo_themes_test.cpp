#include "core/theme/pylo_themes.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(ThemePresets, BuiltInKnowsTheFourPresets) {
  for (const QString& id : PyloThemes::builtInIds()) {
    const PyloTheme* theme = PyloThemes::builtIn(id);
    ASSERT_NE(theme, nullptr) << id.toStdString();
    EXPECT_EQ(theme->id, id);
    EXPECT_EQ(theme->base, id);
    EXPECT_FALSE(theme->accent.has_value());
  }
  EXPECT_EQ(PyloThemes::builtIn("custom"), nullptr);
  EXPECT_EQ(PyloThemes::midnight().dark.surfaceHigh, 0xFF233153u);
  EXPECT_EQ(PyloThemes::black().light.page, 0xFFF2F2F2u);
}

TEST(ThemePresets, LightPageKeepsHueAndCapsSaturation) {
  const colour::Hsl grey = colour::toHsl(PyloThemes::lightPageFor(0xFF808080));
  EXPECT_NEAR(grey.lightness, 0.935, 0.003);
  EXPECT_NEAR(grey.saturation, 0.0, 1e-9);
  const colour::Hsl red = colour::toHsl(PyloThemes::lightPageFor(0xFFFF0000));
  EXPECT_NEAR(red.hue, 0.0, 1.0);
  EXPECT_NEAR(red.saturation, 0.45, 0.03);
  EXPECT_NEAR(red.lightness, 0.935, 0.003);
}

TEST(ThemePresets, LadderOfBlackClimbsByTheRatios) {
  const QList<Argb> ladder = PyloThemes::ladderFor(colour::black);
  ASSERT_EQ(ladder.size(), 3);
  EXPECT_GE(colour::contrast(colour::black, ladder[0]), 1.2);
  EXPECT_GE(colour::contrast(ladder[0], ladder[1]), 1.2);
  EXPECT_GE(colour::contrast(ladder[1], ladder[2]), 1.1);
  for (Argb step : ladder) {
    EXPECT_EQ(colour::red(step), colour::green(step));
    EXPECT_EQ(colour::green(step), colour::blue(step));
  }
}

TEST(ThemePresets, FromBaseBuildsACustomSlate) {
  const PyloTheme theme = PyloThemes::fromBase(0xFF102030);
  EXPECT_EQ(theme.id, "custom");
  EXPECT_EQ(theme.name, "Custom");
  EXPECT_EQ(theme.base, "slate");
  EXPECT_EQ(theme.dark.page, 0xFF102030u);
  EXPECT_EQ(theme.dark.surface, PyloThemes::ladderFor(0xFF102030)[0]);
  EXPECT_EQ(theme.light.page, PyloThemes::lightPageFor(0xFF102030));
  EXPECT_EQ(PyloThemes::fromBase(0xFF102030), theme);
  EXPECT_NE(PyloThemes::fromBase(0xFF302010).dark.page, theme.dark.page);
}

TEST(ThemePresets, DeriveCompletesOneVariantThemes) {
  EXPECT_EQ(PyloThemes::derive(PyloThemes::ember()), PyloThemes::ember());

  PyloTheme darkOnly = PyloThemes::ember();
  darkOnly.variants = PyloThemeVariants::darkOnly;
  const PyloTheme derivedDark = PyloThemes::derive(darkOnly);
  EXPECT_EQ(derivedDark.dark, darkOnly.dark);
  EXPECT_EQ(derivedDark.light.page, PyloThemes::lightPageFor(darkOnly.dark.page));
  EXPECT_EQ(derivedDark.light.ink, PyloThemes::slate().light.ink);
  EXPECT_EQ(derivedDark.variants, PyloThemeVariants::darkOnly);

  PyloTheme lightOnly = PyloThemes::ember();
  lightOnly.variants = PyloThemeVariants::lightOnly;
  const PyloTheme derivedLight = PyloThemes::derive(lightOnly);
  EXPECT_EQ(derivedLight.light, lightOnly.light);
  EXPECT_LT(colour::luminance(derivedLight.dark.page), 0.01);
}

}  // namespace
}  // namespace pylo
