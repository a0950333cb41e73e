#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SettingsOptionsTest : public testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }

  SettingsController& made() {
    if (!controller) controller = std::make_unique<SettingsController>(store);
    return *controller;
  }

  Preferences preferences;
  SettingsStore store{preferences};
  std::unique_ptr<SettingsController> controller;
};

struct CrossfadeCase {
  const char* name;
  int asked;
  qint64 stored;
};

class CrossfadeClampTest : public SettingsOptionsTest, public testing::WithParamInterface<CrossfadeCase> {};

TEST_P(CrossfadeClampTest, StoresTheLengthWithinZeroToTwelveSeconds) {
  made().setCrossfade(GetParam().asked);
  EXPECT_EQ(preferences.getInt(u"crossfade"_s), GetParam().stored);
  EXPECT_EQ(made().crossfadeSec(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CrossfadeClampTest,
                         testing::Values(CrossfadeCase{"negative", -3, 0}, CrossfadeCase{"inside", 5, 5},
                                         CrossfadeCase{"top", 12, 12}, CrossfadeCase{"above", 13, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsOptionsTest, HistoryShareFollowsThePresenceSwitchUntilWritten) {
  EXPECT_EQ(made().historyShare(), u"nobody"_s);
  test::await(preferences.setBool(u"sharePresence"_s, true));
  EXPECT_EQ(made().historyShare(), u"friends"_s);
  QSignalSpy told(&made(), &SettingsController::changed);
  made().setHistoryShare(u"somebody"_s);
  EXPECT_EQ(told.count(), 0);
  EXPECT_FALSE(preferences.getString(u"historyShare"_s).has_value());
  made().setHistoryShare(u"everyone"_s);
  made().setHistoryShare(u"everyone"_s);
  EXPECT_EQ(made().historyShare(), u"everyone"_s);
  EXPECT_EQ(told.count(), 2);
}

TEST_F(SettingsOptionsTest, ListenAlongIsWrittenOnlyOnAChange) {
  test::await(preferences.setString(u"listenAlongAsk"_s, u"Nobody"_s));
  EXPECT_EQ(made().listenAlongAsk(), u"friends"_s);
  made().setListenAlongAsk(u"nobody"_s);
  QSignalSpy told(&made(), &SettingsController::changed);
  made().setListenAlongAsk(u"nobody"_s);
  made().setListenAlongAsk(u"everyone"_s);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(made().listenAlongAsk(), u"nobody"_s);
}

TEST_F(SettingsOptionsTest, TheLastStatisticsSourceStays) {
  test::await(preferences.setStringList(u"statsSources"_s, {u"elsewhere"_s}));
  EXPECT_EQ(made().statsSources(), QStringList{u"pylo"_s});
  EXPECT_FALSE(made().statsFiltered());
  QSignalSpy told(&made(), &SettingsController::changed);
  made().toggleStatsSource(u"pylo"_s);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(preferences.getStringList(u"statsSources"_s), QStringList{u"elsewhere"_s});
}

TEST_F(SettingsOptionsTest, ASecondPressHidesTheSidePane) {
  made().toggleNowPane(NowSidePane::queue);
  EXPECT_EQ(made().nowPane(), NowSidePane::queue);
  made().toggleNowPane(NowSidePane::queue);
  EXPECT_EQ(preferences.getString(u"nowPane"_s), QString());
  EXPECT_EQ(made().nowPane(), NowSidePane::none);
}

TEST_F(SettingsOptionsTest, PosterNameLosesItsSurroundingSpaces) {
  made().setPosterUsername(u"  Ada \t"_s);
  EXPECT_EQ(preferences.getString(u"posterName"_s), u"Ada"_s);
}

TEST_F(SettingsOptionsTest, SetupIsLeftOnlyAfterItWasShownAgain) {
  test::await(preferences.setBool(u"onboardingDone"_s, false));
  made().leaveSetupAgain();
  EXPECT_EQ(preferences.getBool(u"onboardingDone"_s), false);
  made().finishOnboarding(true);
  EXPECT_TRUE(made().setupTipPending());
  EXPECT_FALSE(made().gamesTipPending());
  made().showSetupAgain();
  EXPECT_FALSE(made().onboardingDone());
  made().leaveSetupAgain();
  EXPECT_TRUE(made().onboardingDone());
  EXPECT_FALSE(made().setupAgain());
}

TEST_F(SettingsOptionsTest, SuggestionsHookHearsTheStoredValue) {
  std::optional<bool> heard;
  made().suggestionsHook = [&heard](bool on) { heard = on; };
  made().toggleSuggestions();
  EXPECT_EQ(heard, false);
  EXPECT_EQ(preferences.getBool(u"suggestions"_s), false);
}

struct FirstStartCase {
  const char* name;
  std::optional<bool> onboardingDone;
  const char* stored;
};

class FirstAppearanceTest : public SettingsOptionsTest, public testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstAppearanceTest, AnUnsetAppearanceIsSettledAtConstruction) {
  if (GetParam().onboardingDone) test::await(preferences.setBool(u"onboardingDone"_s, *GetParam().onboardingDone));
  made();
  EXPECT_EQ(preferences.getString(u"appearance"_s), QString::fromLatin1(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstAppearanceTest,
                         testing::Values(FirstStartCase{"onboarded", true, "dark"},
                                         FirstStartCase{"fresh", std::nullopt, "system"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsOptionsTest, AppearanceSetsTheBrightnessOfTheColours) {
  made().setAppearance(PyloAppearance::light);
  EXPECT_EQ(PyloColors::brightness(), Brightness::light);
  QSignalSpy told(&made(), &SettingsController::changed);
  made().setAppearance(PyloAppearance::light);
  EXPECT_EQ(told.count(), 0);
  made().setAppearance(PyloAppearance::dark);
  EXPECT_EQ(PyloColors::brightness(), Brightness::dark);
  EXPECT_EQ(told.count(), 1);
}

TEST_F(SettingsOptionsTest, PlatformBrightnessTellsOnlyWhenTheColoursFollowIt) {
  made().setAppearance(PyloAppearance::dark);
  QSignalSpy told(&made(), &SettingsController::changed);
  made().notePlatformBrightness(Brightness::light);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(PyloColors::brightness(), Brightness::dark);
  made().setAppearance(PyloAppearance::system);
  EXPECT_EQ(PyloColors::brightness(), Brightness::light);
}

TEST_F(SettingsOptionsTest, ThePresetIsAppliedAndCustomNeedsABase) {
  made().setThemePreset(ThemePreset::midnight);
  EXPECT_EQ(PyloColors::preset(), ThemePreset::midnight);
  test::await(preferences.setString(u"themePreset"_s, u"custom"_s));
  EXPECT_EQ(PyloColors::preset(), ThemePreset::slate);
  EXPECT_FALSE(PyloColors::customBg().has_value());
  made().setCustomTheme(0xFF102030);
  EXPECT_EQ(PyloColors::customBg(), PyloColors::readableBase(0xFF102030));
}

TEST_F(SettingsOptionsTest, AnAccentIsPickedAndASystemOneNeedsItsColour) {
  made().setSystemAccent();
  EXPECT_EQ(made().pickedAccentColor(), accentColour(PyloAccent::pylo));
  made().noteSystemAccent(0xFF3366CC);
  EXPECT_TRUE(made().systemAccentOn());
  EXPECT_EQ(made().pickedAccentColor(), 0xFF3366CCu);
  made().setAccent(PyloAccent::teal);
  EXPECT_EQ(made().pickedAccentColor(), accentColour(PyloAccent::teal));
  EXPECT_EQ(made().accentColor(), PyloColors::accentFor(accentColour(PyloAccent::teal)));
}

TEST_F(SettingsOptionsTest, ChoosingAnAccentTakesItBackFromTheAppliedTheme) {
  PyloTheme theme = PyloThemes::ember();
  theme.id = u"my-1"_s;
  theme.accent = 0xFF00AA00;
  test::await(preferences.setString(u"themeDoc"_s, PyloThemeCodec::encode(theme)));
  test::await(preferences.setString(u"themePreset"_s, u"document"_s));
  EXPECT_EQ(made().pickedAccentColor(), 0xFF00AA00u);
  made().setAccent(PyloAccent::rose);
  EXPECT_EQ(made().pickedAccentColor(), accentColour(PyloAccent::rose));
  const std::optional<PyloTheme> kept = made().themeDocument();
  ASSERT_TRUE(kept.has_value());
  EXPECT_FALSE(kept->accent.has_value());
}

TEST_F(SettingsOptionsTest, TheLaunchPageFollowsTheStoredLook) {
  test::await(preferences.setString(u"appearance"_s, u"light"_s));
  test::await(preferences.setString(u"themePreset"_s, u"ember"_s));
  const SettingsController::LaunchPage page = SettingsController::launchPage(store, Brightness::dark);
  EXPECT_EQ(page.brightness, Brightness::light);
  EXPECT_EQ(page.page, PyloThemes::ember().light.page);
}

TEST(SettingsRestartTest, ChoicesSurviveARestart) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"preferences.json"_s);
  {
    Preferences saved(path);
    ASSERT_TRUE(test::await(saved.load()));
    SettingsStore store(saved);
    SettingsController settings(store);
    settings.setCrossfade(7);
    settings.setLanguage(u"de"_s);
    settings.setAppearance(PyloAppearance::light);
    test::await(saved.setBool(u"flushed"_s, true));
  }
  Preferences again(path);
  ASSERT_TRUE(test::await(again.load()));
  SettingsStore store(again);
  SettingsController settings(store);
  EXPECT_EQ(settings.crossfadeSec(), 7);
  EXPECT_EQ(settings.languageCode(), u"de"_s);
  EXPECT_EQ(settings.appearance(), PyloAppearance::light);
  EXPECT_EQ(PyloColors::brightness(), Brightness::light);
  PyloColors::reset();
}

}  // namespace
}  // namespace pylo
