#include <gtest/gtest.h>

#include "ui/nowplaying/now_playing_actions.h"

namespace pylo {
namespace {

struct KindCase {
  const char* name;
  NowSongKind kind;
  QStringList row;
};

class ActionRowKinds : public testing::TestWithParam<KindCase> {};

TEST_P(ActionRowKinds, PicksTheActionsOfTheSongKind) {
  const KindCase& c = GetParam();
  EXPECT_EQ(nowSlotNames(nowSlotsFor(c.kind)), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionRowKinds,
    testing::Values(
        KindCase{"localSongWithLyricsAndTrim",
                 {false, false, {TrackAction::editLyrics, TrackAction::trim}},
                 {"lyrics", "like", "speed", "sleep", "trim", "upNext"}},
        KindCase{"localSongWithoutTrim", {false, false, {TrackAction::editLyrics}}, {"lyrics", "like", "speed", "sleep", "upNext"}},
        KindCase{"radioStation", {true, false, {}}, {"like", "sleep", "save", "upNext"}},
        KindCase{"podcastEpisode",
                 {false, true, {TrackAction::editLyrics, TrackAction::trim}},
                 {"chapters", "like", "speed", "sleep", "trim", "upNext"}},
        KindCase{"sourceAllowingNothing", {false, false, {}}, {"like", "speed", "sleep", "upNext"}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(ActionRowLabels, SleepCountsDownMinutesOrSongs) {
  EXPECT_EQ(sleepLabel(600, std::nullopt), QStringLiteral("10:00"));
  EXPECT_EQ(sleepLabel(599, std::nullopt), QStringLiteral("9:59"));
  EXPECT_EQ(sleepLabel(std::nullopt, 3), QStringLiteral("3 left"));
  EXPECT_EQ(sleepLabel(std::nullopt, std::nullopt), QStringLiteral("Sleep"));
}

TEST(ActionRowLabels, TheSidePaneNeedsAWideDesktopWindow) {
  EXPECT_FALSE(nowSidePaneFits(true, 1099));
  EXPECT_TRUE(nowSidePaneFits(true, 1100));
  EXPECT_FALSE(nowSidePaneFits(false, 1400));
}

}  // namespace
}  // namespace pylo
