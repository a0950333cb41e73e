#include "state/audio/bridged_cast.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/async.h"

namespace pylo {
namespace {

TEST(BridgedCast, WithoutABridgeToADeviceNothingEverConnects) {
  BridgedCast cast(std::make_unique<NoCastBridge>());
  QSignalSpy told(&cast, &CastController::changed);
  QSignalSpy positions(&cast, &CastController::positionReported);
  test::await(cast.start());
  test::await(cast.start());
  EXPECT_FALSE(cast.available());
  EXPECT_EQ(cast.link(), CastLink::idle);
  EXPECT_FALSE(cast.trackId().has_value());
  EXPECT_FALSE(cast.playing());
  EXPECT_FALSE(cast.buffering());
  test::await(cast.open(nullptr, CastOpen{false, true, 5000}));
  EXPECT_TRUE(test::await(cast.play()).has_value());
  EXPECT_TRUE(test::await(cast.seek(1000)).has_value());
  EXPECT_TRUE(test::await(cast.setVolume(0.3)).has_value());
  EXPECT_TRUE(test::await(cast.stop()).has_value());
  EXPECT_EQ(cast.link(), CastLink::idle);
  EXPECT_EQ(told.count(), 0) << "nothing changed";
  EXPECT_EQ(positions.count(), 0);
  test::await(cast.setSpeed(3.0));
  EXPECT_DOUBLE_EQ(cast.requestedSpeed(), 3.0) << "kept even when nothing is connected";
}

// A bridge that finds casting available tells listeners once.
class AvailableBridge : public CastBridge {
 public:
  QCoro::Task<bool> init() override { co_return true; }
};

TEST(BridgedCast, ABridgeThatSaysAvailableIsToldOnce) {
  BridgedCast cast(std::make_unique<AvailableBridge>());
  QSignalSpy told(&cast, &CastController::changed);
  test::await(cast.start());
  EXPECT_TRUE(cast.available());
  EXPECT_EQ(told.count(), 1);
}

}  // namespace
}  // namespace pylo
