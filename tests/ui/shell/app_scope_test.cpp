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
  }
  void TearDown() override { installSharedWords(lookupL(u"en")); }

  Preferences preferences;
  std::unique_ptr<AppServices> services;
};

TEST_F(AppScopeTest, ItemsBelowReachTheNearestContainer) {
  AppScope scope;
  scope.setServices(services.get());
  QQuickItem page(&scope);
  QQuickItem row(&page);
  EXPECT_EQ(AppScope::of(&row), services.get());
  EXPECT_EQ(AppScope::of(&page), services.get());
}

TEST_F(AppScopeTest, TheSameContainerAgainTellsNobody) {
  AppScope scope;
  QSignalSpy told(&scope, &AppScope::servicesChanged);
  scope.setServices(services.get());
  scope.setServices(services.get());
  EXPECT_EQ(told.count(), 1);
}

TEST_F(AppScopeTest, AnItemOutsideAnyScopeGetsNone) {
  QQuickItem lonely;
  EXPECT_EQ(AppScope::of(&lonely), nullptr);
}

}  // namespace
}  // namespace pylo
