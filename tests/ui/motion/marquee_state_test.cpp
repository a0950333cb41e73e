#include "ui/motion/marquee_state.h"

#include <gtest/gtest.h>

#include "ui/motion/burst_icon.h"
#include "ui/motion/pylo_motion.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using std::chrono::milliseconds;

class MarqueeStateTest : public ::testing::Test {
 protected:
  PyloMotion motion{nullptr};
  test::ManualTimers timers;
  MarqueeState marquee{motion, timers};

  void layOut(qreal available, qreal text) {
    marquee.setText("A title");
    marquee.setAvailableWidth(available);
    marquee.setTextWidth(text);
  }
};

TEST_F(MarqueeStateTest, ATitleThatFitsNeverScrolls) {
  layOut(300, 200);
  EXPECT_FALSE(marquee.scrolling());
  EXPECT_EQ(marquee.loopDistance(), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(MarqueeStateTest, AnOverflowingTitleRestsThenPassesOverTextAndGap) {
  layOut(200, 260);
  EXPECT_TRUE(marquee.scrolling());
  EXPECT_EQ(marquee.loopDistance(), 300);
  EXPECT_EQ(marquee.passDuration(), 10000);  // 300 px at 30 px/s
  ASSERT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), milliseconds(1500));
  EXPECT_FALSE(marquee.passRunning());
  timers.fireNext();
  EXPECT_TRUE(marquee.passRunning());
  marquee.setOffset(300);
  marquee.passEnded();
  EXPECT_FALSE(marquee.passRunning());
  EXPECT_EQ(marquee.offset(), 0);
  EXPECT_EQ(timers.pending(), 1);
}

TEST_F(MarqueeStateTest, PassDurationRoundsHalvesAway) {
  layOut(100, 103.5);  // 143.5 px at 40 px/s: 3587.5 ms
  marquee.setVelocity(40);
  EXPECT_EQ(marquee.passDuration(), 3588);
  marquee.setVelocity(30);  // 4783.33 ms
  EXPECT_EQ(marquee.passDuration(), 4783);
}

TEST_F(MarqueeStateTest, UnderReducedMotionItStandsStill) {
  motion.setPreferred(true);
  layOut(200, 260);
  EXPECT_FALSE(marquee.scrolling());
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(MarqueeStateTest, ReducedMotionStopsARunningLoopAndLiftingItResumes) {
  layOut(200, 260);
  timers.fireNext();
  marquee.setOffset(120);
  motion.setSystem(true);
  EXPECT_FALSE(marquee.passRunning());
  EXPECT_EQ(marquee.offset(), 0);
  EXPECT_EQ(timers.pending(), 0);
  motion.setSystem(false);
  EXPECT_EQ(timers.pending(), 1);
}

TEST_F(MarqueeStateTest, ResizingSoThatItFitsStopsAtTheStart) {
  layOut(200, 260);
  timers.fireNext();
  marquee.setOffset(80);
  marquee.setAvailableWidth(400);
  EXPECT_FALSE(marquee.passRunning());
  EXPECT_EQ(marquee.offset(), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(MarqueeStateTest, ANewTitleGoesBackToTheStartAndWaitsAFullPause) {
  layOut(200, 260);
  timers.fireNext();
  marquee.setOffset(80);
  marquee.setText("Another title of the same width");
  EXPECT_FALSE(marquee.passRunning());
  EXPECT_EQ(marquee.offset(), 0);
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().size(), 2u);
}

TEST(BurstIcon, SwellPeaksAfterAThirdAndSettles) {
  EXPECT_DOUBLE_EQ(burstSwellAt(0), 0);
  EXPECT_NEAR(burstSwellAt(1.0 / 3), 1.0, 1e-6);
  EXPECT_NEAR(burstSwellAt(1), 0, 1e-6);
  EXPECT_GT(burstSwellAt(0.2), burstSwellAt(0.1));
}

TEST(BurstIcon, SparksLeaveTheGlyphClockwiseFromTheTop) {
  const Spark first = sparkAt(0, 0, 19);
  EXPECT_NEAR(first.centre.x(), 0, 1e-9);
  EXPECT_NEAR(first.centre.y(), -10.45, 1e-9);
  EXPECT_NEAR(first.radius, 2.8, 1e-9);
  const Spark last = sparkAt(0, 1, 19);
  EXPECT_NEAR(last.centre.y(), -(10.45 + 13.3), 1e-6);
  EXPECT_NEAR(last.radius, 0.6, 1e-6);
  EXPECT_GT(sparkAt(1, 0.5, 19).centre.x(), 0);  // the second spark is to the right
}

TEST(BurstIcon, TurningOnBurstsAndOffResets) {
  PyloMotion motion{nullptr};
  BurstIconState icon(motion, nullptr);
  icon.setOn(false);
  icon.setOn(true);
  EXPECT_TRUE(icon.bursting());
  icon.setProgress(1.0 / 3);
  EXPECT_NEAR(icon.glyphScale(), 1.3, 1e-6);
  icon.setOn(false);
  EXPECT_FALSE(icon.bursting());
  EXPECT_EQ(icon.progress(), 0);
}

TEST(BurstIcon, StartingOnOrTurningOnUnderReducedMotionPlaysNothing) {
  PyloMotion motion{nullptr};
  BurstIconState startsOn(motion, nullptr);
  startsOn.setOn(true);
  EXPECT_FALSE(startsOn.bursting());
  motion.setPreferred(true);
  BurstIconState icon(motion, nullptr);
  icon.setOn(false);
  icon.setOn(true);
  EXPECT_TRUE(icon.on());
  EXPECT_FALSE(icon.bursting());
}

}  // namespace
}  // namespace pylo
