#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class ListPlayerTest : public PlayerControllerTest {};

TEST_F(ListPlayerTest, LocalListResolvesEverySongAndStartsAtTheTap) {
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

TEST_F(ListPlayerTest, NetworkListFetchesTheTapAndTheNextTwo) {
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

TEST_F(ListPlayerTest, FailuresWidenTheBatchesToEight) {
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

TEST_F(ListPlayerTest, WholeForwardPartFailingTriesTheSongsBefore) {
  for (int i = 10; i < 14; ++i) drive->failing.insert(i);
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 14), 10));
  EXPECT_EQ(drive->calls, (QList<int>{10, 11, 12, 13, 9, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(controller->currentTrack()->ref, "9");
}

TEST_F(ListPlayerTest, ShuffledStartFetchesOnlyTheFirstSong) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 20), 5, true));
  // The install comes after one fetch; the look-ahead then fills the two songs ahead.
  ASSERT_EQ(drive->calls.size(), 3);
  EXPECT_EQ(drive->calls.first(), 5);
  EXPECT_TRUE(handler.shuffle);
  EXPECT_EQ(handler.reshuffles, 1);
}

TEST_F(ListPlayerTest, NewestTapWins) {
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

TEST_F(ListPlayerTest, WithoutPlaceholderEverySongIsResolvedUpFront) {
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

TEST_F(ListPlayerTest, NothingPlayableKeepsTheOldQueue) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  for (int i = 0; i < 4; ++i) drive->failing.insert(i);
  QSignalSpy changes(controller, &PlayerController::changed);
  test::await(controller->playFromTracks(songs("drive", 4), 0));
  EXPECT_EQ(controller->model().entries().size(), 3);
  EXPECT_EQ(handler.sources.size(), 3);
  EXPECT_GE(changes.count(), 1);
}

TEST_F(ListPlayerTest, FailedInstallLeavesModelAndPlayerOnTheSameEmptyList) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  handler.playing = false;
  handler.failNext = true;
  test::await(controller->playFromTracks(songs("local", 5), 1));
  EXPECT_TRUE(controller->model().entries().isEmpty());
  EXPECT_TRUE(handler.sources.isEmpty());
  EXPECT_FALSE(handler.playing);
}

}  // namespace
}  // namespace pylo
