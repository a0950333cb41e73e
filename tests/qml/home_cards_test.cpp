#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/update/update_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

namespace pylo {
namespace {

using test::findItem;

// The home page of Main.qml over a real container whose update site is a fake one.
class HomeCards : public testing::Test {
 protected:
  void SetUp() override {
    // A package of the release folder, announced for this build's kind (a Linux folder run).
    site.setHandler([this](const test::HttpRequest& request) {
      if (request.path != "/latest.json") return test::HttpResponse{404, "text/plain", "no"};
      const QString body = QStringLiteral(R"({"code": 6700, "name": "2.4.1",
          "releases": [{"code": 6700, "name": "2.4.1", "notes": "- faster"}],
          "linux": {"code": 6700, "name": "2.4.1", "files": {"appimage": {"url": "%1/linux/Pylo.AppImage",
          "sha256": "%2"}}}})").arg(site.baseUrl().toString(), QString(64, u'a'));
      return test::HttpResponse{200, "application/json", body.toUtf8()};
    });
    qputenv("PYLO_UPDATE_LINUX_FOLDER", (site.baseUrl().toString() + QStringLiteral("/linux/")).toUtf8());
    qputenv("PYLO_UPDATE_SITE", site.baseUrl().toString().toUtf8());
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    screens.motion.setPreferred(true);
    test::await(preferences.setBool(QStringLiteral("onboardingDone"), true));
    test::await(preferences.setString(QStringLiteral("changelogSeen"), QStringLiteral("0.0.1")));
    services = test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/Main.qml")));
    root.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    window.resize(1280, 800);
    root->setSize(QSizeF(1280, 800));
    window.show();
  }
  void TearDown() override {
    root.reset();
    qputenv("PYLO_UPDATE_SITE", "off");
    qunsetenv("PYLO_UPDATE_LINUX_FOLDER");
    installSharedWords(lookupL(u"en"));
  }
  QQuickItem* item(const QString& name) const { return findItem(root.get(), name); }
  static bool shows(QQuickItem* at) {
    for (; at; at = at->parentItem())
      if (!at->isVisible()) return false;
    return true;
  }

  test::FakeHttpServer site;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
};

TEST_F(HomeCards, AnOfferedUpdateShowsOnTheHomePageAndGoesWhenDismissed) {
  QQuickItem* card = item(QStringLiteral("updateCard"));
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(shows(card));
  test::await(services->update().check(true));
  ASSERT_TRUE(services->update().offered()) << int(services->update().lastOutcome());
  ASSERT_TRUE(test::spinUntil([&] { return shows(card); }));
  EXPECT_EQ(item(QStringLiteral("updateCardTitle"))->property("text").toString(), QStringLiteral("Pylo 2.4.1 · build 6700"));
  QQuickItem* action = item(QStringLiteral("updateCardAction"));
  EXPECT_EQ(action->property("semanticLabel").toString(), QStringLiteral("Download"))
      << "a build that cannot replace itself, or an unsigned offer, downloads from the site";
  EXPECT_TRUE(shows(item(QStringLiteral("updateCardNotes"))));
  QQuickItem* dismiss = item(QStringLiteral("updateCardDismiss"));
  EXPECT_FALSE(dismiss->property("label").toString().isEmpty());
  QMetaObject::invokeMethod(dismiss, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return !shows(card); }));
  EXPECT_EQ(services->settingsStore()->updateDismissed(), 6700);
}

TEST_F(HomeCards, TheHeaderOffersNoInboxWhileTheInboxHasNoPage) {
  ASSERT_TRUE(test::spinUntil([&] { return item(QStringLiteral("homeSettings")) != nullptr; }));
  ASSERT_TRUE(test::spinUntil([&] { return shows(item(QStringLiteral("homeSettings"))); }));
  QQuickItem* inbox = item(QStringLiteral("homeInbox"));
  ASSERT_NE(inbox, nullptr);
  EXPECT_FALSE(shows(inbox)) << "the bell would open a page that only names itself";
  EXPECT_TRUE(shows(item(QStringLiteral("homeLayout"))));
}

TEST_F(HomeCards, ANewChangelogVersionOffersItsNotesOnce) {
  QQuickItem* card = item(QStringLiteral("whatsNewCard"));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return shows(card); }));
  QQuickItem* open = item(QStringLiteral("whatsNewOpen"));
  EXPECT_TRUE(open->property("semanticLabel").toString().startsWith(QStringLiteral("What’s new in ")));
  QMetaObject::invokeMethod(open, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return item(QStringLiteral("changelogList")) && shows(item(QStringLiteral("changelogList"))); }));
  EXPECT_FALSE(shows(item(QStringLiteral("changelogUnavailable"))));
}

}  // namespace
}  // namespace pylo
