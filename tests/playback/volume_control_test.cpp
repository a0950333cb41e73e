#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class VolumeControlTest : public PlayerControllerTest {};

TEST_F(VolumeControlTest, MuteKeepsTheLastAudibleVolume) {
  auto controller = make();
  controller->setVolume(0.6);
  controller->toggleMute();
  EXPECT_EQ(controller->volume(), 0.0);
  EXPECT_EQ(handler.volumes.last(), 0.0);
  controller->toggleMute();
  EXPECT_EQ(controller->volume(), 0.6);
  EXPECT_DOUBLE_EQ(stateStore.volume(), 0.6);
  controller->setOutputGain(0.5);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 0.18);
  controller->setVolume(7.0);
  EXPECT_EQ(controller->volume(), 1.0);
}

TEST_F(VolumeControlTest, VolumeEntersSquaredAndADragIsNotSaved) {
  auto controller = make();
  controller->setVolume(0.5);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 0.25);
  controller->setVolume(0.8, false);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 0.64);
  EXPECT_DOUBLE_EQ(stateStore.volume(), 0.5);
}

TEST_F(VolumeControlTest, UnmutingASavedSilenceGivesFullVolume) {
  stateStore.saveVolume(0.0);
  auto controller = make();
  controller->toggleMute();
  EXPECT_EQ(controller->volume(), 1.0);
}

}  // namespace
}  // namespace pylo
