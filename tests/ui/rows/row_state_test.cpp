#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/rows/detail_scroll_state.h"
#include "ui/rows/leaving_fold.h"

namespace pylo {
namespace {

TEST(DetailScrollState, AtTheTopTheBarShowsTheEyebrowWithoutBackground) {
  DetailScrollState bar;
  bar.measure(0, true, 300.0, 76);
  EXPECT_FALSE(bar.scrolled());
  EXPECT_FALSE(bar.showTitle());
}

TEST(DetailScrollState, OnePixelGivesTheBackgroundAndTheTitleComesWhenItsBottomReachesTheBar) {
  DetailScrollState bar;
  bar.measure(1, true, 299.0, 76);
  EXPECT_TRUE(bar.scrolled());
  EXPECT_FALSE(bar.showTitle());
  bar.measure(223, true, 76.0, 76);
  EXPECT_TRUE(bar.showTitle());
  bar.measure(200, true, 99.0, 76);
  EXPECT_FALSE(bar.showTitle()) << "the eyebrow returns once the title is below the bar again";
}

TEST(DetailScrollState, APageWithoutAMarkedTitleSwitchesAsSoonAsItScrolls) {
  DetailScrollState bar;
  bar.measure(1, true, std::nullopt, 76);
  EXPECT_TRUE(bar.showTitle());
  bar.measure(0, true, std::nullopt, 76);
  EXPECT_FALSE(bar.showTitle());
}

TEST(DetailScrollState, BeforeTheBarIsLaidOutTheTitleStaysAndNothingRepeats) {
  DetailScrollState bar;
  QSignalSpy title(&bar, &DetailScrollState::showTitleChanged);
  QSignalSpy scrolled(&bar, &DetailScrollState::scrolledChanged);
  bar.measure(10, false, 0.0, 76);
  EXPECT_FALSE(bar.showTitle());
  EXPECT_TRUE(bar.scrolled());
  bar.measure(12, false, 0.0, 76);
  EXPECT_EQ(title.count(), 0);
  EXPECT_EQ(scrolled.count(), 1) << "only a change is told";
}

TEST(DetailScrollState, TheBarGrowsWithATallTitleLine) {
  EXPECT_EQ(DetailScrollState::barHeight(24, 30), 24 + 44 + 8);
  EXPECT_EQ(DetailScrollState::barHeight(24, 60), 24 + 60 + 8);
}

TEST(LeavingFold, TwoQuickLeavesFoldOnceAndTheSecondIsIgnored) {
  LeavingFold fold;
  EXPECT_EQ(fold.start(true, false), LeavingFold::Fold);
  EXPECT_TRUE(fold.leaving());
  EXPECT_EQ(fold.start(true, false), LeavingFold::Ignore);
}

TEST(LeavingFold, ReducedMotionOrARowOffScreenLeavesAtOnce) {
  LeavingFold fold;
  EXPECT_EQ(fold.start(true, true), LeavingFold::Now);
  EXPECT_EQ(fold.start(false, false), LeavingFold::Now);
  EXPECT_FALSE(fold.leaving());
}

TEST(LeavingFold, AFoldingRowIsClippedAndTakesNoClicksAndOpensAgainWhenKept) {
  LeavingFold fold;
  ASSERT_EQ(fold.start(true, false), LeavingFold::Fold);
  fold.setOpen(0.5);
  EXPECT_TRUE(fold.folding());
  EXPECT_FALSE(fold.isEnabled());
  fold.setOpen(-1);
  EXPECT_EQ(fold.open(), 0) << "kept within 0..1";
  EXPECT_FALSE(fold.folding());
  fold.reopen();
  EXPECT_EQ(fold.open(), 1);
  EXPECT_TRUE(fold.isEnabled());
  EXPECT_FALSE(fold.leaving());
  EXPECT_EQ(fold.start(true, false), LeavingFold::Fold) << "a kept row can leave again";
}

TEST(LeavingFold, TheNearestFoldAroundAnItemIsFound) {
  LeavingFold fold;
  QQuickItem inner(&fold);
  QQuickItem deeper(&inner);
  EXPECT_EQ(LeavingFold::around(&deeper), &fold);
  QQuickItem alone;
  EXPECT_EQ(LeavingFold::around(&alone), nullptr);
}

}  // namespace
}  // namespace pylo
