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

}  // namespace
}  // namespace pylo
