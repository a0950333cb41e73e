#include <QKeyEvent>
#include <functional>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

namespace pylo {
namespace {

using test::findItem;

// Main.qml in a real window over a real container, with reduced motion so that every
// transition ends at once.
class RootShellScreen : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    screens.motion.setPreferred(true);
    test::await(preferences.setBool(QStringLiteral("onboardingDone"), true));
    services = test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/Main.qml")));
    root.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    resize(480, 860);
    window.show();
  }
  void TearDown() override {
    root.reset();
    installSharedWords(lookupL(u"en"));
  }

  void resize(int width, int height) {
    window.resize(width, height);
    root->setSize(QSizeF(width, height));
  }
  QQuickItem* item(const QString& name) const { return findItem(root.get(), name); }
  bool shows(QQuickItem* at) const {
    for (; at; at = at->parentItem())
      if (!at->isVisible() || at->opacity() == 0) return false;
    return true;
  }
  // The pages of a tab's stack that are not on their way out, bottom first.
  QList<QQuickItem*> pagesOf(const QString& tab) const {
    QList<QQuickItem*> pages;
    QQuickItem* stack = item(QStringLiteral("tabStack_") + tab);
    if (!stack) return pages;
    collect(stack, pages);
    return pages;
  }
  // A page is an item given its navigation and its entry; nothing inside a page is one.
  static void collect(QQuickItem* at, QList<QQuickItem*>& pages) {
    for (QQuickItem* child : at->childItems()) {
      if (child->property("nav").value<QObject*>() && child->property("entry").value<QObject*>())
        pages.append(child);
      else
        collect(child, pages);
    }
  }
  QString titleOf(QQuickItem* page) const {
    // A plain page draws its title; a built page is named by it.
    QQuickItem* title = findItem(page, QStringLiteral("plainPageTitle"));
    return title ? title->property("text").toString() : page->property("title").toString();
  }
  static QString screenOf(QQuickItem* page) {
    return page->property("entry").value<QObject*>()->property("screen").toString();
  }
  NavController& nav() const { return services->nav(); }

  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
};

TEST_F(RootShellScreen, ACompactWindowHasTheBottomBarAndAWideOneTheDesktopFrame) {
  QQuickItem* shell = item(QStringLiteral("rootShell"));
  ASSERT_NE(shell, nullptr);
  ASSERT_NE(item(QStringLiteral("bottomBar")), nullptr);
  EXPECT_TRUE(shows(item(QStringLiteral("bottomBar"))));
  EXPECT_FALSE(shows(item(QStringLiteral("desktopShellFrame"))));
  ASSERT_EQ(pagesOf(QStringLiteral("home")).size(), 1);
  EXPECT_EQ(titleOf(pagesOf(QStringLiteral("home"))[0]), QStringLiteral("Home"));
  resize(1280, 800);
  EXPECT_TRUE(shows(item(QStringLiteral("desktopShellFrame"))));
  EXPECT_FALSE(shows(item(QStringLiteral("bottomBar"))));
  EXPECT_EQ(shell->property("railWidth").toDouble(), 220);
}

TEST_F(RootShellScreen, NamesFollowTheInterfaceLanguage) {
  test::await(preferences.setString(QStringLiteral("language"), QStringLiteral("de")));
  ASSERT_EQ(pagesOf(QStringLiteral("home")).size(), 1);
  EXPECT_EQ(titleOf(pagesOf(QStringLiteral("home"))[0]), lookupL(u"de").navHome());
  EXPECT_EQ(item(QStringLiteral("bottomTab_library"))->property("label").toString(), lookupL(u"de").navLibrary());
}

