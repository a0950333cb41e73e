#include <QSignalSpy>

#include "playback/queue_edit_fixture.h"
#include "ui/sleep/sleep_timer_state.h"

namespace pylo {
namespace {

using namespace test;

class SleepTimerStateTest : public QueueEditTest {
 protected:
  void SetUp() override {
    QueueEditTest::SetUp();
    registry.registerSource(radio);
  }
  std::shared_ptr<ScriptedSource> radio = std::make_shared<ScriptedSource>("radio");
};

TEST_F(SleepTimerStateTest, StartExtendAndCancelDriveThePlayersTimer) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 0));
  SleepTimerState state(*player);
  EXPECT_FALSE(state.active());
  EXPECT_EQ(state.dialValue(), 30) << "the dial opens at 30 minutes";
  EXPECT_DOUBLE_EQ(state.dialFraction(), 0.25);

  state.startMinutes(15);
  EXPECT_EQ(player->sleepRemainSec(), 15 * 60);
  EXPECT_TRUE(state.minuteTimer());
  EXPECT_EQ(state.timeLeftText(), "15:00");
  EXPECT_FALSE(state.dialInteractive());
  EXPECT_EQ(state.dialCaption(), "Pauses in");

  QSignalSpy ticks(&state, &SleepTimerState::timerChanged);
  for (int fired = 0; fired < 20 && ticks.isEmpty(); ++fired) ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(state.timeLeftText(), "14:59");
  EXPECT_EQ(ticks.count(), 1);
  EXPECT_EQ(state.dialValue(), 15) << "14:59 left reads as 15 minutes";

  // A longer timer replaces the running one.
  state.startMinutes(60);
  EXPECT_EQ(player->sleepRemainSec(), 60 * 60);

  state.cancel();
  EXPECT_FALSE(player->sleepActive());
  EXPECT_FALSE(state.active());
  EXPECT_EQ(state.dialValue(), 30) << "the picked minutes are as they were";
}

TEST_F(SleepTimerStateTest, ASongCountReplacesTheMinuteTimer) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 0));
  SleepTimerState state(*player);
  state.startMinutes(30);
  EXPECT_TRUE(state.startTracks(2));
  EXPECT_EQ(player->sleepTracksLeft(), 2);
  EXPECT_FALSE(player->sleepRemainSec().has_value());
  EXPECT_TRUE(state.trackTimer());
  EXPECT_EQ(state.trackCardText(), "Pausing after 2 more tracks");
  EXPECT_EQ(state.dialValue(), 0);
  EXPECT_FALSE(state.dialKnob());
  EXPECT_EQ(state.dialCentre(), "2");
  EXPECT_EQ(state.dialCaption(), "Tracks left");
  EXPECT_TRUE(state.startTracks(1));
  EXPECT_EQ(state.trackCardText(), "Pausing at end of this track");
  EXPECT_EQ(state.dialCaption(), "Track left");
}

TEST_F(SleepTimerStateTest, AStationRefusesTheSongCountAndKeepsTheMinutes) {
  auto player = make();
  test::await(player->playFromTracks(songs("radio", 1), 0));
  SleepTimerState state(*player);
  EXPECT_TRUE(state.stationCurrent());
  EXPECT_FALSE(state.startTracks(2));
  EXPECT_FALSE(player->sleepActive()) << "a count that could never run out is not started";
  EXPECT_FALSE(state.stationRefusal().isEmpty());
  state.startMinutes(45);
  EXPECT_EQ(player->sleepRemainSec(), 45 * 60);
}

TEST_F(SleepTimerStateTest, TheDialTurnsOnlyWhileNoTimerRuns) {
  auto player = make();
  SleepTimerState state(*player);
  state.turnTo(216, 108);
  EXPECT_EQ(state.pickedMinutes(), 30);
  state.turnTo(108, 216);
  EXPECT_EQ(state.pickedMinutes(), 60);
  EXPECT_EQ(state.dialCentre(), "60");
  state.stepDial(-1);
  EXPECT_EQ(state.pickedMinutes(), 59);
  state.stepDial(100);
  EXPECT_EQ(state.pickedMinutes(), 120) << "the dial stops at 120 minutes";
  state.stepDial(-200);
  EXPECT_EQ(state.pickedMinutes(), 1);
  state.stepDial(59);
  state.startMinutes(state.pickedMinutes());
  EXPECT_EQ(player->sleepRemainSec(), 60 * 60);
  state.turnTo(0, 108);
  EXPECT_EQ(state.pickedMinutes(), 60);
}

TEST_F(SleepTimerStateTest, TheStepperTextsAndOptionLabels) {
  auto player = make();
  SleepTimerState state(*player);
  EXPECT_EQ(state.customMinutesText(), "120 minutes");
  EXPECT_EQ(state.customSongsText(), "25 tracks");
  state.lessMinutes();
  state.moreSongs();
  EXPECT_EQ(state.customMinutes(), 105);
  EXPECT_EQ(state.customSongs(), 30);
  EXPECT_EQ(state.tracksLabel(1), "This track");
  EXPECT_EQ(state.tracksLabel(3), "3 tracks");
  EXPECT_EQ(state.presetTracksLabel(1), "This");
  EXPECT_EQ(state.trackUnit(1), "track");
  EXPECT_EQ(state.trackUnit(5), "tracks");
  EXPECT_EQ(state.minutesLabel(15), "15 minutes");
}

}  // namespace
}  // namespace pylo
