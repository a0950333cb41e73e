#include "domain/home/home_sections.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList names(const QList<HomeSection>& sections) {
  QStringList out;
  for (HomeSection section : sections) out.append(nameOf(section));
  return out;
}

const QStringList defaultShown{u"pinned"_s,     u"discover"_s,      u"recent"_s,    u"onThisDay"_s,
                               u"rotation"_s,   u"mostPlayed"_s,    u"taste"_s,     u"dayParts"_s,
                               u"recentlyAdded"_s, u"playlists"_s,  u"radio"_s};

TEST(HomeSections, NoStoredLayoutShowsEveryMovableSectionInTheDefaultOrder) {
  EXPECT_EQ(names(homeShownOf({}, {})), defaultShown);
  EXPECT_EQ(parseHomeOrder({}), allHomeSections());
}

TEST(HomeSections, UnknownAndRepeatedNamesOnlyReorderTheKnownSections) {
  const QList<HomeSection> order = parseHomeOrder({u"radio"_s, u"pinned"_s, u"radio"_s, u"elsewhere"_s});
  ASSERT_EQ(order.size(), homeSectionCount);
  EXPECT_EQ(order.at(0), HomeSection::radio);
  EXPECT_EQ(order.at(1), HomeSection::pinned);
  EXPECT_EQ(order.at(2), HomeSection::continueListening);
  // Sections of features this build lacks stand in orders but are never offered.
  const QList<HomeSection> movable = homeMovableOf({u"spotify"_s, u"discover"_s, u"taste"_s, u"radio"_s});
  EXPECT_FALSE(movable.contains(HomeSection::spotify));
  EXPECT_EQ(movable.mid(0, 3), (QList<HomeSection>{HomeSection::discover, HomeSection::taste, HomeSection::radio}));
}

TEST(HomeSections, HiddenSectionsLeaveTheListAndTheFixedOneNeverMoves) {
  EXPECT_EQ(names(homeShownOf({}, {u"recent"_s, u"radio"_s, u"nonsense"_s})),
            (QStringList{u"pinned"_s, u"discover"_s, u"onThisDay"_s, u"rotation"_s, u"mostPlayed"_s, u"taste"_s, u"dayParts"_s,
                         u"recentlyAdded"_s, u"playlists"_s}));
  EXPECT_FALSE(homeMovableOf({u"continueListening"_s}).contains(HomeSection::continueListening));
  QStringList everything;
  for (HomeSection section : allHomeSections()) everything.append(nameOf(section));
  EXPECT_TRUE(homeShownOf({}, everything).isEmpty());
}

TEST(HomeSections, MoveSectionClampsItsTargetAndIgnoresAnUnknownSource) {
  const QList<HomeSection> list{HomeSection::pinned, HomeSection::recent, HomeSection::radio};
  EXPECT_EQ(moveSection(list, 3, 0), list);
  EXPECT_EQ(moveSection(list, -1, 0), list);
  EXPECT_EQ(moveSection(list, 0, 9), (QList<HomeSection>{HomeSection::recent, HomeSection::radio, HomeSection::pinned}));
  EXPECT_EQ(moveSection(list, 2, 0), (QList<HomeSection>{HomeSection::radio, HomeSection::pinned, HomeSection::recent}));
}

TEST(HomeSections, AMoveStoresTheFixedSectionFirstAndNeverTheStreamingOne) {
  const QStringList stored = movedOrderNames({}, 0, 2);
  EXPECT_EQ(stored.mid(0, 5),
            (QStringList{u"continueListening"_s, u"discover"_s, u"recent"_s, u"pinned"_s, u"onThisDay"_s}));
  EXPECT_FALSE(stored.contains(u"spotify"_s));
  EXPECT_EQ(stored.size(), homeSectionCount - 1);
}

TEST(HomeSections, TogglingTwiceGivesBackTheHiddenSetInTheDefaultOrder) {
  const QStringList once = toggledHiddenNames({u"radio"_s, u"bogus"_s}, HomeSection::pinned);
  EXPECT_EQ(once, (QStringList{u"pinned"_s, u"radio"_s}));
  EXPECT_EQ(toggledHiddenNames(once, HomeSection::pinned), QStringList{u"radio"_s});
}

}  // namespace
}  // namespace pylo
