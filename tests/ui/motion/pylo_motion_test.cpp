#include "ui/motion/pylo_motion.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/motion/pylo_page_route.h"

namespace pylo {
namespace {

struct Durations {
  int base, fast, gradual, ambient, stagger;
  bool operator==(const Durations&) const = default;
};

Durations of(const PyloMotion& m) { return {m.base(), m.fast(), m.gradual(), m.ambient(), m.stagger()}; }

TEST(PyloMotion, DurationsCollapseWhenEitherFlagIsOn) {
  PyloMotion motion{nullptr};
  EXPECT_EQ(of(motion), (Durations{260, 160, 700, 2400, 40}));
  motion.setPreferred(true);
  EXPECT_EQ(of(motion), (Durations{1, 1, 1, 1, 0}));
  motion.setPreferred(false);
  motion.setSystem(true);
  EXPECT_EQ(of(motion), (Durations{1, 1, 1, 1, 0}));
}

TEST(PyloMotion, SignalsOnlyWhenTheEffectiveValueMoves) {
  PyloMotion motion{nullptr};
  QSignalSpy changes(&motion, &PyloMotion::changed);
  motion.setSystem(true);
  EXPECT_EQ(changes.count(), 1);
  motion.setPreferred(true);   // already reduced by the system
  motion.setPreferred(false);  // still reduced by the system
  motion.setSystem(true);      // unchanged
  EXPECT_EQ(changes.count(), 1);
  motion.setSystem(false);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_FALSE(motion.reduced());
}

TEST(FollowsReducedMotion, AFollowerThatIsGoneIsNotCalled) {
  PyloMotion motion{nullptr};
  int calls = 0;
  auto owner = std::make_unique<QObject>();
  auto* follower = new FollowsReducedMotion(motion, owner.get());
  QObject::connect(follower, &FollowsReducedMotion::reducedMotionChanged, [&] { ++calls; });
  motion.setPreferred(true);
  EXPECT_EQ(calls, 1);
  owner.reset();
  motion.setPreferred(false);
  EXPECT_EQ(calls, 1);
}

TEST(PyloPageRoute, DesktopTransitionAndItsReducedForm) {
  PyloMotion motion{nullptr};
  PyloPageRoute route(motion, nullptr);
  QSignalSpy moved(&route, &PyloPageRoute::durationsChanged);
  EXPECT_EQ(route.transitionDuration(), 340);
  EXPECT_EQ(route.reverseTransitionDuration(), 260);
  EXPECT_DOUBLE_EQ(PyloPageRoute::rise(), 0.035);
  motion.setPreferred(true);
  EXPECT_EQ(route.transitionDuration(), 1);
  EXPECT_EQ(route.reverseTransitionDuration(), 1);
  EXPECT_EQ(moved.count(), 1);
}

TEST(PyloPageRoute, TheReverseCurveIsTheForwardCurveRunBackwards) {
  QEasingCurve forward(QEasingCurve::BezierSpline);
  QEasingCurve backward(QEasingCurve::BezierSpline);
  const auto f = PyloPageRoute::curve();
  const auto b = PyloPageRoute::reverseCurve();
  forward.addCubicBezierSegment({f[0], f[1]}, {f[2], f[3]}, {1, 1});
  backward.addCubicBezierSegment({b[0], b[1]}, {b[2], b[3]}, {1, 1});
  for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
    EXPECT_NEAR(backward.valueForProgress(t), 1.0 - forward.valueForProgress(1.0 - t), 1e-3) << t;
  }
}

}  // namespace
}  // namespace pylo
