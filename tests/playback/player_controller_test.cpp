#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

TEST_F(PlayerControllerTest, LocalListResolvesEverySongAndStartsAtTheTap) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 200), 150));
  EXPECT_EQ(local->calls.size(), 200);
  EXPECT_TRUE(drive->calls.isEmpty());
  EXPECT_EQ(controller->model().entries().size(), 200);
  EXPECT_EQ(handler.sources.size(), 200);
  EXPECT_EQ(controller->currentIndex(), 150);
  EXPECT_FALSE(controller->currentEntry()->pending);
  EXPECT_FALSE(controller->currentEntry()->filledAt.has_value());
  EXPECT_TRUE(handler.playing);
  EXPECT_EQ(controller->model().userSessions(), 0);
}

TEST_F(PlayerControllerTest, NetworkListFetchesTheTapAndTheNextTwo) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 50), 10));
  EXPECT_EQ(drive->calls, (QList<int>{10, 11, 12}));
  ASSERT_EQ(controller->model().entries().size(), 50);
  EXPECT_EQ(controller->currentIndex(), 10);
  const QList<int> flags = pendingFlags(*controller);
  EXPECT_EQ(flags.count(0), 3);
  EXPECT_FALSE(flags[10] || flags[11] || flags[12]);
  EXPECT_TRUE(controller->model().entries()[11]->filledAt.has_value());
  // Pending entries hold the placeholder clip.
  EXPECT_TRUE(handler.sources[0].uri.toLocalFile().endsWith("pylo_pending.wav"));
}

TEST_F(PlayerControllerTest, FailuresWidenTheBatchesToEight) {
  for (int i = 10; i <= 20; ++i) drive->failing.insert(i);
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 50), 10));
  QList<int> expected;
  for (int i = 10; i <= 28; ++i) expected.append(i);
  EXPECT_EQ(drive->calls, expected);
  const auto& entries = controller->model().entries();
  ASSERT_EQ(entries.size(), 39);
  EXPECT_EQ(controller->currentTrack()->ref, "21");
  for (const QueueEntryPtr& entry : entries) {
    const int ref = entry->track->ref.toInt();
    EXPECT_FALSE(ref >= 10 && ref <= 20);
    EXPECT_EQ(entry->pending, ref < 21 || ref > 28) << ref;
  }
}

TEST_F(PlayerControllerTest, WholeForwardPartFailingTriesTheSongsBefore) {
  for (int i = 10; i < 14; ++i) drive->failing.insert(i);
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 14), 10));
  EXPECT_EQ(drive->calls, (QList<int>{10, 11, 12, 13, 9, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(controller->currentTrack()->ref, "9");
}

TEST_F(PlayerControllerTest, ShuffledStartFetchesOnlyTheFirstSong) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 20), 5, true));
  // The install comes after one fetch; the look-ahead then fills the two songs ahead.
  ASSERT_EQ(drive->calls.size(), 3);
  EXPECT_EQ(drive->calls.first(), 5);
  EXPECT_TRUE(handler.shuffle);
  EXPECT_EQ(handler.reshuffles, 1);
}

TEST_F(PlayerControllerTest, NewestTapWins) {
  auto controller = make();
  drive->holding = true;
  QCoro::Task<> first = controller->playFromTracks(songs("drive", 5), 0);
  ASSERT_TRUE(test::spinUntil([&] { return drive->held.size() == 3; }));
  drive->holding = false;
  test::await(controller->playFromTracks(songs("local", 4), 2));
  for (Done& wait : drive->held) wait.complete({});
  test::await(std::move(first));
  ASSERT_EQ(controller->model().entries().size(), 4);
  EXPECT_EQ(controller->currentTrack()->sourceId, "local");
  EXPECT_EQ(handler.sources.size(), 4);
  EXPECT_EQ(controller->model().userSessions(), 0);
}

