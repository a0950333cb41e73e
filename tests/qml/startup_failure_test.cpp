#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "ui/shell/screen_objects.h"
#include "ui/shell/startup_failure_screen.h"

namespace pylo {
namespace {

QString textOf(QObject* root, const char* name) {
  QObject* item = root->findChild<QObject*>(QString::fromLatin1(name));
  return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

class StartupFailurePage : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }

  std::unique_ptr<QObject> show(StartupFailureScreen* screen) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/StartupFailure.qml")));
    std::unique_ptr<QObject> page(
        component.createWithInitialProperties({{QStringLiteral("screen"), QVariant::fromValue(screen)}}));
    EXPECT_TRUE(page) << component.errorString().toStdString();
    return page;
  }

  ScreenObjects screens;
  QQmlEngine engine;
  std::optional<int> exitCode;
  const Host host = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
};

TEST_F(StartupFailurePage, ShowsTheStepTheErrorAndTheLogAndQuitsWithOne) {
  StartupFailureScreen screen({QStringLiteral("system accent"),
                               QStringLiteral("Pylo could not get past \"system accent\": it stopped responding."), {}},
                              lookupL(u"en"), host, QStringLiteral("/run/u/pylo-startup.log"), QStringLiteral("log"),
                              [&](int code) { exitCode = code; });
  auto page = show(&screen);
  ASSERT_TRUE(page);
  EXPECT_EQ(textOf(page.get(), "failureTitle"), QStringLiteral("Pylo could not start"));
  EXPECT_EQ(textOf(page.get(), "failureStep"), QStringLiteral("It got as far as: system accent"));
  EXPECT_TRUE(textOf(page.get(), "failureError").endsWith(QStringLiteral("it stopped responding.")));
  EXPECT_EQ(textOf(page.get(), "failureLog"), QStringLiteral("A full log is at /run/u/pylo-startup.log"));
  QObject* quit = page->findChild<QObject*>(QStringLiteral("quitButton"));
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->property("label").toString(), QStringLiteral("Quit"));
  QMetaObject::invokeMethod(quit, "activate");
  EXPECT_EQ(exitCode, 1);
}

TEST_F(StartupFailurePage, HasNoLogLineWithoutALogFile) {
  StartupFailureScreen screen({std::nullopt, QStringLiteral("boom"), {}}, lookupL(u"de"), host, std::nullopt,
                              QString(), {});
  auto page = show(&screen);
  ASSERT_TRUE(page);
  QObject* log = page->findChild<QObject*>(QStringLiteral("failureLog"));
  ASSERT_TRUE(log);
  EXPECT_FALSE(log->property("visible").toBool());
  EXPECT_EQ(textOf(page.get(), "failureTitle"), lookupL(u"de").sfTitle());
}

}  // namespace
}  // namespace pylo
