#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>

#include "ui/shell/now_playing_route.h"

namespace pylo {
namespace {

namespace M = NowPlayingMotion;

TEST(NowPlayingMotion, OpensOnTheEaseOutAndClosesOnItsFlip) {
  EXPECT_DOUBLE_EQ(M::progressOf(0.5, false, false), 1 - 0.125);
  EXPECT_DOUBLE_EQ(M::progressOf(0.5, true, false), 0.125);
  EXPECT_DOUBLE_EQ(M::progressOf(0.3, true, true), 0.3) << "the spring drives a page a drag closed";
  EXPECT_EQ(M::progressOf(1, true, false), 1);
  EXPECT_EQ(M::progressOf(0, false, false), 0);
}

TEST(NowPlayingMotion, WithoutACardThePageSlidesUpFromBelow) {
  EXPECT_EQ(M::pageY(0, 0, 800, false, false), 800);
  EXPECT_EQ(M::pageY(0.5, 10, 800, false, false), 410);
  EXPECT_EQ(M::pageY(0.5, 10, 800, true, false), 10) << "a card grows in place";
  EXPECT_EQ(M::pageY(0.5, 10, 800, false, true), 10) << "reduced motion fades in place";
  EXPECT_EQ(M::pageY(1, 0, 800, false, false), 0);
  EXPECT_EQ(M::pageY(0.5, 0, 0, false, false), 0);
}

TEST(NowPlayingMotion, ReducedMotionFadesAndRevealsEverything) {
  EXPECT_DOUBLE_EQ(M::pageOpacity(0.5, true), 128 / 255.0);
  EXPECT_EQ(M::pageOpacity(0.5, false), 1);
  EXPECT_EQ(M::revealOpacity(0.2, true, true), 1);
  EXPECT_FALSE(M::clipOf(0.5, QRectF(0, 700, 400, 60), QRectF(0, 0, 400, 800), 0, true));
}

TEST(NowPlayingMotion, TheClipGrowsFromTheCardToThePage) {
  const QRectF card(14, 700, 452, 62);
  const QRectF page(0, 0, 480, 860);
  EXPECT_EQ(*M::clipOf(0, card, page, 0, false), card);
  EXPECT_EQ(*M::clipOf(0.5, card, page, 20, false), QRectF(QPointF(7, 360), QPointF(473, 821)));
  EXPECT_FALSE(M::clipOf(1, card, page, 0, false));
  EXPECT_FALSE(M::clipOf(0.5, std::nullopt, page, 0, false));
  EXPECT_EQ(M::cornerRadius(0.25, 20), 15);
}

TEST(NowPlayingMotion, TheRestOfThePageShowsLate) {
  EXPECT_EQ(M::revealOpacity(0.3, false, true), 0);
  EXPECT_DOUBLE_EQ(M::revealOpacity(0.65, false, true), 0.5);
  EXPECT_EQ(M::revealOpacity(0.1, false, false), 1) << "no origin, no late fade";
}

TEST(NowPlayingMotion, TheChromeGivesWay) {
  EXPECT_EQ(M::chromeOpacity(0), 1);
  EXPECT_DOUBLE_EQ(M::chromeOpacity(0.15), 0.5);
  EXPECT_EQ(M::chromeOpacity(0.3), 0);
  EXPECT_EQ(M::chromeSlide(0.5, 80), 40);
  EXPECT_EQ(M::chromeSlide(2, 80), 80);
}

struct ReleaseCase {
  double drag;
  double velocity;
  bool close;
  double pageVelocity;
};

class DragRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(DragRelease, ClosesFromTheDistanceOrTheSpeed) {
  const ReleaseCase c = GetParam();
  const M::Release release = M::releaseOf(c.drag, c.velocity, 800);
  EXPECT_EQ(release.close, c.close);
  EXPECT_DOUBLE_EQ(release.velocity, c.pageVelocity);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DragRelease,
                         testing::Values(ReleaseCase{120, 0, true, 0}, ReleaseCase{0, 700, true, 700 / 800.0},
                                         ReleaseCase{119, 699, false, 0}, ReleaseCase{60, -2000, false, 0},
                                         ReleaseCase{130, -2000, true, 0}));

TEST(NowPlayingMotion, AnUnknownPageHeightCountsAsOne) {
  EXPECT_EQ(M::releaseOf(0, 800, 0).velocity, 800);
  EXPECT_EQ(M::releaseOf(0, 800, std::nan("")).velocity, 800);
}

TEST(DampedSpring, SettlesOnItsEnd) {
  const DampedSpring spring{.from = 1, .to = 0, .velocity = -2};
  EXPECT_EQ(spring.valueAt(0), 1);
  const double settle = spring.settleTime(0.001, 0.01);
  EXPECT_GT(settle, 0.05);
  EXPECT_LT(settle, 1);
  EXPECT_LT(std::abs(spring.valueAt(settle)), 0.001);
}

class Route : public testing::Test {
 protected:
  void SetUp() override {
    route.setPageHeight(800);
    route.setCurrent(true);
    route.setValue(1);
  }
  NowPlayingRoute route;
};

TEST_F(Route, ADragBeginsOnlyOnTheOpenCurrentPage) {
  route.setValue(0.5);
  EXPECT_FALSE(route.startDrag()) << "not during the opening";
  route.setValue(1);
  route.setCurrent(false);
  EXPECT_FALSE(route.startDrag()) << "not under a sheet";
  route.setCurrent(true);
  EXPECT_TRUE(route.startDrag());
  route.moveDrag(-30);
  EXPECT_EQ(route.drag(), 0) << "never above its place";
}

TEST_F(Route, AShortPullSettlesBack) {
  QSignalSpy close(&route, &NowPlayingRoute::closeRequested);
  ASSERT_TRUE(route.startDrag());
  route.moveDrag(80);
  EXPECT_TRUE(route.uncovered());
  route.endDrag(100);
  EXPECT_TRUE(route.springing());
  route.setSpringClock(route.springDuration());
  EXPECT_LT(route.drag(), 0.5);
  route.settled();
  EXPECT_EQ(route.drag(), 0);
  EXPECT_FALSE(route.uncovered());
  EXPECT_EQ(close.count(), 0);
}

TEST_F(Route, ALongPullClosesOnASpring) {
  QSignalSpy close(&route, &NowPlayingRoute::closeRequested);
  ASSERT_TRUE(route.startDrag());
  route.moveDrag(150);
  route.endDrag(0);
  EXPECT_EQ(close.count(), 1);
  EXPECT_TRUE(route.closedByDrag());
  EXPECT_TRUE(route.springing());
  route.setSpringClock(route.springDuration() / 4);
  EXPECT_LT(route.value(), 1);
  EXPECT_DOUBLE_EQ(route.progress(), route.value());
  EXPECT_EQ(route.drag(), 150) << "the page keeps its pull while it goes";
}

TEST_F(Route, UnderReducedMotionADragCloseUsesTheShortReverse) {
  route.setReduced(true);
  EXPECT_EQ(route.duration(), 1);
  ASSERT_TRUE(route.startDrag());
  route.moveDrag(200);
  route.endDrag(0);
  EXPECT_TRUE(route.closedByDrag());
  EXPECT_FALSE(route.springing());
}

TEST_F(Route, ClosingNormallyFlipsTheCurve) {
  route.close();
  route.setValue(0.5);
  EXPECT_DOUBLE_EQ(route.progress(), 0.125);
  EXPECT_FALSE(route.startDrag());
}

}  // namespace
}  // namespace pylo
