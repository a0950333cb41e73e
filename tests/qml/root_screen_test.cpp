#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "ui/shell/app_scope.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

class RootScreen : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }
  void TearDown() override { installSharedWords(lookupL(u"en")); }

  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
};

TEST_F(RootScreen, PutsTheContainerAboveThePageInTheSettingsLanguage) {
  test::await(preferences.setString(QStringLiteral("language"), QStringLiteral("de")));
  std::unique_ptr<AppServices> services =
      test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
  ASSERT_TRUE(services);
  PyloApp app(*services);
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/Main.qml")));
  std::unique_ptr<QObject> root(
      component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&app)}}));
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* page = root->findChild<QQuickItem*>(QStringLiteral("homePage"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(AppScope::of(page), services.get()) << "the C++ items below reach the container";
  EXPECT_FALSE(root->property("services").isValid()) << "QML is not handed the container";
  EXPECT_EQ(app.metaObject()->indexOfProperty("services"), -1);
  EXPECT_EQ(engine.uiLanguage(), QStringLiteral("de"));
  test::await(preferences.setString(QStringLiteral("language"), QStringLiteral("fr")));
  EXPECT_EQ(engine.uiLanguage(), QStringLiteral("fr"));
}

}  // namespace
}  // namespace pylo
