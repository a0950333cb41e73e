#include "ui/layout/breakpoints.h"

#include <gtest/gtest.h>

#include "ui/layout/fold_layout.h"

namespace pylo {
namespace {

struct WidthCase {
  qreal width;
  WidthClass expected;
  bool desktop;
};

class WidthClassTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthClassTest, EdgesOfTheClasses) {
  EXPECT_EQ(widthClassFor(GetParam().width), GetParam().expected);
  EXPECT_EQ(Breakpoints::desktopFor(GetParam().width), GetParam().desktop);
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthClassTest,
                         ::testing::Values(WidthCase{839, WidthClass::compact, false},
                                           WidthCase{839.5, WidthClass::compact, false},
                                           WidthCase{840, WidthClass::medium, true},
                                           WidthCase{1099, WidthClass::medium, true},
                                           WidthCase{1100, WidthClass::expanded, true}));

TEST(Breakpoints, APinWinsOverTheWindowWidth) {
  EXPECT_EQ(Breakpoints::of(WidthClass::compact, 1400), WidthClass::compact);
  EXPECT_EQ(Breakpoints::of(std::nullopt, 1400), WidthClass::expanded);
  EXPECT_FALSE(Breakpoints::desktopOf(false, 1400));
  EXPECT_TRUE(Breakpoints::desktopOf(std::nullopt, 900));
  EXPECT_EQ(toString(WidthClass::medium), "WidthClass.medium");
}

TEST(Breakpoints, CoverSize) {
  EXPECT_TRUE(Breakpoints::isCoverSize(400, 500));
  EXPECT_TRUE(Breakpoints::isCoverSize(500, 400));
  EXPECT_FALSE(Breakpoints::isCoverSize(400, 520));
  EXPECT_FALSE(Breakpoints::isCoverSize(440, 500));
}

using Type = DisplayFeature::Type;
using State = DisplayFeature::State;

TEST(FoldInfo, AZeroWidthHingeDownTheMiddleIsFlatAndSeparating) {
  const FoldInfo info = FoldInfo::from({{Type::hinge, State::postureFlat, QRectF(500, 0, 0, 800)}},
                                       QSizeF(1000, 800));
  EXPECT_EQ(info.posture, FoldPosture::flat);
  EXPECT_TRUE(info.separating);
  EXPECT_FALSE(info.horizontal());
  EXPECT_EQ(info.toString(), "FoldInfo(FoldPosture.flat, Rect.fromLTRB(500.0, 0.0, 500.0, 800.0), separating)");
}

TEST(FoldInfo, PosturesOfAHalfOpenedFold) {
  const QSizeF window(1000, 800);
  EXPECT_EQ(FoldInfo::from({{Type::fold, State::postureHalfOpened, QRectF(500, 0, 0, 800)}}, window).posture,
            FoldPosture::book);
  EXPECT_EQ(FoldInfo::from({{Type::fold, State::postureHalfOpened, QRectF(0, 400, 1000, 0)}}, window).posture,
            FoldPosture::tabletop);
  const FoldInfo flatFold =
      FoldInfo::from({{Type::fold, State::postureFlat, QRectF(500, 0, 0, 800)}}, window);
  EXPECT_FALSE(flatFold.separating);
}

TEST(FoldInfo, FeaturesThatDoNotCutTheWindowGiveNoFold) {
  const QSizeF window(1000, 800);
  EXPECT_EQ(FoldInfo::from({{Type::fold, State::postureFlat, QRectF(1200, 0, 0, 800)}}, window), FoldInfo{});
  EXPECT_EQ(FoldInfo::from({{Type::cutout, State::unknown, QRectF(400, 0, 100, 30)}}, window), FoldInfo{});
  EXPECT_EQ(FoldInfo::from({{Type::hinge, State::unknown, QRectF(500, 0, 0, 0)}}, window), FoldInfo{});
  EXPECT_EQ(FoldInfo{}.toString(), "FoldInfo(FoldPosture.none, null)");
}

TEST(ShellPlan, OnePaneOverTheWholeWindow) {
  const ShellPlan plan = ShellPlan::decide(FoldInfo{}, QSizeF(1200, 700));
  EXPECT_EQ(plan.pages, QRectF(0, 0, 1200, 700));
  EXPECT_FALSE(plan.player.has_value());
  EXPECT_EQ(plan.toString(), "ShellPlan(ShellMode.single, pages: Rect.fromLTRB(0.0, 0.0, 1200.0, 700.0), player: null)");
}

TEST(PaneMediaQuery, TheWholeWindowPaneKeepsTheData) {
  MediaQueryData data{QSizeF(1000, 800), QMarginsF(1, 2, 3, 4), {}, {}, {}};
  EXPECT_EQ(paneMediaQuery(data, QRectF(0, 0, 1000, 800)), data);
}

TEST(PaneMediaQuery, ARightPaneKeepsItsFeaturesAndTheEdgesItTouches) {
  MediaQueryData data{QSizeF(1000, 800), QMarginsF(10, 20, 30, 40), {}, {},
                      {{Type::fold, State::postureFlat, QRectF(700, 0, 0, 800)},
                       {Type::fold, State::postureFlat, QRectF(200, 0, 0, 800)}}};
  const MediaQueryData pane = paneMediaQuery(data, QRectF(500, 0, 600, 800));
  EXPECT_EQ(pane.size, QSizeF(500, 800));
  EXPECT_EQ(pane.padding, QMarginsF(0, 20, 30, 40));
  ASSERT_EQ(pane.displayFeatures.size(), 1u);
  EXPECT_EQ(pane.displayFeatures[0].bounds, QRectF(200, 0, 0, 800));
}

}  // namespace
}  // namespace pylo
