#include <gtest/gtest.h>

#include "ui/rows/source_badge.h"
#include "ui/rows/swipe_rules.h"
#include "ui/rows/track_row_rules.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& sourceId, const QString& id) {
  Track track;
  track.id = id;
  track.sourceId = sourceId;
  return makeTrack(track);
}

TEST(SourceBadge, ASongSharedThroughAFriendAProfileOrASessionWearsThePersonIcon) {
  for (const QString& id : {u"cloudstream:abc|friend|42"_s, u"cloudstream:abc|profile|42"_s,
                           u"cloudstream:abc|session-7"_s}) {
    EXPECT_EQ(SourceBadge::keyFor(*song(u"cloudstream"_s, id)), u"friend"_s) << id.toStdString();
  }
  EXPECT_EQ(SourceBadge::keyFor(*song(u"cloudstream"_s, u"cloudstream:abc"_s)), u"cloudstream"_s);
  EXPECT_EQ(SourceBadge::keyFor(*song(u"local"_s, u"local:/a|friend|b"_s)), u"local"_s)
      << "only cloud-drive songs come through friends";
}

struct BadgeCase {
  const char* key;
  bool markOwn;
  bool brand;
  bool shown;
  bool person;
  const char* asset;
  const char* label;
  const char* tint;
};

class SourceBadgeLooks : public testing::TestWithParam<BadgeCase> {};

TEST_P(SourceBadgeLooks, DrawWhatTheKeyAsks) {
  const BadgeCase& c = GetParam();
  const QString key = QString::fromUtf8(c.key);
  EXPECT_EQ(SourceBadge::draws(key, c.markOwn), c.shown);
  const QVariantMap look = SourceBadgeRules::look(key, c.markOwn, c.brand);
  EXPECT_EQ(look.value("shown").toBool(), c.shown);
  if (!c.shown) return;
  EXPECT_EQ(look.value("person").toBool(), c.person);
  EXPECT_EQ(look.value("asset").toString(), QString::fromUtf8(c.asset));
  EXPECT_EQ(look.value("label").toString(), QString::fromUtf8(c.label));
  EXPECT_EQ(look.value("tint").toString(), QString::fromUtf8(c.tint));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SourceBadgeLooks,
    testing::Values(BadgeCase{"friend", false, false, true, true, "", "From a friend", "dimmed"},
                    BadgeCase{"friend", true, true, true, true, "", "From a friend", "dimmed"},
                    BadgeCase{"deezer", false, true, true, false, "assets/icons/deezer.svg", "Deezer", "none"},
                    BadgeCase{"deezer", false, false, true, false, "assets/icons/deezer.svg", "Deezer", "dimmed"},
                    BadgeCase{"applemusic", false, false, true, false, "assets/icons/link_applemusic.svg",
                              "Apple Music", "dimmed"},
                    BadgeCase{"applemusic", false, true, true, false, "assets/icons/applemusic.svg", "Apple Music",
                              "none"},
                    BadgeCase{"youtube", false, false, true, false, "assets/icons/youtube.svg", "YouTube", "dimmed"},
                    BadgeCase{"spotify", false, false, false, false, "", "", ""},
                    BadgeCase{"spotify", true, false, true, false, "assets/icons/pylo.svg", "", "dimmed"},
                    BadgeCase{"local", true, true, true, false, "assets/icons/pylo.svg", "", "given"},
                    BadgeCase{"local", false, false, false, false, "", "", ""},
                    BadgeCase{"", false, false, false, false, "", "", ""},
                    BadgeCase{"", true, false, true, false, "assets/icons/pylo.svg", "", "dimmed"}));

TEST(TrackRowRules, TheSecondLineIsTheSubtitleElseArtistAndAlbum) {
  EXPECT_EQ(TrackRowRules::secondLine(u"Live"_s, u"A"_s, u"B"_s), u"Live"_s);
  EXPECT_EQ(TrackRowRules::secondLine({}, u"A"_s, u"B"_s), u"A · B"_s);
  EXPECT_EQ(TrackRowRules::secondLine({}, u"A"_s, {}), u"A"_s);
}

TEST(TrackRowRules, ASongWithoutALengthShowsNothingInTheListAndADashInTheTable) {
  EXPECT_EQ(TrackRowRules::listTime(0), QString());
  EXPECT_EQ(TrackRowRules::listTime(-5), QString());
  EXPECT_EQ(TrackRowRules::tableTime(0), u"\u2013"_s);
  EXPECT_EQ(TrackRowRules::listTime(185000), u"3:05"_s);
  EXPECT_EQ(TrackRowRules::tableTime(185000), u"3:05"_s);
}

