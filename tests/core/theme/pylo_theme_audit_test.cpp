#include "core/theme/pylo_theme_audit.h"

#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

class ThemeAuditPresets : public testing::TestWithParam<QString> {};

TEST_P(ThemeAuditPresets, HaveNoIssueAndRepairKeepsThem) {
  const PyloTheme& preset = *PyloThemes::builtIn(GetParam());
  EXPECT_TRUE(PyloThemeAudit::check(preset).isEmpty());
  EXPECT_EQ(PyloThemeAudit::repair(preset), preset);
}

INSTANTIATE_TEST_SUITE_P(Presets, ThemeAuditPresets, testing::Values("slate", "ember", "midnight", "black"));

// A dark palette on black grounds, where only the ink can fail.
PyloTheme onBlack(Argb ink) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.page = theme.dark.surface = theme.dark.surfaceHigh = colour::black;
  theme.dark.ink = ink;
  return theme;
}

// The first opaque colour whose ratio on the ground lies in [lo, hi).
Argb inkWithRatio(double lo, double hi, Argb ground = colour::black) {
  for (int g = 0; g < 256; ++g) {
    for (int b = 0; b < 256; ++b) {
      const Argb c = colour::argb(255, 128, g, b);
      const double ratio = PyloThemeAudit::measure(c, ground);
      if (ratio >= lo && ratio < hi) return c;
    }
  }
  ADD_FAILURE() << "no colour in range";
  return 0;
}

TEST(ThemeAudit, SlackOfTwoHundredths) {
  const Argb justPasses = inkWithRatio(6.98, 6.985);
  EXPECT_TRUE(PyloThemeAudit::check(onBlack(justPasses)).isEmpty());
  const Argb justFails = inkWithRatio(6.95, 6.979);
  const QList<PyloThemeIssue> issues = PyloThemeAudit::check(onBlack(justFails));
  ASSERT_EQ(issues.size(), 3);
  EXPECT_EQ(issues[0].token, QStringLiteral("ink"));
  EXPECT_EQ(issues[0].ground, QStringLiteral("page"));
  EXPECT_EQ(issues[0].minimum, 7);
  EXPECT_LT(issues[0].ratio, 6.98);
}

TEST(ThemeAudit, MeasuresTheTokenBlendedOverTheGround) {
  EXPECT_DOUBLE_EQ(PyloThemeAudit::measure(colour::white, colour::black), 21);
  EXPECT_DOUBLE_EQ(PyloThemeAudit::measure(0x00FFFFFF, colour::black), 1);
  EXPECT_NEAR(PyloThemeAudit::measure(0x80FFFFFF, colour::black), colour::contrast(0xFF808080, colour::black), 0.05);
}

TEST(ThemeAudit, IssuesComeInMeasureOrderDarkFirst) {
  PyloTheme theme = PyloThemes::slate();
  theme.light.quaternary = 0x101A1714;
  theme.dark.card = theme.dark.ink;  // ink, secondary and tertiary fail on the card override
  theme.dark.tertiary = 0x20F2EDE4;
  const QList<PyloThemeIssue> issues = PyloThemeAudit::check(theme);
  QStringList seen;
  for (const PyloThemeIssue& i : issues) seen << i.toString().section(QLatin1Char(':'), 0, 0);
  EXPECT_EQ(seen, (QStringList{"dark.tertiary on page", "dark.tertiary on surface", "dark.tertiary on surfaceHigh",
                               "dark.ink on card", "dark.secondary on card", "dark.tertiary on card",
                               "light.quaternary on page", "light.quaternary on surface"}));
}

TEST(ThemeAudit, IssueText) {
  const PyloThemeIssue issue{Brightness::dark, "tertiary", "surface", 4.2149, 4.5};
  EXPECT_EQ(issue.toString(), QStringLiteral("dark.tertiary on surface: 4.21:1, needs 4.5:1"));
  const PyloThemeIssue ink{Brightness::light, "ink", "a field in a dialog", 3, 7};
  EXPECT_EQ(ink.toString(), QStringLiteral("light.ink on a field in a dialog: 3.00:1, needs 7.0:1"));
}

