#include <gtest/gtest.h>

#include <QDBusVariant>

#include "core/system/settings_portal.h"
#include "core/system/system_signals.h"
#include "core/theme/pylo_colors.h"

namespace pylo {
namespace {

struct LookCase {
  const char* name;
  QVariant animations;
  QVariant contrast;
  QVariant highContrast;
  std::optional<AccessibilityLook> expected;
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class AccessibilityFromPortal : public ::testing::TestWithParam<LookCase> {};

TEST_P(AccessibilityFromPortal, ReadsMotionAndContrast) {
  const LookCase& c = GetParam();
  EXPECT_EQ(SettingsPortal::accessibilityFrom(c.animations, c.contrast, c.highContrast), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AccessibilityFromPortal,
    ::testing::Values(
        LookCase{"nothing", {}, {}, {}, std::nullopt},
        LookCase{"animationsOn", QVariant(true), {}, {}, AccessibilityLook{false, false}},
        LookCase{"animationsOff", QVariant(false), {}, {}, AccessibilityLook{true, false}},
        LookCase{"wrapped", QVariant::fromValue(QDBusVariant(QVariant(false))), {}, {}, AccessibilityLook{true, false}},
        LookCase{"appearanceHighContrast", {}, QVariant(1u), QVariant(false), AccessibilityLook{false, true}},
        LookCase{"appearanceNoPreferenceWins", {}, QVariant(0u), QVariant(true), AccessibilityLook{false, false}},
        LookCase{"desktopHighContrast", {}, {}, QVariant(true), AccessibilityLook{false, true}},
        LookCase{"wrongShapes", QVariant(QStringLiteral("no")), QVariant(QStringLiteral("1")), QVariant(3), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class SystemSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }
  SystemSignals make() {
    SystemSignals::Hooks hooks;
    hooks.reducedMotion = [this](bool reduced) { motion.push_back(reduced); };
    hooks.heard = [this](bool value) { heard = value; };
    hooks.contrastChanged = [this] { ++contrastChanges; };
    return SystemSignals(std::move(hooks));
  }
  std::vector<bool> motion;
  bool heard = false;
  int contrastChanges = 0;
};

TEST_F(SystemSignalsTest, HighContrastReachesTheThemeAndTheSettingsOnlyWhenItMoves) {
  SystemSignals signals_ = make();
  signals_.apply(AccessibilityLook{false, true});
  EXPECT_TRUE(PyloColors::highContrast());
  EXPECT_EQ(contrastChanges, 1);
  signals_.apply(AccessibilityLook{true, true});
  EXPECT_EQ(contrastChanges, 1) << "unchanged contrast tells nobody";
  EXPECT_EQ(motion, (std::vector<bool>{false, true}));
  signals_.apply(AccessibilityLook{false, false});
  EXPECT_FALSE(PyloColors::highContrast());
  EXPECT_EQ(contrastChanges, 2);
}

TEST_F(SystemSignalsTest, ADesktopThatSaysNothingLeavesEverythingOff) {
  SystemSignals signals_ = make();
  signals_.apply(std::nullopt);
  EXPECT_FALSE(heard);
  EXPECT_EQ(motion, std::vector<bool>{false});
  EXPECT_EQ(contrastChanges, 0);
  signals_.apply(AccessibilityLook{});
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace pylo
