#include "playback/queue_edit_fixture.h"

namespace pylo {
namespace {

using namespace test;

TEST_F(QueueEditTest, RemovingTheOnlyEntryClearsAndUndoRestoresIt) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 1), 0));
  handler.position = 42000;
  bool replayed = false;
  controller->playRestored = [&]() -> QCoro::Task<> {
    replayed = true;
    co_return;
  };
  const std::optional<QueueSnapshot> snapshot = controller->snapshotQueue();
  ASSERT_TRUE(snapshot.has_value());
  const std::optional<RemovedRow> row = test::await(controller->removeAt(0));
  EXPECT_FALSE(row.has_value());
  EXPECT_FALSE(controller->hasQueue());
  EXPECT_TRUE(handler.sources.isEmpty());
  EXPECT_FALSE(stateStore.load().has_value());
  test::await(controller->restoreQueue(*snapshot));
  ASSERT_EQ(controller->queue().size(), 1);
  EXPECT_EQ(controller->position(), 42000);
  EXPECT_TRUE(replayed);
}

TEST_F(QueueEditTest, RemovingThePlayingSongAndUndoReturnsToIt) {
  auto controller = make();
  QList<bool> ends;
  controller->noteTrackEnd = [&](bool completed, const std::optional<QString>&, bool) { ends.append(completed); };
  test::await(controller->playFromTracks(songs("local", 4), 1));
  handler.position = 30000;
  const std::optional<RemovedRow> row = test::await(controller->removeAt(1));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->index, 1);
  EXPECT_EQ(row->positionMs, 30000);
  EXPECT_EQ(row->currentAfter, "local:2");
  emit handler.autoAdvanced(1);
  EXPECT_TRUE(ends.isEmpty());
  EXPECT_EQ(controller->currentTrack()->ref, "2");
  EXPECT_TRUE(handler.playing);
  test::await(controller->putBack(*row));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(handler.position, 30000);
}

TEST_F(QueueEditTest, UndoThatTakesOverPlaybackEndsTheFadeIn) {
  auto controller = make();
  controller->crossfadeSeconds = [] { return 5; };
  handler.duration = 180000;
  test::await(controller->playFromTracks(songs("local", 4), 0));
  emit handler.autoAdvanced(0);
  handler.moveTo(1, 0);
  handler.position = 2000;
  emit handler.positionChanged();
  ASSERT_LT(controller->crossfadeLevel(), 1.0);
  const std::optional<RemovedRow> row = test::await(controller->removeAt(1));
  ASSERT_TRUE(row.has_value());
  emit handler.autoAdvanced(1);
  test::await(controller->putBack(*row));
  ASSERT_EQ(handler.current, 1);
  handler.position = 3000;
  emit handler.positionChanged();
  EXPECT_EQ(controller->crossfadeLevel(), 1.0);
}

TEST_F(QueueEditTest, UndoAfterSkippingAwayLeavesPlaybackAlone) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 4), 1));
  const std::optional<RemovedRow> row = test::await(controller->removeAt(1));
  ASSERT_TRUE(row.has_value());
  handler.moveTo(2, 0);
  test::await(controller->putBack(*row));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(controller->currentTrack()->ref, "3");
}

TEST_F(QueueEditTest, RemovalOfAChangedRowDoesNothing) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 5), 0));
  const TrackPtr other = controller->queue().at(2);
  EXPECT_FALSE(test::await(controller->removeAt(3, other)).has_value());
  EXPECT_EQ(controller->queue().size(), 5);
}

TEST_F(QueueEditTest, RemovingTheCurrentEntryStartsTheNextCopyOfTheSameSong) {
  auto controller = make();
  int listens = 0;
  controller->noteListen = [&](const QString&) { ++listens; };
  TrackList list = songs("local", 2);
  list.insert(1, list.first());
  test::await(controller->playFromTracks(list, 0));
  int songsNoted = 0;
  controller->noteSong = [&](const TrackPtr& track) { songsNoted += track ? 1 : 0; };
  test::await(controller->removeAt(0));
  EXPECT_EQ(songsNoted, 1);
}

TEST_F(QueueEditTest, ReorderPlacesTheEntryAtTheTargetIndex) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 6), 0));
  test::await(controller->reorder(1, 4));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "2", "3", "4", "1", "5"}));
  EXPECT_EQ(handler.sources.at(4).uri, QUrl("https://media.example/1"));
}

TEST_F(QueueEditTest, UndoOfAClearAfterANewListDoesNothing) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  const QueueSnapshot snapshot = *controller->snapshotQueue();
  test::await(controller->clearQueue());
  test::await(controller->playFromTracks(songs("local", 2), 0));
  test::await(controller->restoreQueue(snapshot));
  EXPECT_EQ(controller->queue().size(), 2);
}

TEST_F(QueueEditTest, RemoveByIdsTakesEveryCopy) {
  auto controller = make();
  TrackList list = songs("local", 3);
  list.append(list.first());
  test::await(controller->playFromTracks(list, 1));
  test::await(controller->removeTracksByIds({"local:0"}));
  EXPECT_EQ(refs(*controller), (QStringList{"1", "2"}));
}

TEST_F(QueueEditTest, NewerRecordsOfQueuedSongsTakeTheirPlaceInTheQueueAndTheMediaItems) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 0));
  Track renamed = *player->queue().at(1);
  renamed.title = "Renamed";
  QSignalSpy changes(player, &PlayerController::changed);
  player->refreshTracks({makeTrack(renamed), extra()});
  EXPECT_EQ(player->queue().at(1)->title, "Renamed");
  EXPECT_EQ(handler.items.at(1).title, "Renamed");
  EXPECT_EQ(player->queue().size(), 3) << "a song not queued stays out";
  EXPECT_EQ(changes.count(), 1);
  player->refreshTracks(player->queue());
  EXPECT_EQ(changes.count(), 1) << "the same records change nothing";
}

}  // namespace
}  // namespace pylo
