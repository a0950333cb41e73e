#include "ui/shell/pylo_app.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/system/launch_appearance.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/wiring/app_services.h"
#include "support/async.h"

namespace pylo {
namespace {

class PyloAppTest : public testing::Test {
 protected:
  void SetUp() override { StartupLog::begin(QStringLiteral("test"), std::nullopt); }
  void TearDown() override { installSharedWords(lookupL(u"en")); }

  void start() {
    services = test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void set(const char* key, PrefValue value) { test::await(preferences.set(QString::fromLatin1(key), std::move(value))); }
  QString launchMode() const { return app->launchPage().lastMessage().value_or(QVariantMap()).value("mode").toString(); }

  Preferences preferences;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
};

TEST_F(PyloAppTest, FinishingOnboardingSwitchesTheHomeWithoutARestart) {
  start();
  EXPECT_EQ(app->home(), PyloApp::Home::onboarding);
  EXPECT_EQ(app->title(), QStringLiteral("Pylo"));
  EXPECT_EQ(&app->services(), services.get());
  QSignalSpy home(app.get(), &PyloApp::homeChanged);
  set("onboardingDone", true);
  EXPECT_EQ(app->home(), PyloApp::Home::rootShell);
  set("reduceEffects", true);
  EXPECT_EQ(home.count(), 1);
}

struct LocaleCase {
  const char* setting;
  const char* locale;
  int changes;  // a language without a catalogue of its own stays on English, which it started on
};

class PyloAppLocale : public PyloAppTest, public testing::WithParamInterface<LocaleCase> {};

TEST_P(PyloAppLocale, FollowsTheLanguageSetting) {
  start();
  QSignalSpy locale(app.get(), &PyloApp::localeChanged);
  set("language", QString::fromLatin1(GetParam().setting));
  EXPECT_EQ(app->locale(), QString::fromLatin1(GetParam().locale));
  set("transparentWindow", true);
  EXPECT_EQ(locale.count(), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Settings, PyloAppLocale,
                         testing::Values(LocaleCase{"de", "de", 1}, LocaleCase{"zh_Hant", "zh-Hant", 1},
                                         LocaleCase{"pt_BR", "pt", 1}, LocaleCase{"sv", "en", 0}));

TEST_F(PyloAppTest, TheLaunchPageFollowsTheAppearanceFromTheStart) {
  set("appearance", QStringLiteral("light"));
  start();
  EXPECT_EQ(launchMode(), QStringLiteral("light"));
  set("appearance", QStringLiteral("dark"));
  EXPECT_EQ(launchMode(), QStringLiteral("dark"));
  set("appearance", QStringLiteral("sepia"));
  EXPECT_EQ(launchMode(), QStringLiteral("system"));
}

TEST_F(PyloAppTest, TheLogNotesAppBuiltOnceHoweverOftenTheRootIsBuilt) {
  start();
  app->built();
  app->built();
  EXPECT_EQ(StartupLog::lines().count(QStringLiteral("app built")), 1);
}

}  // namespace
}  // namespace pylo
