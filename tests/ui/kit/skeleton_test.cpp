#include <QCoreApplication>
#include <QQmlParserStatus>
#include <gtest/gtest.h>

#include "ui/motion/pylo_motion.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/kit/skeleton.h"

namespace pylo {
namespace {

struct BandCase {
  double t;
  double left;
};

class SheenBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(SheenBandTest, TheBandRunsFromJustLeftToJustRightOfTheBox) {
  // A 200 px box: the band is 0.35 × 200 + 120 = 190 px wide.
  const SheenBand band = sheenBand(0, 200, GetParam().t);
  EXPECT_DOUBLE_EQ(band.width, 190);
  EXPECT_DOUBLE_EQ(band.left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheenBandTest,
                         ::testing::Values(BandCase{0, -190}, BandCase{0.5, 5}, BandCase{1, 200}));

TEST(SkeletonShapeTest, AShapeIsShadedByTheBandOfItsPlaceholder) {
  SkeletonSweep sweep;
  sweep.setSize(QSizeF(200, 50));
  sweep.setLow(QColor(10, 10, 10));
  sweep.setHigh(QColor(200, 200, 200));
  SkeletonShape shape;
  shape.setParentItem(&sweep);
  shape.setPosition(QPointF(100, 0));
  shape.setSize(QSizeF(50, 20));

  EXPECT_EQ(shape.colourAt(0), QColor(10, 10, 10)) << "between passes the shapes are flat";
  // At 0.75 the band starts at 102.5: its bright middle is at 197.5, 97.5 into the shape.
  sweep.setSweep(0.75);
  EXPECT_EQ(shape.colourAt(0), QColor(10, 10, 10)) << "left of the band the end colour holds";
  shape.setPosition(QPointF(150, 0));
  EXPECT_EQ(shape.colourAt(47.5), QColor(200, 200, 200));
}

TEST(ArrivalTest, ContentReadyAtOnceArrivesWithoutMotion) {
  ArrivalState arrival;
  EXPECT_FALSE(arrival.arrived());
  EXPECT_FALSE(arrival.arriving());
}

TEST(ArrivalTest, ContentAfterAPlaceholderArrivesInThatTurnOnly) {
  ArrivalState arrival;
  arrival.setLoading(true);
  EXPECT_TRUE(arrival.arrived());
  EXPECT_FALSE(arrival.arriving());
  arrival.setLoading(false);
  EXPECT_TRUE(arrival.arriving());
  EXPECT_TRUE(test::spinUntil([&] { return !arrival.arriving(); }));
  EXPECT_TRUE(arrival.arrived()) << "a placeholder was shown once: later content is built for motion";

  arrival.setLoading(true);
  arrival.setLoading(false);
  EXPECT_TRUE(arrival.arriving()) << "a reload after a placeholder arrives with motion again";
}

enum class Around { nothing, arrivingArrival, settledArrival };

struct RiseCase {
  const char* name;
  Around around;
  bool arrived;
  bool reduced;
  bool moving;
};

class RiseInTest : public ::testing::TestWithParam<RiseCase> {
 protected:
  PyloMotion motion{nullptr};
};

void make(RiseInState& part) {
  auto& status = static_cast<QQmlParserStatus&>(part);
  status.classBegin();
  status.componentComplete();
}

TEST_P(RiseInTest, APartDecidesOnceWhenMadeWhetherItMoves) {
  const RiseCase& c = GetParam();
  motion.setPreferred(c.reduced);
  ArrivalState arrival;
  arrival.setLoading(true);
  if (c.around == Around::arrivingArrival) arrival.setLoading(false);
  test::ManualTimers timers;
  RiseInState part;
  part.motion = &motion;
  part.setTimers(timers);
  part.setArrived(c.arrived);
  if (c.around != Around::nothing) part.setParentItem(&arrival);
  make(part);
  EXPECT_EQ(part.moving(), c.moving);
  EXPECT_EQ(part.started(), c.moving);
  EXPECT_EQ(timers.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RiseInTest,
    ::testing::Values(RiseCase{"OutsideAnyArrival", Around::nothing, true, false, true},
                      RiseCase{"InTheArrivalTurn", Around::arrivingArrival, true, false, true},
                      RiseCase{"BuiltAfterTheArrivalTurn", Around::settledArrival, true, false, false},
                      RiseCase{"ContentReadyAtOnce", Around::arrivingArrival, false, false, false},
                      RiseCase{"UnderReducedMotion", Around::arrivingArrival, true, true, false},
                      RiseCase{"OutsideUnderReducedMotion", Around::nothing, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RiseInDelayTest, LaterPartsStartAfterTheirStagger) {
  test::ManualTimers timers;
  PyloMotion motion{nullptr};
  std::vector<std::unique_ptr<RiseInState>> parts;
  for (int index = 0; index < 3; ++index) {
    auto part = std::make_unique<RiseInState>();
    part->motion = &motion;
    part->setTimers(timers);
    part->setDelay(motion.stagger() * index);
    make(*part);
    parts.push_back(std::move(part));
  }
  EXPECT_TRUE(parts[0]->started());
  EXPECT_FALSE(parts[1]->started());
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(40),
                                                                       std::chrono::milliseconds(80)}));
  while (timers.fireNext()) {
  }
  EXPECT_TRUE(parts[1]->started() && parts[2]->started());
}

TEST(RiseInDelayTest, APartGoneBeforeItsDelayCancelsIt) {
  test::ManualTimers timers;
  {
    RiseInState part;
    part.setTimers(timers);
    part.setDelay(80);
    make(part);
    EXPECT_EQ(timers.pending(), 1);
  }
  EXPECT_EQ(timers.pending(), 0);
}

TEST(RiseInTest, ThePartRisesTwelvePixelsIntoPlace) {
  EXPECT_DOUBLE_EQ(RiseInState::drop(0), 12);
  EXPECT_DOUBLE_EQ(RiseInState::drop(1), 0);
}

}  // namespace
}  // namespace pylo
