#include <QQmlComponent>
#include <QSignalSpy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "support/quick_items.h"
#include "ui/shell/now_playing_parts.h"
#include "ui/shell/now_playing_route.h"

namespace pylo {
namespace {

// A page with its route, a cover wrapped for the flight and content that shows late.
class PageParts : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import Pylo.Ui
Item {
    width: 400; height: 800
    NowPlayingRoute { objectName: "route" }
    Item {
        id: cover
        objectName: "cover"; x: 100; y: 100; width: 200; height: 200
        NowPlayingFlightState { objectName: "flight"; item: cover }
    }
    NowPlayingReveal { objectName: "rest"; y: 400; width: 400; height: 200 }
    Flickable { id: list; objectName: "list"; y: 400; width: 400; height: 200; contentHeight: 1000 }
    NowPlayingListPull { list: list }
}
)",
                      QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    route = root->findChild<NowPlayingRoute*>(QStringLiteral("route"));
    flight = root->findChild<NowPlayingFlightState*>(QStringLiteral("flight"));
    rest = test::findItem(root.get(), QStringLiteral("rest"));
    ASSERT_TRUE(route && flight && rest);
    flight->follow();
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
  NowPlayingRoute* route = nullptr;
  NowPlayingFlightState* flight = nullptr;
  QQuickItem* rest = nullptr;
};

TEST_F(PageParts, TheCoverFliesFromTheOriginAndTheRestShowsLate) {
  route->setOriginCover(QRectF(20, 700, 40, 40));
  route->setValue(0);
  EXPECT_EQ(flight->dx(), -80);
  EXPECT_EQ(flight->dy(), 600);
  EXPECT_DOUBLE_EQ(flight->scale(), 0.2);
  EXPECT_EQ(rest->opacity(), 0);
  route->setValue(1);
  EXPECT_EQ(flight->dx(), 0);
  EXPECT_EQ(flight->scale(), 1);
  EXPECT_EQ(rest->opacity(), 1);
}

TEST_F(PageParts, WithoutAnOriginCoverOrUnderReducedMotionNothingFlies) {
  route->setValue(0.2);
  EXPECT_EQ(flight->scale(), 1);
  EXPECT_EQ(rest->opacity(), 1) << "no origin, no late fade";
  route->setOriginCover(QRectF(20, 700, 40, 40));
  route->setReduced(true);
  EXPECT_EQ(flight->scale(), 1);
  EXPECT_EQ(rest->opacity(), 1);
}

TEST_F(PageParts, TheListStopsAtItsTopWhileThePullMovesThePage) {
  QQuickItem* list = test::findItem(root.get(), QStringLiteral("list"));
  EXPECT_EQ(list->property("boundsMovement").toInt(), 0);
  EXPECT_EQ(list->property("boundsBehavior").toInt(), 1);
}

class Pull : public testing::Test {
 protected:
  void SetUp() override {
    route.setPageHeight(800);
    route.setCurrent(true);
    route.setValue(1);
  }
  NowPlayingRoute route;
  ListPull pull;
};

TEST_F(Pull, APullPastTheTopMovesThePageAndGoingBackUpTakesItBack) {
  pull.note(&route, -30, true, 0);
  EXPECT_TRUE(pull.pulling());
  EXPECT_EQ(route.drag(), 30);
  pull.note(&route, -80, true, 0);
  EXPECT_EQ(route.drag(), 80);
  pull.note(&route, -20, true, 0);
  EXPECT_EQ(route.drag(), 20) << "up again reduces the pull first";
  pull.note(&route, 0, true, 0);
  EXPECT_EQ(route.drag(), 0);
}

TEST_F(Pull, LettingGoFarEnoughClosesThePage) {
  QSignalSpy close(&route, &NowPlayingRoute::closeRequested);
  pull.note(&route, -130, true, 0);
  pull.note(&route, -130, false, -50);
  EXPECT_FALSE(pull.pulling());
  EXPECT_EQ(close.count(), 1);
}

TEST_F(Pull, AFastFlingDownClosesAndAShortPullSettles) {
  QSignalSpy close(&route, &NowPlayingRoute::closeRequested);
  pull.note(&route, -40, true, 0);
  pull.note(&route, -40, false, 0);
  EXPECT_EQ(close.count(), 0);
  EXPECT_TRUE(route.springing()) << "it settles back";
}

TEST_F(Pull, ScrollingInsideTheListLeavesThePage) {
  pull.note(&route, 0, true, 300);
  pull.note(&route, 0, false, 300);
  EXPECT_FALSE(pull.pulling());
  EXPECT_EQ(route.drag(), 0);
  route.setValue(0.5);
  pull.note(&route, -30, true, 0);
  EXPECT_FALSE(pull.pulling()) << "not while the page opens";
}

TEST(NowPlayingParts, OutsideAPageTheyStayAsTheyAre) {
  QQuickItem item;
  NowPlayingReveal reveal(&item);
  EXPECT_EQ(nowPlayingRouteOf(&reveal), nullptr);
  EXPECT_EQ(reveal.opacity(), 1);
}

}  // namespace
}  // namespace pylo
