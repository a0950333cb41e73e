#include <QQmlParserStatus>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/motion/pylo_motion.h"
#include "support/async.h"
#include "ui/kit/success_moment.h"
#include "ui/motion/pylo_haptics.h"

namespace pylo {
namespace {

struct PhaseCase {
  const char* name;
  int atMs;
  double fade, ring, tick, scale;
};

class SuccessPhasesTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(SuccessPhasesTest, TheMomentDrawsInItsPhases) {
  const PhaseCase& c = GetParam();
  const SuccessPhases p = successPhases(c.atMs / 800.0);
  EXPECT_NEAR(p.fade, c.fade, 2e-3);
  EXPECT_NEAR(p.ring, c.ring, 2e-3);
  EXPECT_NEAR(p.tick, c.tick, 2e-3);
  EXPECT_NEAR(p.scale, c.scale, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessPhasesTest,
    ::testing::Values(PhaseCase{"Start", 0, 0, 0, 0, 0.86},
                      PhaseCase{"ControlGone", 126, 1, 0.8751, 0, 0.86},
                      PhaseCase{"TickBegins", 189, 1, 0.976, 0, 0.86},
                      PhaseCase{"RingDone", 252, 1, 1, 0.6373, 0.9769},
                      PhaseCase{"Drawn", 420, 1, 1, 1, 1},
                      PhaseCase{"Hold", 800, 1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SuccessTickTest, TheStrokeIsNeverThinnerThanOneAndAHalf) {
  EXPECT_DOUBLE_EQ(successStrokeWidth(40), 3.4);
  EXPECT_DOUBLE_EQ(successStrokeWidth(10), 1.5);
}

TEST(SuccessTickTest, TheTickIsStrokedUpToItsProgress) {
  const QPainterPath whole = successTickPath(100, 1);
  EXPECT_EQ(whole.currentPosition(), QPointF(72, 37));
  EXPECT_NEAR(successTickPath(100, 0.5).length(), whole.length() / 2, 1e-6);
  EXPECT_EQ(successTickPath(100, 0).length(), 0);
}

class SuccessMomentTest : public ::testing::Test {
 protected:
  PyloMotion motion{nullptr};
  PyloHaptics haptics{nullptr};
  static void finish(SuccessMomentState& moment) {
    moment.timeline().setCurrentTime(moment.timeline().duration());
  }
};

TEST_F(SuccessMomentTest, APlayedMomentSettlesOnceAtItsEnd) {
  SuccessMomentState moment;
  moment.motion = &motion;
  moment.haptics = &haptics;
  moment.setLabel(QStringLiteral("All set"));
  QSignalSpy settled(&moment, &SuccessMomentState::settledNow);
  moment.setDone(true);
  EXPECT_EQ(moment.announced(), QStringLiteral("All set"));
  EXPECT_EQ(moment.timeline().duration(), 800);
  EXPECT_EQ(moment.value(), 0);
  finish(moment);
  EXPECT_EQ(moment.value(), 1);
  EXPECT_EQ(settled.count(), 1);
  EXPECT_TRUE(moment.settled());
}

TEST_F(SuccessMomentTest, UnderReducedMotionTheTickShowsDrawnAtOnceAndSettlesAfterTheHold) {
  motion.setPreferred(true);
  SuccessMomentState moment;
  moment.motion = &motion;
  moment.haptics = &haptics;
  QSignalSpy settled(&moment, &SuccessMomentState::settledNow);
  moment.setDone(true);
  EXPECT_DOUBLE_EQ(moment.value(), SuccessMomentState::drawShare);
  EXPECT_DOUBLE_EQ(moment.tick(), 1);
  EXPECT_DOUBLE_EQ(moment.fade(), 1);
  EXPECT_EQ(moment.timeline().duration(), 380);
  finish(moment);
  EXPECT_EQ(settled.count(), 1);
}

TEST_F(SuccessMomentTest, EndingMidPlayRetractsFromWhereItIsWithoutSettling) {
  SuccessMomentState moment;
  moment.motion = &motion;
  moment.haptics = &haptics;
  QSignalSpy settled(&moment, &SuccessMomentState::settledNow);
  moment.setDone(true);
  moment.timeline().setCurrentTime(400);
  const double reached = moment.value();
  ASSERT_GT(reached, 0.4);
  moment.setDone(false);
  EXPECT_EQ(moment.timeline().startValue().toDouble(), reached);
  EXPECT_EQ(moment.timeline().duration(), 160);
  finish(moment);
  EXPECT_EQ(moment.value(), 0);
  EXPECT_FALSE(moment.showing());
  EXPECT_EQ(settled.count(), 0);
}

TEST_F(SuccessMomentTest, MadeAlreadyDoneItRestsDrawnSilently) {
  SuccessMomentState moment;
  moment.motion = &motion;
  moment.haptics = &haptics;
  QSignalSpy settled(&moment, &SuccessMomentState::settledNow);
  auto& status = static_cast<QQmlParserStatus&>(moment);
  status.classBegin();
  moment.setLabel(QStringLiteral("Joined"));
  moment.setDone(true);
  status.componentComplete();
  EXPECT_EQ(moment.value(), 1);
  EXPECT_TRUE(moment.settled());
  EXPECT_TRUE(moment.announced().isEmpty());
  EXPECT_EQ(settled.count(), 0);
}

TEST_F(SuccessMomentTest, MadeAlreadyDoneItPlaysAfterTheFirstFrameWhenAsked) {
  SuccessMomentState moment;
  moment.motion = &motion;
  moment.haptics = &haptics;
  auto& status = static_cast<QQmlParserStatus&>(moment);
  status.classBegin();
  moment.setLabel(QStringLiteral("Fixed"));
  moment.setPlayOnFirstShow(true);
  moment.setDone(true);
  status.componentComplete();
  EXPECT_EQ(moment.timeline().state(), QAbstractAnimation::Stopped);
  EXPECT_TRUE(test::spinUntil([&] { return moment.timeline().state() == QAbstractAnimation::Running; }));
  EXPECT_EQ(moment.announced(), QStringLiteral("Fixed"));
}

}  // namespace
}  // namespace pylo
