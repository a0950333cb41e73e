#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "desktop/desktop_chrome.h"
#include "support/async.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(PyloPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_DesktopPlugin)

namespace pylo {
namespace {

// A navigation state as the frame sees it: the current tab, its stack, and what was asked.
const QByteArray frameSource = R"(
import QtQuick
import Pylo
DesktopFrame {
    width: 1280; height: 800
    nav: QtObject {
        property int tab: 1
        property var history: [{ screen: 2 }, { screen: 15 }, { screen: 4 }]
        property var asked: []
        function chooseTab(tab) { asked = asked.concat(["tab " + tab]) }
        function openUtil(screen, fromRail) { asked = asked.concat(["util " + screen + " " + fromRail]) }
    }
    Rectangle { objectName: "content"; anchors.fill: parent }
}
)";

class DesktopFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    DesktopChrome::provide(engine, chrome);
  }

  std::unique_ptr<QObject> load(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  // Delegates hang off the visual tree, so this walks child items.
  static void collect(QQuickItem* item, QList<QQuickItem*>& found) {
    if (item->objectName() == QLatin1String("railEntry")) found << item;
    for (QQuickItem* child : item->childItems()) collect(child, found);
  }
  QList<QQuickItem*> entries(QObject* frame) {
    QList<QQuickItem*> found;
    collect(qobject_cast<QQuickItem*>(frame), found);
    return found;
  }

  QQuickItem* entryNamed(QObject* frame, const QString& label) {
    for (QQuickItem* item : entries(frame))
      if (item->property("semanticLabel").toString() == label) return item;
    return nullptr;
  }

  ScreenObjects screens;
  DesktopChrome chrome{nullptr};
  QQmlEngine engine;
};

TEST_F(DesktopFrameTest, TheRailSitsBesideThePageAndFollowsTheNavigation) {
  auto frame = load(frameSource);
  ASSERT_TRUE(frame);
  auto* rail = frame->findChild<QQuickItem*>(QStringLiteral("sideRail"));
  auto* page = frame->findChild<QQuickItem*>(QStringLiteral("desktopPage"));
  ASSERT_TRUE(rail && page);
  // 1280 px is a wide window: the wide rail.
  EXPECT_EQ(rail->width(), 220);
  EXPECT_EQ(page->x(), 220);
  EXPECT_EQ(page->width(), 1280 - 220);
  EXPECT_TRUE(frame->findChild<QQuickItem*>(QStringLiteral("content")));
  EXPECT_EQ(entries(frame.get()).size(), 11);
  // Stats was opened from the rail and an album is on top of it.
  QQuickItem* stats = entryNamed(frame.get(), QStringLiteral("Stats"));
  QQuickItem* library = entryNamed(frame.get(), QStringLiteral("Library"));
  ASSERT_TRUE(stats && library);
  EXPECT_TRUE(stats->property("selected").toBool());
  EXPECT_FALSE(library->property("selected").toBool());
}

TEST_F(DesktopFrameTest, TheRailsItemsReachTheNavigation) {
  auto frame = load(frameSource);
  ASSERT_TRUE(frame);
  QMetaObject::invokeMethod(entryNamed(frame.get(), QStringLiteral("Search")), "tapped");
  QMetaObject::invokeMethod(entryNamed(frame.get(), QStringLiteral("Radio")), "tapped");
  QMetaObject::invokeMethod(entryNamed(frame.get(), QStringLiteral("Settings")), "tapped");
  QObject* nav = frame->property("nav").value<QObject*>();
  ASSERT_TRUE(nav);
  EXPECT_EQ(nav->property("asked").toStringList(), (QStringList{"tab search", "util radio true", "util settings true"}));
  // The tray menu's settings item opens the page, not marked as from the rail.
  chrome.requestSettings();
  EXPECT_EQ(nav->property("asked").toStringList().last(), QStringLiteral("util settings false"));
}

TEST_F(DesktopFrameTest, ANarrowWindowGetsTheNarrowRailAndTheBarsCanGo) {
  auto frame = load(frameSource);
  ASSERT_TRUE(frame);
  auto* item = qobject_cast<QQuickItem*>(frame.get());
  item->setWidth(900);
  item->setProperty("showBars", false);
  auto* rail = frame->findChild<QQuickItem*>(QStringLiteral("sideRail"));
  auto* page = frame->findChild<QQuickItem*>(QStringLiteral("desktopPage"));
  EXPECT_EQ(rail->width(), 72);
  EXPECT_EQ(page->height(), 800);
}

TEST_F(DesktopFrameTest, TheDesktopPiecesLoad) {
  EXPECT_TRUE(load("import QtQuick\nimport Pylo\nReadingWidth { width: 2000; height: 400; Item { objectName: 'child'; anchors.fill: parent } }"));
  EXPECT_TRUE(load("import QtQuick\nimport Pylo\nMouseBackButton { width: 100; height: 100 }"));
  auto item = load("import QtQuick\nimport Pylo\nFullScreenMenuItem {}");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->property("label").toString(), QStringLiteral("Enter full screen"));
}

TEST_F(DesktopFrameTest, AReadingPageIsAtMost720Wide) {
  auto box = load("import QtQuick\nimport Pylo\nReadingWidth { width: 2000; height: 400; Item { objectName: 'child'; anchors.fill: parent } }");
  ASSERT_TRUE(box);
  auto* child = box->findChild<QQuickItem*>(QStringLiteral("child"));
  ASSERT_TRUE(child);
  EXPECT_EQ(child->width(), 720);
  EXPECT_EQ(child->mapToItem(qobject_cast<QQuickItem*>(box.get()), QPointF()).x(), 640);
}

TEST_F(DesktopFrameTest, TheMouseBackButtonGoesBackAndThePressStillReachesThePage) {
  auto root = load(R"(
import QtQuick
import Pylo
MouseBackButton {
    width: 200; height: 200
    property int backs: 0
    property int pagePresses: 0
    onBack: backs++
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: parent.parent.pagePresses++
    }
}
)");
  ASSERT_TRUE(root);
  QQuickWindow window;
  window.resize(200, 200);
  auto* item = qobject_cast<QQuickItem*>(root.get());
  item->setParentItem(window.contentItem());
  window.show();
  ASSERT_TRUE(test::spinUntil([&] { return window.isExposed(); }));
  QTest::mousePress(&window, Qt::BackButton, {}, {50, 50});
  QTest::mouseRelease(&window, Qt::BackButton, {}, {50, 50});
  QTest::mouseClick(&window, Qt::LeftButton, {}, {60, 60});
  EXPECT_EQ(root->property("backs").toInt(), 1);
  EXPECT_EQ(root->property("pagePresses").toInt(), 2);
  item->setParentItem(nullptr);
}

}  // namespace
}  // namespace pylo