TEST(TrackRowRules, TheTitleTakesASecondLineOnlyForAMuchLargerText) {
  EXPECT_EQ(TrackRowRules::titleLines(1), 1);
  EXPECT_EQ(TrackRowRules::titleLines(1.3), 1);
  EXPECT_EQ(TrackRowRules::titleLines(1.31), 2);
}

TEST(TrackRowRules, TheCallersTrailingControlWinsOverTheBarsOfTheCurrentSong) {
  using T = TrackRowRules::Trailing;
  EXPECT_EQ(TrackRowRules::trailingFor(true, true), T::given);
  EXPECT_EQ(TrackRowRules::trailingFor(false, true), T::bars);
  EXPECT_EQ(TrackRowRules::trailingFor(false, false), T::time);
}

TEST(TrackRowRules, TheMenuButtonKeepsItsTargetAndTheRowItsEndPadding) {
  EXPECT_EQ(TrackRowRules::listEndPadding(true), 12);
  EXPECT_EQ(TrackRowRules::listEndPadding(false), 24);
  EXPECT_EQ(TrackRowRules::moreTarget(1).width, 40);
  EXPECT_EQ(TrackRowRules::moreTarget(1).height, 44);
  EXPECT_EQ(TrackRowRules::moreTarget(2).width, 56);
  EXPECT_EQ(TrackRowRules::moreTarget(2).height, 60);
}

TEST(TrackRowRules, TheTableSharesWhatTheFixedCellsLeaveFiveToThree) {
  const TrackRowRules::TableCells cells = TrackRowRules::tableCells(968);  // 800 flexible
  EXPECT_EQ(cells.titleX, 0);
  EXPECT_EQ(cells.titleWidth, 500);
  EXPECT_EQ(cells.albumX, 516);
  EXPECT_EQ(cells.albumWidth, 300);
  EXPECT_EQ(cells.likeX, 816);
  EXPECT_EQ(cells.timeX, 860);
  EXPECT_EQ(cells.endX, 924);
  const TrackRowRules::TableCells narrow = TrackRowRules::tableCells(100);
  EXPECT_EQ(narrow.titleWidth, 0);
  EXPECT_EQ(narrow.albumWidth, 0);
}

TEST(TrackRowRules, TheDesktopMenuButtonOpensTheContextMenuOnlyOnceTheRowIsLaidOut) {
  using M = TrackRowRules::MenuTap;
  EXPECT_EQ(TrackRowRules::menuTapFor(true, true), M::contextAtEdge);
  EXPECT_EQ(TrackRowRules::menuTapFor(true, false), M::more);
  EXPECT_EQ(TrackRowRules::menuTapFor(false, true), M::more);
}

TEST(SwipeRules, ThePaneTakesAShareOfTheRowPerActionWithinItsBounds) {
  EXPECT_DOUBLE_EQ(SwipeRules::paneShare(1), 0.22);
  EXPECT_DOUBLE_EQ(SwipeRules::paneShare(2), 0.44);
  EXPECT_DOUBLE_EQ(SwipeRules::paneShare(3), 0.6);
  EXPECT_DOUBLE_EQ(SwipeRules::paneShare(5), 0.6);
}

TEST(SwipeRules, OnlyACompactRowWithActionsSlides) {
  EXPECT_TRUE(SwipeRules::slides(1, false));
  EXPECT_FALSE(SwipeRules::slides(1, true));
  EXPECT_FALSE(SwipeRules::slides(0, false));
}

TEST(SwipeRules, ADragSettlesOpenPastHalfThePaneAndDismissesPastThreeQuartersWithAFullSwipe) {
  EXPECT_EQ(SwipeRules::settle(60, 100), 100);
  EXPECT_EQ(SwipeRules::settle(40, 100), 0);
  EXPECT_TRUE(SwipeRules::dismisses(301, 400, true));
  EXPECT_FALSE(SwipeRules::dismisses(299, 400, true));
  EXPECT_FALSE(SwipeRules::dismisses(399, 400, false));
  EXPECT_EQ(SwipeRules::clampReveal(-20, 100, 400, false), 0) << "nothing shows dragging the other way";
  EXPECT_EQ(SwipeRules::clampReveal(250, 100, 400, false), 100);
  EXPECT_EQ(SwipeRules::clampReveal(250, 100, 400, true), 250);
}

TEST(SwipeRules, ADestructiveActionIsOnTheDangerColour) {
  const QColor danger(Qt::red), accent(Qt::blue);
  EXPECT_EQ(SwipeLook::fill(true, danger, accent), danger);
  EXPECT_EQ(SwipeLook::fill(false, danger, accent), accent);
}

}  // namespace
}  // namespace pylo