TEST_F(PlayerControllerTest, WithoutPlaceholderEverySongIsResolvedUpFront) {
  QFile blocker(dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  PendingAudio none(dir.filePath("blocked"));
  PlayerController controller(handler, registry, stateStore, SpeedStore{}, none, timers);
  drive->failing.insert(3);
  test::await(controller.playFromTracks(songs("drive", 20), 10));
  EXPECT_EQ(drive->calls.size(), 20);
  EXPECT_EQ(drive->calls.first(), 0);
  EXPECT_EQ(controller.model().entries().size(), 19);
  EXPECT_EQ(pendingFlags(controller).count(1), 0);
}

TEST_F(PlayerControllerTest, NothingPlayableKeepsTheOldQueue) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  for (int i = 0; i < 4; ++i) drive->failing.insert(i);
  QSignalSpy changes(controller, &PlayerController::changed);
  test::await(controller->playFromTracks(songs("drive", 4), 0));
  EXPECT_EQ(controller->model().entries().size(), 3);
  EXPECT_EQ(handler.sources.size(), 3);
  EXPECT_GE(changes.count(), 1);
}

TEST_F(PlayerControllerTest, FailedInstallLeavesModelAndPlayerOnTheSameEmptyList) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  handler.playing = false;
  handler.failNext = true;
  test::await(controller->playFromTracks(songs("local", 5), 1));
  EXPECT_TRUE(controller->model().entries().isEmpty());
  EXPECT_TRUE(handler.sources.isEmpty());
  EXPECT_FALSE(handler.playing);
}

TEST_F(PlayerControllerTest, PendingCurrentEntryShowsTheSongsLength) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 4, 240000), 0));
  handler.duration = 5000;
  handler.current = 3;
  ASSERT_TRUE(controller->currentEntry()->pending);
  EXPECT_EQ(controller->currentDuration(), 240000);
  handler.duration.reset();
  test::await(controller->playFromTracks(songs("local", 1, 0), 0));
  EXPECT_EQ(controller->currentDuration(), 0);
}

TEST_F(PlayerControllerTest, PlayOrderAheadWrapsOnlyWithRepeatAll) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 4), 2));
  handler.repeat = RepeatSetting::one;
  EXPECT_EQ(controller->playOrderAhead().size(), 2);
  handler.repeat = RepeatSetting::all;
  const TrackList all = controller->playOrderAhead();
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all.first()->ref, "2");
  EXPECT_EQ(all.last()->ref, "1");
}

struct SpeedCase {
  double stored;
  double expected;
};

class StoredSpeedTest : public PlayerControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(StoredSpeedTest, StoredSpeedIsClamped) {
  auto controller = make(GetParam().stored);
  EXPECT_EQ(controller->effectiveSpeed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSpeedTest,
                         ::testing::Values(SpeedCase{1.5, 1.5}, SpeedCase{0.0, 0.25}, SpeedCase{-3, 0.25},
                                           SpeedCase{9.0, 4.0}, SpeedCase{std::nan(""), 1.0}));

TEST_F(PlayerControllerTest, UserSpeedIsPushedAndSavedAfterTheDelay) {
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

TEST_F(PlayerControllerTest, NewestSpeedHoldIsInForce) {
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

TEST_F(PlayerControllerTest, MuteKeepsTheLastAudibleVolume) {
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

TEST_F(PlayerControllerTest, VolumeEntersSquaredAndADragIsNotSaved) {
  auto controller = make();
  controller->setVolume(0.5);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 0.25);
  controller->setVolume(0.8, false);
  EXPECT_DOUBLE_EQ(handler.volumes.last(), 0.64);
  EXPECT_DOUBLE_EQ(stateStore.volume(), 0.5);
}

TEST_F(PlayerControllerTest, UnmutingASavedSilenceGivesFullVolume) {
  stateStore.saveVolume(0.0);
  auto controller = make();
  controller->toggleMute();
  EXPECT_EQ(controller->volume(), 1.0);
}

TEST_F(PlayerControllerTest, ShowSpeedsKeepTheUsersSpeedForTheNextSong) {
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
