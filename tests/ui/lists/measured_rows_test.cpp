#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/lists/measured_rows.h"

namespace pylo {
namespace {

std::vector<RowDescriptor> songs(int count, int headerEvery = 0) {
  std::vector<RowDescriptor> rows;
  for (int i = 0; i < count; ++i) {
    const bool header = headerEvery > 0 && i % headerEvery == 0;
    rows.push_back({QStringLiteral("r%1").arg(i), header ? QStringLiteral("header") : QStringLiteral("song")});
  }
  return rows;
}

TEST(ExtentSumsTest, FindsRowsAndOffsetsOverVariedHeights) {
  ExtentSums sums({10, 20, 30, 40});
  EXPECT_DOUBLE_EQ(sums.total(), 100);
  EXPECT_DOUBLE_EQ(sums.offsetOf(0), 0);
  EXPECT_DOUBLE_EQ(sums.offsetOf(3), 60);
  EXPECT_EQ(sums.rowAt(0), 0);
  EXPECT_EQ(sums.rowAt(9.9), 0);
  EXPECT_EQ(sums.rowAt(10), 1);
  EXPECT_EQ(sums.rowAt(59), 2);
  EXPECT_EQ(sums.rowAt(1000), 3);
  sums.setExtent(1, 5);
  EXPECT_DOUBLE_EQ(sums.total(), 85);
  EXPECT_DOUBLE_EQ(sums.offsetOf(2), 15);
  EXPECT_EQ(sums.rowAt(15), 2);
}

TEST(ExtentSumsTest, AgreesWithALinearScanOnALongList) {
  std::vector<double> extents;
  for (int i = 0; i < 100000; ++i) extents.push_back(40 + (i * 7919) % 33);
  ExtentSums sums(extents);
  double offset = 0;
  for (int i = 0; i < 100000; i += 997) {
    double expected = 0;
    for (int j = 0; j < i; ++j) expected += extents[size_t(j)];
    offset = sums.offsetOf(i);
    ASSERT_NEAR(offset, expected, 1e-6);
    ASSERT_EQ(sums.rowAt(offset + 0.5), i);
  }
}

TEST(MeasuredHeightsTest, AnEmptyListHasExtentsAndAsksForNoMeasuring) {
  MeasuredHeights heights;
  QSignalSpy told(&heights, &MeasuredHeights::changed);
  auto list = heights.listOf({});
  EXPECT_TRUE(list->hasExtents());
  EXPECT_DOUBLE_EQ(list->total(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(told.count(), 0);
}

TEST(MeasuredHeightsTest, TheFirstBuildMeasuresThenTheNextHasExtents) {
  MeasuredHeights heights;
  QSignalSpy told(&heights, &MeasuredHeights::changed);
  auto first = heights.listOf(songs(10));
  EXPECT_FALSE(first->hasExtents());
  heights.learn(*first, 0, 56);
  ASSERT_TRUE(test::spinUntil([&] { return told.count() == 1; }));
  auto second = heights.listOf(songs(10));
  ASSERT_TRUE(second->hasExtents());
  EXPECT_DOUBLE_EQ(second->total(), 560);
}

TEST(MeasuredHeightsTest, AKindKeepsItsFirstFreshHeight) {
  MeasuredHeights heights;
  auto list = heights.listOf(songs(3));
  heights.learn(*list, 0, 56);
  heights.learn(*list, 1, 72);
  EXPECT_DOUBLE_EQ(heights.byKind().value("song"), 56);
  EXPECT_DOUBLE_EQ(heights.byKey().value("r1"), 72);
  auto next = heights.listOf(songs(3));
  EXPECT_DOUBLE_EQ(*next->extentOf(1), 72);
  EXPECT_DOUBLE_EQ(*next->extentOf(2), 56);
  EXPECT_FALSE(next->extentOf(3));
}

TEST(MeasuredHeightsTest, AnAlreadyRequestedPassGivesUnmeasuredRowsZero) {
  MeasuredHeights heights;
  EXPECT_FALSE(heights.listOf(songs(4))->hasExtents());
  auto again = heights.listOf(songs(4));
  ASSERT_TRUE(again->hasExtents());
  EXPECT_DOUBLE_EQ(again->total(), 0);
}

TEST(MeasuredHeightsTest, UnmeasuredKindsFallBackToTheMeanOfKinds) {
  MeasuredHeights heights;
  auto list = heights.listOf(songs(10, 5));
  heights.learn(*list, 0, 30);  // a header
  heights.learn(*list, 1, 50);  // a song
  auto mixed = heights.listOf({{"x", "toolbar"}});
  EXPECT_DOUBLE_EQ(*mixed->extentOf(0), 40);
}

TEST(MeasuredHeightsTest, TheListKeepsItsPlaceWhenRowsAboveChangeHeight) {
  MeasuredHeights heights;
  auto first = heights.listOf(songs(1000));
  heights.learn(*first, 0, 50);
  auto list = heights.listOf(songs(1000));
  const double scrolled = 500 * 50 + 20;  // 20 px into row 500
  const ScrollAnchor anchor = list->anchorAt(scrolled);
  EXPECT_EQ(anchor.row, 500);
  EXPECT_DOUBLE_EQ(anchor.within, 20);

  QSignalSpy relayout(&heights, &MeasuredHeights::relayout);
  EXPECT_TRUE(heights.learn(*list, 10, 80));   // taller above
  EXPECT_TRUE(heights.learn(*list, 400, 30));  // shorter above
  EXPECT_FALSE(heights.learn(*list, 600, 50)) << "a row that measured its extent changes nothing";
  EXPECT_DOUBLE_EQ(list->offsetOf(anchor), scrolled + 30 - 20);
  EXPECT_EQ(list->anchorAt(list->offsetOf(anchor)).row, 500);
  ASSERT_TRUE(test::spinUntil([&] { return relayout.count() == 1; }));
}

TEST(MeasuredMemoriesTest, KeepsFourLayoutsAndSeedsNewOnesFromTheLatest) {
  MeasuredMemories memories;
  auto normal = memories.heightsFor("narrow", 1.0);
  auto list = normal->listOf(songs(2));
  normal->learn(*list, 0, 56);
  auto larger = memories.heightsFor("narrow", 1.3);
  EXPECT_NE(larger, normal);
  EXPECT_DOUBLE_EQ(larger->byKind().value("song"), 56) << "seeded";
  auto seededList = larger->listOf(songs(2));
  larger->learn(*seededList, 1, 70);
  EXPECT_DOUBLE_EQ(larger->byKind().value("song"), 70) << "an inherited kind is measured afresh";
  EXPECT_EQ(memories.heightsFor("narrow", 1.0), normal) << "an earlier scale comes back unchanged";
  memories.heightsFor("desktop", 1.0);
  memories.heightsFor("select", 1.0);
  memories.heightsFor("other", 1.0);
  EXPECT_EQ(memories.size(), 4);
  EXPECT_NE(memories.heightsFor("narrow", 1.3), larger) << "the least recently used was dropped";
}

}  // namespace
}  // namespace pylo
