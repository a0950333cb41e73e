#include "core/theme/pylo_theme_scope.h"

#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

class ThemeScope : public ::testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }
  PyloScopeResolver scope;
};

TEST_F(ThemeScope, ADarkOnlyThemeShownLightUsesTheDerivedLightPalette) {
  PyloTheme theme = PyloThemes::midnight();
  theme.variants = PyloThemeVariants::darkOnly;
  theme.light = PyloPalette();
  ASSERT_TRUE(scope.resolve(theme, Brightness::light, 0xFFC8323F));
  EXPECT_EQ(scope.paint()->palette(), PyloThemes::derive(theme).light);
  EXPECT_EQ(scope.toolkitTheme().pageBackground, PyloThemes::derive(theme).light.page);
}

TEST_F(ThemeScope, TheThemesOwnAccentWinsOverTheFallback) {
  PyloTheme theme = PyloThemes::slate();
  theme.accent = 0xFF2E86DE;
  scope.resolve(theme, Brightness::dark, 0xFFC8323F);
  EXPECT_EQ(scope.accent().picked, 0xFF2E86DEu);
  theme.accent.reset();
  scope.resolve(theme, Brightness::dark, 0xFFC8323F);
  EXPECT_EQ(scope.accent().picked, 0xFFC8323Fu);
  EXPECT_EQ(scope.accent().adjusted, 0xFFC02F3Bu);
  EXPECT_EQ(scope.accent().text, scope.paint()->accentText(0xFFC02F3B));
}

TEST_F(ThemeScope, TheAccentLightFlagComesFromTheInkOnTheAdjustedAccent) {
  scope.resolve(PyloThemes::slate(), Brightness::dark, 0xFFF5E050);
  EXPECT_EQ(scope.paint()->accentLight(), true);
  scope.resolve(PyloThemes::slate(), Brightness::dark, 0xFF202060);
  EXPECT_EQ(scope.paint()->accentLight(), false);
}

TEST_F(ThemeScope, SameInputsKeepThePaintObject) {
  scope.resolve(PyloThemes::ember(), Brightness::dark, 0xFFC8323F);
  const auto first = scope.paint();
  EXPECT_FALSE(scope.resolve(PyloTheme(PyloThemes::ember()), Brightness::dark, 0xFFC8323F));
  EXPECT_EQ(first, scope.paint());
}

TEST_F(ThemeScope, SystemHighContrastOrALoadedFontMakesANewPaint) {
  PyloTheme theme = PyloThemes::slate();
  theme.typography.brandFont = PyloFontRef{PyloFontSource::custom, "Mine", {}, QString(64, 'a')};
  scope.resolve(theme, Brightness::dark, 0xFFC8323F);
  const auto first = scope.paint();
  PyloColors::setHighContrast(true);
  EXPECT_TRUE(scope.resolve(theme, Brightness::dark, 0xFFC8323F));
  EXPECT_TRUE(scope.paint()->highContrast());
  const auto second = scope.paint();
  PyloLoadedFonts::add("custom:" + QString(64, 'a'), "Mine Pylo");
  EXPECT_TRUE(scope.resolve(theme, Brightness::dark, 0xFFC8323F));
  EXPECT_EQ(scope.paint()->headingFamily(), "Mine Pylo");
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace pylo