TEST(ThemeAudit, PaleTextFirstGainsAlpha) {
  PyloTheme theme = PyloThemes::slate();
  theme.light.secondary = 0x401A1714;
  const PyloTheme repaired = PyloThemeAudit::repair(theme);
  EXPECT_EQ(repaired.light.secondary & 0x00FFFFFFu, 0x1A1714u);
  EXPECT_GT(colour::alpha(repaired.light.secondary), 0x40);
  EXPECT_LT(colour::alpha(repaired.light.secondary), 0xFF);
  EXPECT_TRUE(PyloThemeAudit::check(repaired).isEmpty());
}

TEST(ThemeAudit, TextTooPaleAtFullAlphaIsMixedTowardsBlack) {
  PyloTheme theme = PyloThemes::slate();
  theme.light.secondary = 0x80C0C0C0;
  const PyloTheme repaired = PyloThemeAudit::repair(theme);
  EXPECT_EQ(colour::alpha(repaired.light.secondary), 0xFF);
  EXPECT_LT(colour::red(repaired.light.secondary), 0xC0);
  EXPECT_TRUE(PyloThemeAudit::check(repaired).isEmpty());
  EXPECT_EQ(repaired.light.page, theme.light.page);
  EXPECT_EQ(repaired.dark, theme.dark);
}

TEST(ThemeAudit, DarkTextIsMixedTowardsWhite) {
  PyloTheme theme = PyloThemes::midnight();
  theme.dark.ink = 0xFF303040;
  const PyloTheme repaired = PyloThemeAudit::repair(theme);
  EXPECT_GT(colour::luminance(repaired.dark.ink), colour::luminance(theme.dark.ink));
  EXPECT_TRUE(PyloThemeAudit::check(repaired).isEmpty());
}

TEST(ThemeAudit, OnDangerIsJudgedAsItStands) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.onDanger = 0x201A0A0A;  // reads at full alpha, not as drawn
  const PyloTheme repaired = PyloThemeAudit::repair(theme);
  EXPECT_EQ(repaired.dark.onDanger, theme.dark.onDanger);
  const QList<PyloThemeIssue> issues = PyloThemeAudit::check(repaired);
  ASSERT_EQ(issues.size(), 1);
  EXPECT_EQ(issues[0].ground, QStringLiteral("danger"));

  theme.dark.onDanger = 0xFFF0F0F0;
  EXPECT_EQ(PyloThemeAudit::repair(theme).dark.onDanger, colour::black);
  theme.dark.danger = 0xFF202020;
  theme.dark.onDanger = 0xFF303030;
  EXPECT_EQ(PyloThemeAudit::repair(theme).dark.onDanger, colour::white);
}

TEST(ThemeAudit, DangerTextIsNotMeasuredOnOverridesAndPlaceholderOnlyOnTheField) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.navBar = 0xFFFFA078;  // the danger text's own colour
  theme.dark.ink = 0xFF000000;
  theme.dark.secondary = theme.dark.tertiary = 0xFF000000;
  theme.dark.page = theme.dark.surface = theme.dark.surfaceHigh = 0xFFFFFFFF;
  theme.dark.placeholder = 0xFF000000;
  theme.dark.quaternary = 0xFF000000;
  theme.dark.dangerText = 0xFF842D06;
  EXPECT_TRUE(PyloThemeAudit::check(theme).isEmpty());
}

TEST(ThemeAudit, RepairTurnsABarelyPassingOnDangerToBlackOrWhite) {
  PyloTheme theme = PyloThemes::slate();
  theme.dark.danger = colour::white;
  const Argb onDanger = inkWithRatio(4.48, 4.5, colour::white);
  theme.dark.onDanger = onDanger;
  EXPECT_TRUE(PyloThemeAudit::check(theme).isEmpty());
  EXPECT_EQ(PyloThemeAudit::repair(theme).dark.onDanger, colour::black);
}

}  // namespace
}  // namespace pylo
