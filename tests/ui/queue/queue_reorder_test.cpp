#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ui/queue/queue_reorder.h"

namespace pylo {
namespace {

struct TargetCase {
  int from;
  qreal offset;
  int target;
};

class QueueDropTarget : public testing::TestWithParam<TargetCase> {};

// Rows of 60 px in a list of 6: a row passes a neighbour once it covered half of it.
TEST_P(QueueDropTarget, LandsWhereTheRowWasCarried) {
  EXPECT_EQ(queueDropTarget(GetParam().from, GetParam().offset, 60, 6), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Offsets, QueueDropTarget,
                         testing::Values(TargetCase{2, 0, 2}, TargetCase{2, 29, 2}, TargetCase{2, 30, 3},
                                         TargetCase{2, 125, 4}, TargetCase{2, -31, 1}, TargetCase{2, -1000, 0},
                                         TargetCase{2, 1000, 5}, TargetCase{0, -10, 0}));

class QueueReorderTest : public testing::Test {
 protected:
  void SetUp() override {
    reorder.rowCount = [this] { return count; };
    reorder.reorder = [this](int from, int to) { moves.append({from, to}); };
  }
  int count = 6;
  QList<std::pair<int, int>> moves;
  QueueReorder reorder;
};

TEST_F(QueueReorderTest, ADragDownReordersOnDropWhileTheRowsPassedMakeRoom) {
  QSignalSpy dragging(&reorder, &QueueReorder::draggingChanged);
  reorder.begin(1, 60, 60);
  EXPECT_TRUE(reorder.dragging());
  reorder.dragTo(130);
  EXPECT_EQ(reorder.target(), 3);
  EXPECT_EQ(reorder.carriedY(), 190);
  EXPECT_EQ(reorder.shiftOf(0), 0);
  EXPECT_EQ(reorder.shiftOf(2), -1);
  EXPECT_EQ(reorder.shiftOf(3), -1);
  EXPECT_EQ(reorder.shiftOf(4), 0);
  EXPECT_TRUE(moves.isEmpty()) << "nothing moves before the drop";
  reorder.drop();
  EXPECT_EQ(moves, (QList<std::pair<int, int>>{{1, 3}}));
  EXPECT_FALSE(reorder.dragging());
  EXPECT_EQ(dragging.count(), 2);
}

TEST_F(QueueReorderTest, ADragUpShiftsTheRowsAboveDown) {
  reorder.begin(4, 240, 60);
  reorder.dragTo(-200);
  EXPECT_EQ(reorder.target(), 1);
  EXPECT_EQ(reorder.shiftOf(1), 1);
  EXPECT_EQ(reorder.shiftOf(3), 1);
  EXPECT_EQ(reorder.shiftOf(5), 0);
  reorder.drop();
  EXPECT_EQ(moves, (QList<std::pair<int, int>>{{4, 1}}));
}

TEST_F(QueueReorderTest, TheCarriedRowStaysWithinTheList) {
  reorder.begin(1, 60, 60);
  reorder.dragTo(-500);
  EXPECT_EQ(reorder.carriedY(), 0);
  reorder.dragTo(5000);
  EXPECT_EQ(reorder.carriedY(), 300);
  EXPECT_EQ(reorder.target(), 5);
}

TEST_F(QueueReorderTest, ADropInPlaceOrACancelMovesNothing) {
  reorder.begin(2, 120, 60);
  reorder.dragTo(20);
  reorder.drop();
  reorder.begin(2, 120, 60);
  reorder.dragTo(200);
  reorder.cancel();
  EXPECT_FALSE(reorder.dragging());
  EXPECT_EQ(reorder.shiftOf(3), 0);
  EXPECT_TRUE(moves.isEmpty());
}

TEST_F(QueueReorderTest, AQueueThatShrankUnderTheDragKeepsTheTargetInside) {
  reorder.begin(5, 300, 60);
  count = 3;
  reorder.dragTo(0);
  EXPECT_EQ(reorder.from(), 2);
  EXPECT_EQ(reorder.target(), 2);
  count = 0;
  reorder.dragTo(0);
  EXPECT_FALSE(reorder.dragging());
}

TEST_F(QueueReorderTest, KeyboardMovesStepOneRowAndStopAtTheEnds) {
  EXPECT_EQ(reorder.moveUp(3), 2);
  EXPECT_EQ(reorder.moveDown(3), 4);
  EXPECT_EQ(reorder.moveUp(0), -1);
  EXPECT_EQ(reorder.moveDown(5), -1);
  EXPECT_EQ(reorder.moveDown(9), -1);
  EXPECT_EQ(moves, (QList<std::pair<int, int>>{{3, 2}, {3, 4}}));
}

TEST_F(QueueReorderTest, APickUpOutsideTheRowsIsIgnored) {
  reorder.begin(6, 0, 60);
  EXPECT_FALSE(reorder.dragging());
  reorder.drop();
  EXPECT_TRUE(moves.isEmpty());
}

}  // namespace
}  // namespace pylo
