#include "playback/queue_edit_fixture.h"

namespace pylo {
namespace {

using namespace test;

class SongAdderTest : public QueueEditTest {};

struct NextCase {
  int at;
  int expected;
};

class PlayNextTest : public SongAdderTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(PlayNextTest, GoesRightAfterTheCurrentEntry) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 5), GetParam().at));
  test::await(controller->playNext(extra()));
  ASSERT_EQ(controller->queue().size(), 6);
  EXPECT_EQ(controller->queue().at(GetParam().expected)->ref, "99");
  EXPECT_EQ(handler.sources.size(), 6);
  EXPECT_EQ(controller->currentTrack()->ref, QString::number(GetParam().at));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayNextTest, ::testing::Values(NextCase{2, 3}, NextCase{4, 5}));

TEST_F(SongAdderTest, ShuffledPlayNextTakesTheNextSlotAndAddTheLast) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 4), 0));
  handler.shuffle = true;
  handler.order = {2, 0, 3, 1};
  handler.current = 0;
  test::await(controller->playNext(extra("local", 98)));
  handler.order = {2, 0, 4, 3, 1};
  test::await(controller->addToQueue(extra()));
  EXPECT_EQ(handler.placed, (QList<int>{3, -1}));
}

TEST_F(SongAdderTest, NetworkSongIsAddedPendingAndFilledWhenItComesNear) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  test::await(controller->addToQueue(extra("drive", 7)));
  ASSERT_EQ(controller->queue().size(), 4);
  EXPECT_TRUE(controller->model().entries()[3]->pending);
  EXPECT_TRUE(drive->calls.isEmpty());
  handler.moveTo(2, 0);
  ASSERT_TRUE(spinUntil([&] { return !controller->model().entries()[3]->pending; }));
  EXPECT_EQ(drive->calls, (QList<int>{7}));
}

TEST_F(SongAdderTest, AddingToAnEmptyQueuePlaysTheSong) {
  auto controller = make();
  test::await(controller->addToQueue(extra()));
  ASSERT_EQ(controller->queue().size(), 1);
  EXPECT_TRUE(handler.playing);
}

TEST_F(SongAdderTest, AddingToARestoredQueueStaysOutOfThePlayer) {
  auto controller = make();
  test::await(controller->restoreQueue(QueueSnapshot{songs("local", 3), 1, 5000, false}));
  test::await(controller->playNext(extra()));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "99", "2"}));
  EXPECT_EQ(controller->queueState().index, 1);
  EXPECT_TRUE(handler.sources.isEmpty());
  test::await(controller->reorder(2, 0));
  EXPECT_EQ(refs(*controller), (QStringList{"99", "0", "1", "2"}));
  EXPECT_EQ(controller->queueState().index, 2);
}

TEST_F(SongAdderTest, QuickAddsKeepTheirOrder) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 1), 0));
  drive->holding = false;
  QCoro::Task<> first = controller->addToQueue(extra("local", 50));
  QCoro::Task<> second = controller->addToQueue(extra("local", 51));
  test::await(std::move(second));
  test::await(std::move(first));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "50", "51"}));
}

TrackList extras(const QString& sourceId, QList<int> refs) {
  TrackList out;
  for (int ref : refs) {
    Track track;
    track.id = QString("%1:%2").arg(sourceId).arg(ref);
    track.sourceId = sourceId;
    track.ref = QString::number(ref);
    track.title = QString("Extra %1").arg(ref);
    track.durationMs = 180000;
    out.append(makeTrack(track));
  }
  return out;
}

TEST_F(SongAdderTest, ManySongsGoInAsOneQueueChangeInTheirOrder) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 2), 1));
  spinUntil([] { return false; }, 20);
  QSignalSpy changes(controller, &PlayerController::changed);
  const int settledBefore = handler.settled;
  test::await(controller->addAllToQueue(extras("local", {52, 50, 51})));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "52", "50", "51"}));
  EXPECT_EQ(handler.sources.size(), 5);
  EXPECT_EQ(changes.count(), 1) << "one change for the whole add";
  EXPECT_EQ(handler.settled - settledBefore, 1) << "one queue transaction";
  EXPECT_EQ(controller->currentTrack()->ref, "1") << "the playing song stays current";
}

TEST_F(SongAdderTest, ManySongsOnAnEmptyQueuePlayAsAQueue) {
  auto controller = make();
  test::await(controller->addAllToQueue(extras("local", {7, 3, 5})));
  EXPECT_EQ(refs(*controller), (QStringList{"7", "3", "5"}));
  EXPECT_EQ(controller->currentTrack()->ref, "7");
  EXPECT_TRUE(handler.playing);
}

TEST_F(SongAdderTest, ManySongsOnARestoredQueueStayOutOfThePlayer) {
  auto controller = make();
  test::await(controller->restoreQueue(QueueSnapshot{songs("local", 2), 1, 5000, false}));
  QSignalSpy changes(controller, &PlayerController::changed);
  test::await(controller->addAllToQueue(extras("local", {61, 60})));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "61", "60"}));
  EXPECT_EQ(controller->queueState().index, 1);
  EXPECT_TRUE(handler.sources.isEmpty());
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(SongAdderTest, ManySongsOfSlowSourcesGoInPendingButTheFirst) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 1), 0));
  TrackList mixed = extras("drive", {40, 41});
  mixed.append(extras("local", {42}));
  mixed.append(extras("drive", {43}));
  test::await(controller->addAllToQueue(mixed));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "40", "41", "42", "43"}));
  EXPECT_FALSE(controller->model().entries()[1]->pending);
  EXPECT_TRUE(controller->model().entries()[4]->pending);
  EXPECT_FALSE(drive->calls.contains(43)) << "a far song is asked for when it comes near";
}

TEST_F(SongAdderTest, ManySongsJoinTheEndOfAShuffledOrder) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 3), 0));
  handler.shuffle = true;
  handler.order = {2, 0, 1};
  handler.current = 0;
  handler.placed.clear();
  test::await(controller->addAllToQueue(extras("local", {70, 71})));
  EXPECT_EQ(handler.placed, (QList<int>{-1, -1}));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "1", "2", "70", "71"}));
}

TEST_F(SongAdderTest, ManySongsWaitForTheSingleAddsBeforeThem) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 1), 0));
  QCoro::Task<> single = controller->addToQueue(extra("local", 80));
  QCoro::Task<> many = controller->addAllToQueue(extras("local", {81, 82}));
  test::await(std::move(many));
  test::await(std::move(single));
  EXPECT_EQ(refs(*controller), (QStringList{"0", "80", "81", "82"}));
}

}  // namespace
}  // namespace pylo
