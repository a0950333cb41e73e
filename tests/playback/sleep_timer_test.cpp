#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class SleepTimerTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    controller->startMsFor = [this](const Track&, bool) { return startMs; };
    controller->noteSong = [this](const TrackPtr& track) { started.append(track->id); };
    test::await(controller->playFromTracks(songs("local", 3), 0));
    drainTimers();
    ASSERT_TRUE(handler.playing);
    ASSERT_EQ(timers.pending(), 0);
    started.clear();
  }
  void drainTimers() {
    for (int i = 0; i < 100 && timers.fireNext(); ++i) {
    }
  }
  // One tick of the minute timer, the only timer running while it counts.
  void sleepTick() {
    ASSERT_EQ(timers.pending(), 1);
    timers.fireNext();
  }
  // The player reaches the end of the song at `index` and moves on by itself.
  void songEndsAndAdvances(int index) {
    emit handler.autoAdvanced(index);
    handler.moveTo(index + 1, 0);
  }
  void lastSongEnds() {
    handler.completed = true;
    emit handler.processingCompleted();
  }
  bool stopSettled() {
    return spinUntil([&] { return controller->queueState().holds == 0 && !handler.playing; });
  }

  PlayerController* controller;
  qint64 startMs = 0;
  QStringList started;
};

TEST_F(SleepTimerTest, MinuteTimerCountsDownFadesOverTheLastThirtySecondsAndPauses) {
  controller->startSleepMinutes(1);
  EXPECT_EQ(controller->sleepRemainSec(), 60);
  EXPECT_TRUE(controller->sleepActive());
  std::optional<int> firstBelowFull;
  for (int tick = 1; tick <= 59; ++tick) {
    sleepTick();
    ASSERT_EQ(controller->sleepRemainSec(), 60 - tick);
    if (!firstBelowFull && controller->sleepFade() < 1.0) firstBelowFull = tick;
  }
  EXPECT_EQ(firstBelowFull, 32);
  EXPECT_DOUBLE_EQ(controller->sleepFade(), 2.0 / 30.0);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 2.0 / 30.0);
  EXPECT_TRUE(handler.playing);

  sleepTick();
  drainTimers();
  ASSERT_TRUE(spinUntil([&] { return !handler.playing && controller->sleepFade() == 1.0; }));
  EXPECT_FALSE(controller->sleepRemainSec().has_value());
  EXPECT_FALSE(controller->sleepActive());
  EXPECT_DOUBLE_EQ(controller->playerVolume(), 1.0);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 1.0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(SleepTimerTest, ZeroMinutesPausesAtTheFirstTick) {
  controller->startSleepMinutes(0);
  EXPECT_EQ(controller->sleepRemainSec(), 0);
  sleepTick();
  drainTimers();
  ASSERT_TRUE(spinUntil([&] { return !handler.playing; }));
  EXPECT_FALSE(controller->sleepActive());
}

TEST_F(SleepTimerTest, SongCountDuringTheFadeRestoresFullVolumeAtOnce) {
  controller->startSleepMinutes(1);
  for (int tick = 1; tick <= 40; ++tick) sleepTick();
  ASSERT_DOUBLE_EQ(controller->sleepFade(), 21.0 / 30.0);
  controller->startSleepTracks(3);
  EXPECT_DOUBLE_EQ(controller->sleepFade(), 1.0);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 1.0);
  EXPECT_FALSE(controller->sleepRemainSec().has_value());
  EXPECT_EQ(controller->sleepTracksLeft(), 3);
  EXPECT_EQ(timers.pending(), 0) << "the minute timer ended";
}

TEST_F(SleepTimerTest, CancelEndsEitherKind) {
  controller->startSleepMinutes(5);
  controller->cancelSleep();
  EXPECT_FALSE(controller->sleepActive());
  EXPECT_EQ(timers.pending(), 0);
  controller->startSleepTracks(2);
  controller->cancelSleep();
  EXPECT_FALSE(controller->sleepActive());
  EXPECT_FALSE(controller->noteSleepTrack());
}

