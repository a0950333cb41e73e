#include "ui/shell/app_scope.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "support/async.h"

namespace pylo {
namespace {

class AppScopeTest : public testing::Test {
 protected:
  void SetUp() override {
    services = test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override { installSharedWords(lookupL(u"en")); }

  Preferences preferences;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
};

TEST_F(AppScopeTest, ItemsBelowReachTheNearestContainer) {
  AppScope scope;
  scope.setApp(app.get());
  QQuickItem page(&scope);
  QQuickItem row(&page);
  EXPECT_EQ(AppScope::of(&row), services.get());
  EXPECT_EQ(AppScope::of(&page), services.get());
}

TEST_F(AppScopeTest, TheSameAppAgainTellsNobody) {
  AppScope scope;
  QSignalSpy told(&scope, &AppScope::appChanged);
  scope.setApp(app.get());
  scope.setApp(app.get());
  EXPECT_EQ(told.count(), 1);
}

TEST_F(AppScopeTest, AnItemOutsideAnyScopeGetsNone) {
  QQuickItem lonely;
  EXPECT_EQ(AppScope::of(&lonely), nullptr);
}

}  // namespace
}  // namespace pylo
