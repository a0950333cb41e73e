#include <gtest/gtest.h>

#include "ui/nowplaying/now_playing_layout.h"

namespace pylo {
namespace {

struct LayoutCase {
  const char* name;
  NowMeasures measures;
  NowArrangement arrangement;
  double cover;
  double column;
  bool compactActions;
};

class NowPlayingPlacement : public testing::TestWithParam<LayoutCase> {};

TEST_P(NowPlayingPlacement, ChoosesTheArrangementAndTheCover) {
  const LayoutCase& c = GetParam();
  const NowPlacement placed = placeNowPlaying(c.measures);
  EXPECT_EQ(placed.arrangement, c.arrangement);
  EXPECT_DOUBLE_EQ(placed.cover, c.cover);
  EXPECT_DOUBLE_EQ(placed.column, c.column);
  EXPECT_EQ(placed.compactActions, c.compactActions);
}

using A = NowArrangement;
INSTANTIATE_TEST_SUITE_P(
    Cases, NowPlayingPlacement,
    testing::Values(
        // An 840 px window leaves 768 px beside the rail.
        LayoutCase{"desktopBesideTheRail", {768, 700, true, 500, 480, 68}, A::sideBySide, 312, 360, false},
        LayoutCase{"desktopTallCoverStopsAt480", {1400, 1000, true, 500, 480, 68}, A::sideBySide, 480, 520, false},
        LayoutCase{"desktopNarrowCoverAtLeast160", {720, 250, true, 500, 480, 68}, A::sideBySide, 160, 464, false},
        LayoutCase{"desktopNarrowerThan720IsAColumn", {719, 800, true, 500, 480, 68}, A::fittingColumn, 300, 0, false},
        LayoutCase{"exactly220Fits", {400, 800, false, 580, 560, 68}, A::fittingColumn, 220, 0, false},
        LayoutCase{"219InPortraitScrolls", {400, 799, false, 580, 560, 68}, A::scrollingColumn, 219, 0, false},
        LayoutCase{"scrollingCoverAtLeast180", {400, 680, false, 580, 560, 68}, A::scrollingColumn, 180, 0, false},
        LayoutCase{"scrollingCoverNeverWiderThanTheBody", {200, 680, false, 580, 560, 68}, A::scrollingColumn, 152, 0, false},
        LayoutCase{"landscapeFitsFrom112", {800, 550, false, 400, 380, 68}, A::fittingColumn, 150, 0, false},
        LayoutCase{"landscapeFitsWithCompactActions", {800, 500, false, 400, 380, 68}, A::fittingColumn, 120, 0, true},
        LayoutCase{"landscapeTooLowScrolls", {800, 450, false, 400, 380, 68}, A::scrollingColumn, 180, 0, false},
        LayoutCase{"minimisedWindowGivesNoCover", {0, 0, false, 400, 380, 68}, A::scrollingColumn, 0, 0, false}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  double trailing;
  double text;
  double lead;
  double width;
};

class NowPlayingHeaderLabel : public testing::TestWithParam<HeaderCase> {};

// A 352 px row: a 400 px body inside the header's padding.
TEST_P(NowPlayingHeaderLabel, CentresOrMovesLeft) {
  const HeaderCase& c = GetParam();
  const NowHeaderLabel placed = placeNowHeaderLabel(352, c.trailing, c.text);
  EXPECT_DOUBLE_EQ(placed.lead, c.lead);
  EXPECT_DOUBLE_EQ(placed.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NowPlayingHeaderLabel,
    testing::Values(HeaderCase{"onlyMoreCentres", 44, 150, 101, 150},
                    HeaderCase{"threeButtonsMoveItLeft", 136, 150, 60, 140},
                    HeaderCase{"aLongLabelIsCutInAWideCentre", 44, 400, 60, 232},
                    HeaderCase{"aShortLabelStaysCentred", 136, 40, 156, 40}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