TEST_F(RootShellScreen, TheToastKnowsWhatStandsAroundIt) {
  const ToastChrome& around = screens.toastChrome;
  EXPECT_FALSE(around.desktop());
  EXPECT_TRUE(around.navVisible());
  EXPECT_EQ(around.chromeScreen(), QStringLiteral("home"));
  const QString place = around.place();
  nav().openUtil(AppScreen::folders);
  EXPECT_FALSE(around.navVisible()) << "the music folders page has no bar";
  EXPECT_NE(around.place(), place);
  nav().openNow();
  EXPECT_TRUE(around.nowPlaying());
  EXPECT_EQ(around.chromeScreen(), QStringLiteral("folders"));
  resize(1280, 800);
  EXPECT_TRUE(around.desktop());
  EXPECT_TRUE(around.expanded());
  EXPECT_FALSE(around.navVisible());
}

TEST_F(RootShellScreen, TabsAndPagesKeepOneTreeAcrossTheBreakpoint) {
  QQuickItem* tab = item(QStringLiteral("bottomTab_library"));
  ASSERT_NE(tab, nullptr);
  QMetaObject::invokeMethod(tab, "activate");
  EXPECT_EQ(nav().tab(), NavTab::library);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !shows(item(QStringLiteral("tabStack_home"))); }, 5000));
  EXPECT_TRUE(shows(item(QStringLiteral("tabStack_library"))));
  nav().openAlbum(QStringLiteral("Blue"));
  const QList<QQuickItem*> pages = pagesOf(QStringLiteral("library"));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(screenOf(pages[0]), QStringLiteral("library"));
  EXPECT_EQ(screenOf(pages[1]), QStringLiteral("album"));
  QQuickItem* block = item(QStringLiteral("shellPages"));

  ASSERT_TRUE(QTest::qWaitFor([&pages, this] { return shows(pages[1]); }, 5000));
  resize(1280, 800);
  EXPECT_EQ(item(QStringLiteral("shellPages")), block) << "the block of stacks moves, it is not made again";
  EXPECT_EQ(pagesOf(QStringLiteral("library")), pages);
  EXPECT_TRUE(shows(pages[1]));
  EXPECT_EQ(pagesOf(QStringLiteral("home")).size(), 1) << "the home tab kept its page too";
  resize(480, 860);
  EXPECT_EQ(pagesOf(QStringLiteral("library")), pages);
}

// The rail speaks to the real navigation by the names it takes.
TEST_F(RootShellScreen, TheSideRailChoosesTabsAndOpensItsPlaces) {
  resize(1280, 800);
  auto entryNamed = [this](const QString& label) -> QQuickItem* {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* at) {
      if (at->objectName() == QLatin1String("railEntry") && at->property("semanticLabel").toString() == label)
        found << at;
      for (QQuickItem* child : at->childItems()) look(child);
    };
    look(window.contentItem());
    return found.value(0);
  };
  QQuickItem* library = entryNamed(QStringLiteral("Library"));
  ASSERT_NE(library, nullptr);
  QMetaObject::invokeMethod(library, "activate");
  EXPECT_EQ(nav().tab(), NavTab::library);
  QMetaObject::invokeMethod(entryNamed(QStringLiteral("Stats")), "activate");
  EXPECT_EQ(nav().screen(), AppScreen::stats);
  QMetaObject::invokeMethod(entryNamed(QStringLiteral("Settings")), "activate");
  EXPECT_EQ(nav().screen(), AppScreen::settings);
}

// A page wholly risen in hides the one beneath, which screen readers then no longer reach; the
// now-playing page opens over a page that stays painted.
TEST_F(RootShellScreen, OnlyThePageOnTopIsPaintedOnceItHasRisenIn) {
  nav().openAlbum(QStringLiteral("Blue"));
  const QList<QQuickItem*> pages = pagesOf(QStringLiteral("home"));
  ASSERT_EQ(pages.size(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&pages, this] { return shows(pages[1]) && !shows(pages[0]); }, 5000));
  nav().openNow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return shows(item(QStringLiteral("nowPlayingScreen"))); }, 5000));
  EXPECT_TRUE(shows(pages[1])) << "the page the player opened over";
  EXPECT_FALSE(shows(pages[0]));
  nav().pop();
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("nowPlayingScreen")) == nullptr; }, 5000));
  nav().pop();
  ASSERT_TRUE(QTest::qWaitFor([&pages, this] { return shows(pages[0]); }, 5000));
}

