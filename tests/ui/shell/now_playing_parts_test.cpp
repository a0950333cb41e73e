#include <QQmlComponent>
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

TEST(NowPlayingParts, OutsideAPageTheyStayAsTheyAre) {
  QQuickItem item;
  NowPlayingReveal reveal(&item);
  EXPECT_EQ(nowPlayingRouteOf(&reveal), nullptr);
  EXPECT_EQ(reveal.opacity(), 1);
}

}  // namespace
}  // namespace pylo
