#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class TransportFadeTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    test::await(controller->playFromTracks(songs("local", 2), 0));
    while (timers.fireNext()) {
    }
    ASSERT_EQ(controller->transportLevel(), 1.0);
    handler.volumes.clear();
  }
  int fire(int ticks) {
    int fired = 0;
    while (fired < ticks && timers.fireNext()) ++fired;
    return fired;
  }
  PlayerController* controller;
};

TEST_F(TransportFadeTest, PauseFadesInTenStepsThenLandsAtFullLevel) {
  handler.pause();
  EXPECT_FALSE(controller->playing());
  EXPECT_TRUE(handler.playing);
  EXPECT_EQ(fire(20), 10);
  ASSERT_TRUE(spinUntil([&] { return !handler.playing; }));
  ASSERT_GE(handler.volumes.size(), 10);
  EXPECT_DOUBLE_EQ(handler.volumes.at(0), 0.81);
  EXPECT_DOUBLE_EQ(handler.volumes.at(9), 0.0);
  EXPECT_EQ(controller->transportLevel(), 1.0);
}

TEST_F(TransportFadeTest, PlayDuringTheFadeOutTurnsBackWithoutPausing) {
  handler.pause();
  fire(4);
  EXPECT_DOUBLE_EQ(controller->transportLevel(), 0.6);
  test::await(handler.resume());
  EXPECT_EQ(fire(20), 4);
  EXPECT_DOUBLE_EQ(controller->transportLevel(), 1.0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(handler.playing);
  EXPECT_TRUE(controller->playing());
}

TEST_F(TransportFadeTest, StartFromStoppedFadesInFromSilence) {
  handler.fadeOutForPause = nullptr;
  handler.pause();
  ASSERT_FALSE(handler.playing);
  handler.volumes.clear();
  test::await(handler.resume());
  ASSERT_FALSE(handler.volumes.isEmpty());
  EXPECT_EQ(handler.volumes.first(), 0.0);
  EXPECT_EQ(fire(20), 10);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 1.0);
}

}  // namespace
}  // namespace pylo