TEST_F(RootShellScreen, ThePlayerOpensOverThePageAndBackClosesIt) {
  nav().openAlbum(QStringLiteral("Blue"));
  nav().openNow();
  ASSERT_NE(item(QStringLiteral("nowPlayingScreen")), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([this] { return shows(item(QStringLiteral("nowPlayingScreen"))); }, 5000));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &escape);
  EXPECT_EQ(nav().screen(), AppScreen::album);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("nowPlayingScreen")) == nullptr; }, 5000));
  EXPECT_TRUE(shows(pagesOf(QStringLiteral("home")).last()));
}

TEST_F(RootShellScreen, ThePagesThatExistGetTheNavigationAndTheirEntry) {
  nav().openUtil(AppScreen::sleep);
  QQuickItem* sleep = item(QStringLiteral("sleepScreen"));
  ASSERT_NE(sleep, nullptr);
  EXPECT_EQ(sleep->property("nav").value<QObject*>(), &nav());
  EXPECT_EQ(sleep->property("entry").value<QObject*>(), nav().currentEntry());
  nav().openQueue();
  QQuickItem* queue = item(QStringLiteral("queueScreen"));
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->property("entry").value<QObject*>(), nav().currentEntry());
  EXPECT_FALSE(shows(item(QStringLiteral("bottomBar")))) << "the bar shows on bar screens only";
}

TEST_F(RootShellScreen, TheStatisticsPageOpensOnTheWeekWithoutListening) {
  nav().openUtil(AppScreen::stats);
  QQuickItem* stats = item(QStringLiteral("statsScreen"));
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->property("nav").value<QObject*>(), &nav());
  ASSERT_TRUE(QTest::qWaitFor([this] { return shows(item(QStringLiteral("statsEmpty"))); }, 5000));
  EXPECT_NE(item(QStringLiteral("statsPeriod1")), nullptr);
  EXPECT_FALSE(shows(item(QStringLiteral("statsScroll"))));
}

TEST_F(RootShellScreen, ARetapOfTheTabAtItsRootScrollsItsTopPageToTheTop) {
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
import Pylo
Item {
    id: page
    property QtObject nav
    property QtObject entry
    property alias offset: list.contentY
    Flickable { id: list; width: 100; height: 100; contentHeight: 1000; contentY: 500 }
    ScrollToTop { nav: page.nav; entry: page.entry; flickable: list }
})",
                    QUrl());
  std::unique_ptr<QObject> page(component.createWithInitialProperties(
      {{QStringLiteral("nav"), QVariant::fromValue<QObject*>(&nav())},
       {QStringLiteral("entry"), QVariant::fromValue<QObject*>(nav().currentEntry())}}));
  ASSERT_TRUE(page) << component.errorString().toStdString();
  nav().openAlbum(QStringLiteral("A"));
  nav().chooseTab(NavTab::home);
  EXPECT_EQ(page->property("offset").toDouble(), 500) << "the first tap goes back to the root";
  nav().chooseTab(NavTab::home);
  ASSERT_TRUE(QTest::qWaitFor([&page] { return page->property("offset").toDouble() == 0; }, 5000));
}

// The tabs' own root pages, not a stand-in: each one's main list runs to its top on a retap.
TEST_F(RootShellScreen, EveryTabsRootPageScrollsToTheTopOnARetap) {
  const struct {
    NavTab tab;
    const char* list;
  } cases[] = {{NavTab::home, "homeBody"}, {NavTab::library, "songsList"}, {NavTab::more, "moreScroll"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    nav().chooseTab(c.tab);
    QQuickItem* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (list = item(QString::fromLatin1(c.list))) != nullptr; }, 5000));
    const double top = list->property("originY").toDouble();
    list->setProperty("contentY", top + 120);
    nav().chooseTab(c.tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->property("contentY").toDouble() == top; }, 5000));
  }
}

}  // namespace
}  // namespace pylo
