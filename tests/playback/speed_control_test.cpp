#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class SpeedControlTest : public PlayerControllerTest {};

struct SpeedCase {
  double stored;
  double expected;
};

class StoredSpeedTest : public SpeedControlTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(StoredSpeedTest, StoredSpeedIsClamped) {
  auto controller = make(GetParam().stored);
  EXPECT_EQ(controller->effectiveSpeed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSpeedTest,
                         ::testing::Values(SpeedCase{1.5, 1.5}, SpeedCase{0.0, 0.25}, SpeedCase{-3, 0.25},
                                           SpeedCase{9.0, 4.0}, SpeedCase{std::nan(""), 1.0}));

TEST_F(SpeedControlTest, UserSpeedIsPushedAndSavedAfterTheDelay) {
  auto controller = make();
  test::await(controller->setSpeed(1.25));
  test::await(controller->setSpeed(1.5));
  EXPECT_EQ(handler.speeds, (QList<double>{1.25, 1.5}));
  EXPECT_TRUE(savedSpeeds.isEmpty());
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), SpeedControl::speedSaveDelay);
  timers.fireNext();
  EXPECT_EQ(savedSpeeds, (QList<double>{1.5}));
}

TEST_F(SpeedControlTest, NewestSpeedHoldIsInForce) {
  auto controller = make();
  int a = 0;
  int b = 0;
  controller->holdSpeed(&a, 2.0);
  controller->holdSpeed(&b, 3.0);
  EXPECT_EQ(controller->effectiveSpeed(), 3.0);
  controller->holdSpeed(&a, 2.5);
  EXPECT_EQ(controller->effectiveSpeed(), 3.0);
  controller->releaseHoldSpeed(&b);
  EXPECT_EQ(controller->effectiveSpeed(), 2.5);
  controller->releaseHoldSpeed(&a);
  EXPECT_FALSE(controller->speedHeld());
  EXPECT_EQ(controller->effectiveSpeed(), 1.0);
  ASSERT_TRUE(test::spinUntil([&] { return handler.speeds.size() >= 3; }));
  EXPECT_EQ(handler.speeds.last(), 1.0);
}

TEST_F(SpeedControlTest, ShowSpeedsKeepTheUsersSpeedForTheNextSong) {
  auto controller = make(1.1);
  TrackList list = songs("local", 3);
  controller->podcastSpeedFor = [](const Track& track) { return track.ref == "0" ? 1.2 : track.ref == "1" ? 1.4 : 0.0; };
  QList<double> showSaves;
  controller->savePodcastSpeed = [&](const Track& track, double speed) {
    if (track.ref == "2") return false;
    showSaves.append(speed);
    return true;
  };
  test::await(controller->playFromTracks(list, 0));
  ASSERT_TRUE(spinUntil([&] { return controller->effectiveSpeed() == 1.2; }));
  test::await(controller->setSpeed(1.5));
  while (timers.fireNext()) {
  }
  EXPECT_EQ(showSaves, (QList<double>{1.5}));
  EXPECT_TRUE(savedSpeeds.isEmpty());
  handler.moveTo(1, 0);
  ASSERT_TRUE(spinUntil([&] { return controller->effectiveSpeed() == 1.4; }));
  handler.moveTo(2, 0);
  ASSERT_TRUE(spinUntil([&] { return controller->effectiveSpeed() == 1.1; }));
}

}  // namespace
}  // namespace pylo
