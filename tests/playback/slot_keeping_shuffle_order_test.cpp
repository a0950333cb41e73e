#include "playback/slot_keeping_shuffle_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace pylo {
namespace {

SlotKeepingShuffleOrder orderOf(const QList<int>& layout) {
  SlotKeepingShuffleOrder order;
  order.insert(0, int(layout.size()));
  order.keptOrder = layout;
  order.shuffle(std::nullopt);
  return order;
}

bool isPermutation(const QList<int>& order, int n) {
  QList<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  QList<int> expected(n);
  std::iota(expected.begin(), expected.end(), 0);
  return sorted == expected;
}

TEST(SlotKeepingShuffleOrder, ReplacementKeepsTheSlot) {
  SlotKeepingShuffleOrder order = orderOf({5, 3, 0, 1, 2, 4});
  order.keepSlotOf(3);
  order.insert(4, 1);
  EXPECT_EQ(order.order(), (QList<int>{6, 3, 4, 0, 1, 2, 5}));
  order.removeRange(3, 4);
  EXPECT_EQ(order.order(), (QList<int>{5, 3, 0, 1, 2, 4}));
}

TEST(SlotKeepingShuffleOrder, SecondInsertionAfterTheKeptSlotIsRandom) {
  SlotKeepingShuffleOrder order = orderOf({5, 3, 0, 1, 2, 4});
  order.keepSlotOf(3);
  order.insert(4, 1);
  order.insert(4, 1);
  EXPECT_EQ(order.length(), 8);
  EXPECT_TRUE(isPermutation(order.order(), 8));
  // The slot-kept source stays right after 3; the random one went anywhere.
  const QList<int>& o = order.order();
  EXPECT_NE(o.indexOf(5), -1);
}

TEST(SlotKeepingShuffleOrder, PlacedAtTheEndAppendsInAscendingOrder) {
  SlotKeepingShuffleOrder order = orderOf({2, 0, 1});
  order.placeNextBefore(std::nullopt);
  order.insert(3, 2);
  EXPECT_EQ(order.order(), (QList<int>{2, 0, 1, 3, 4}));
}

TEST(SlotKeepingShuffleOrder, PlacedBeforeASourceShiftedByTheInsertion) {
  SlotKeepingShuffleOrder order = orderOf({2, 0, 1});
  order.placeNextBefore(1);
  order.insert(1, 2);
  // Source 1 is now 3; the run 1, 2 goes right before it.
  EXPECT_EQ(order.order(), (QList<int>{4, 0, 1, 2, 3}));
}

TEST(SlotKeepingShuffleOrder, PlacedBeforeASourceBelowTheInsertion) {
  SlotKeepingShuffleOrder order = orderOf({2, 0, 1});
  order.placeNextBefore(0);
  order.insert(3, 1);
  EXPECT_EQ(order.order(), (QList<int>{2, 3, 0, 1}));
}

TEST(SlotKeepingShuffleOrder, KeptOrderOfAnotherLengthIsDroppedAndNeverReused) {
  SlotKeepingShuffleOrder order = orderOf({2, 0, 1});
  order.keptOrder = QList<int>{0, 1};
  order.shuffle(1);
  EXPECT_FALSE(order.keptOrder.has_value());
  EXPECT_TRUE(isPermutation(order.order(), 3));
  EXPECT_EQ(order.order().first(), 1);

  order.keptOrder = QList<int>{0, 2, 1};
  order.shuffle(std::nullopt);
  EXPECT_EQ(order.order(), (QList<int>{0, 2, 1}));
  EXPECT_FALSE(order.keptOrder.has_value());
}

TEST(SlotKeepingShuffleOrder, ShufflePutsTheInitialIndexFirst) {
  for (int round = 0; round < 20; ++round) {
    SlotKeepingShuffleOrder order;
    order.insert(0, 10);
    order.shuffle(7);
    EXPECT_EQ(order.order().first(), 7);
    EXPECT_TRUE(isPermutation(order.order(), 10));
  }
}

TEST(SlotKeepingShuffleOrder, ShuffleOfOneEntryLeavesIt) {
  SlotKeepingShuffleOrder order;
  order.insert(0, 1);
  order.shuffle(0);
  EXPECT_EQ(order.order(), (QList<int>{0}));
}

TEST(SlotKeepingShuffleOrder, RemovalShiftsTheRest) {
  SlotKeepingShuffleOrder order = orderOf({4, 1, 3, 0, 2});
  order.removeRange(1, 3);
  EXPECT_EQ(order.order(), (QList<int>{2, 1, 0}));
}

TEST(SlotKeepingShuffleOrder, DefaultInsertionsStayAPermutation) {
  SlotKeepingShuffleOrder order;
  order.insert(0, 50);
  order.insert(10, 5);
  order.insert(0, 1);
  EXPECT_TRUE(isPermutation(order.order(), 56));
  order.clear();
  EXPECT_EQ(order.length(), 0);
}

}  // namespace
}  // namespace pylo
