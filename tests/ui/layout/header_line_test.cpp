#include <gtest/gtest.h>

#include "ui/layout/header_line.h"

namespace pylo {
namespace {

// The 400 px window of a page with a back button and one tucked action: 378 px of line.
HeaderLineInput pageHeader(double titleLeast) {
  HeaderLineInput in;
  in.width = 400 - 11 - 11;
  in.lead = QSizeF(44, 44);
  in.trail = QSizeF(44, 44);
  in.leadGap = 17;
  in.trailGap = 13;
  in.insetLeft = 13;
  in.insetRight = 13;
  in.titleLeast = titleLeast;
  in.titleHeightAt = [](double) { return 26.0; };
  return in;
}

struct DropCase {
  const char* name;
  double titleLeast;
  bool dropped;
};

class HeaderDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(HeaderDropTest, TheTitleDropsOnlyWhenItsWidestWordDoesNotFit) {
  const auto in = pageHeader(GetParam().titleLeast);
  EXPECT_DOUBLE_EQ(headerRoom(in), 260);
  EXPECT_EQ(placeHeaderLine(in).dropped, GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderDropTest,
                         ::testing::Values(DropCase{"Fits", 120, false}, DropCase{"Exactly", 260, false},
                                           DropCase{"OnePixelMore", 261, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderLineTest, ADroppedTitleStartsWithThePageContentBelowTheControls) {
  const auto placed = placeHeaderLine(pageHeader(300));
  ASSERT_TRUE(placed.dropped);
  EXPECT_EQ(placed.title.topLeft(), QPointF(13, 48));
  EXPECT_DOUBLE_EQ(placed.title.width(), 378 - 26);
  EXPECT_DOUBLE_EQ(placed.height, 44 + 4 + 26);
  EXPECT_DOUBLE_EQ(placed.trail.x(), 378 - 44);
}

TEST(HeaderLineTest, OneLineCentresEveryPartVertically) {
  const auto placed = placeHeaderLine(pageHeader(100));
  EXPECT_DOUBLE_EQ(placed.height, 44);
  EXPECT_EQ(placed.title, QRectF(61, 9, 260, 26));
  EXPECT_DOUBLE_EQ(placed.lead.y(), 0);
}

// Right to left every part stands where the left-to-right one stands, seen in a mirror.
TEST(HeaderLineTest, MirroredTheBackButtonAndTitleStartAtTheRightAndTheActionsEndAtTheLeft) {
  for (const double least : {100.0, 300.0}) {
    auto rightToLeft = pageHeader(least);
    rightToLeft.mirrored = true;
    const auto ltr = placeHeaderLine(pageHeader(least));
    const auto rtl = placeHeaderLine(rightToLeft);
    EXPECT_EQ(rtl.dropped, ltr.dropped);
    EXPECT_EQ(rtl.height, ltr.height);
    EXPECT_EQ(rtl.lead, QRectF(378 - 44, ltr.lead.y(), 44, 44)) << least;
    EXPECT_EQ(rtl.trail, QRectF(0, ltr.trail.y(), 44, 44)) << least;
    EXPECT_DOUBLE_EQ(rtl.title.right(), 378 - ltr.title.x()) << least;
    EXPECT_DOUBLE_EQ(rtl.title.width(), ltr.title.width()) << least;
  }
}

TEST(HeaderLineTest, WithoutControlsOrWithoutDroppingTheTitleStays) {
  auto bare = pageHeader(5000);
  bare.lead.reset();
  bare.trail.reset();
  EXPECT_FALSE(placeHeaderLine(bare).dropped);
  auto fixed = pageHeader(5000);
  fixed.canDrop = false;
  EXPECT_FALSE(placeHeaderLine(fixed).dropped);
}

TEST(HeaderLineTest, ANegativeRoomGivesTheTitleNoWidth) {
  auto narrow = pageHeader(0);
  narrow.width = 60;
  const auto placed = placeHeaderLine(narrow);
  EXPECT_FALSE(placed.dropped);
  EXPECT_DOUBLE_EQ(placed.title.width(), 0);
}

TEST(SectionPaddingTest, AMoreLinkTakesItsPaddingFromTheSection) {
  EXPECT_EQ(sectionPadding({}, false), (SectionPadding{24, 24, 24, 12}));
  EXPECT_EQ(sectionPadding({}, true), (SectionPadding{24, 18, 24, 6}));
  EXPECT_EQ(sectionPadding({24, 4, 24, 2}, true), (SectionPadding{24, 0, 24, 0}));
}

}  // namespace
}  // namespace pylo