enum class LastEnd { advances, endsTheQueue };

struct CountCase {
  const char* name;
  int count;
  qint64 startMark;
  LastEnd lastEnd;
};

class SleepSongCountTest : public SleepTimerTest, public ::testing::WithParamInterface<CountCase> {};

// The last counted song always ends paused at its own start: after a natural advance the player
// is moved back to it; at the end of the queue it is still the current song.
TEST_P(SleepSongCountTest, StandsPausedAtTheStartOfTheLastCountedSong) {
  const CountCase& c = GetParam();
  startMs = c.startMark;
  const int last = c.count - 1;
  controller->startSleepTracks(c.count);
  for (int i = 0; i < last; ++i) songEndsAndAdvances(i);
  ASSERT_EQ(controller->sleepTracksLeft(), 1);
  ASSERT_TRUE(spinUntil([&] { return started.size() == last; }));
  started.clear();
  if (c.lastEnd == LastEnd::advances) {
    songEndsAndAdvances(last);
  } else {
    lastSongEnds();
  }
  ASSERT_TRUE(stopSettled());
  EXPECT_EQ(handler.current, last);
  EXPECT_EQ(handler.position, c.startMark);
  EXPECT_FALSE(controller->sleepActive());
  EXPECT_EQ(controller->currentTrack()->id, QString("local:%1").arg(last));
  ASSERT_TRUE(spinUntil([&] { return !started.isEmpty(); }));
  EXPECT_EQ(started, QStringList{QString("local:%1").arg(last)}) << "counts as started, not as the next song";
}

INSTANTIATE_TEST_SUITE_P(Cases, SleepSongCountTest,
                         ::testing::Values(CountCase{"afterAdvance", 2, 0, LastEnd::advances},
                                           CountCase{"afterAdvanceWithStartMark", 2, 20000, LastEnd::advances},
                                           CountCase{"atTheEndOfTheQueue", 3, 20000, LastEnd::endsTheQueue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SleepTimerTest, TwoSongsPlayToTheirEndsThenThePlayerStepsBackToTheSecond) {
  controller->startSleepTracks(2);
  songEndsAndAdvances(0);
  EXPECT_EQ(controller->sleepTracksLeft(), 1);
  EXPECT_TRUE(handler.playing) << "the second song plays on";
  songEndsAndAdvances(1);
  ASSERT_TRUE(stopSettled());
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(handler.position, 0);
  EXPECT_FALSE(controller->sleepActive());
}

TEST_F(SleepTimerTest, StopThatDoesNotSettleReleasesTheQueueButLeavesTheSongUnstarted) {
  controller->startSleepTracks(1);
  handler.holdCalls = true;
  started.clear();
  songEndsAndAdvances(0);
  ASSERT_TRUE(spinUntil([&] { return !handler.waiting.empty(); })) << "the seek back waits";
  EXPECT_EQ(controller->queueState().holds, 1);
  ASSERT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), std::chrono::milliseconds(5000));
  timers.fireNext();
  ASSERT_TRUE(spinUntil([&] { return controller->queueState().holds == 0; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(started.isEmpty());
  handler.holdCalls = false;
  while (!handler.waiting.empty()) handler.releaseCall();
}

TEST_F(SleepTimerTest, ANewListStartedDuringTheStopKeepsTheControllerAsItIs) {
  controller->startSleepTracks(1);
  handler.holdCalls = true;
  songEndsAndAdvances(0);
  ASSERT_TRUE(spinUntil([&] { return !handler.waiting.empty(); }));
  SessionTicket newer = controller->model().beginSession(true);
  handler.holdCalls = false;
  while (!handler.waiting.empty()) handler.releaseCall();
  ASSERT_TRUE(spinUntil([&] { return controller->queueState().holds == 0; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(started.isEmpty()) << "the newer list owns the start of its songs";
  controller->model().endInstall(newer);
}

}  // namespace
}  // namespace pylo
