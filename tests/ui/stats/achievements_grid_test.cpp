#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/stats/achievements_grid_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 kHour = 3600000;

QStringList namesOf(const QList<Milestone>& milestones) {
  QStringList out;
  for (const Milestone& milestone : milestones) out.append(milestoneName(milestone.kind));
  return out;
}

Milestone milestoneAt(MilestoneKind kind, double value) {
  return Milestone{kind, {}, value, milestoneGoal(kind)};
}

struct PercentRow {
  double value;
  int percent;
};

class AchievementPercent : public ::testing::TestWithParam<PercentRow> {};

TEST_P(AchievementPercent, IsTheProgressInHundredthsHeldToTheBar) {
  EXPECT_EQ(achievementPercent(milestoneAt(MilestoneKind::firstHour, GetParam().value)), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Values, AchievementPercent,
                         ::testing::Values(PercentRow{0, 0}, PercentRow{0.25, 25},
                                           PercentRow{0.996, 100},  // a full bar, still locked
                                           PercentRow{0.125, 13},   // halves away from zero
                                           PercentRow{0.124, 12}, PercentRow{1, 100}, PercentRow{40, 100},
                                           PercentRow{-3, 0}));

TEST(AchievementsOrder, NothingUnlockedKeepsTheMilestonesOrder) {
  const QList<Milestone> all = computeMilestones({});
  const QList<Milestone> ordered = orderedAchievements(all);
  ASSERT_EQ(ordered.size(), 16);
  EXPECT_EQ(namesOf(ordered), namesOf(all));
  EXPECT_EQ(achievementsHeading(ordered), u"0 of 16 unlocked · closest first"_s);
}

TEST(AchievementsOrder, LockedClosestFirstThenUnlockedInTheirOrder) {
  MilestoneFacts facts;
  facts.totalMs = kHour * 3 / 2;  // first hour done, ten hours at 15%
  facts.playlists = 12;           // curator done
  facts.artists = 45;             // explorer at 90%
  facts.longestStreak = 7;        // a week's streak done, the month's at 23%
  const QStringList names = namesOf(orderedAchievements(computeMilestones(facts)));
  EXPECT_EQ(names.mid(0, 3), QStringList({u"explorer"_s, u"monthStreak"_s, u"tenHours"_s}));
  EXPECT_EQ(names.mid(13), QStringList({u"firstHour"_s, u"weekStreak"_s, u"curator"_s}));
  EXPECT_EQ(achievementsHeading(computeMilestones(facts)), u"3 of 16 unlocked · closest first"_s);
}

TEST(AchievementsOrder, NinetyNineAndAHalfPercentStaysLocked) {
  MilestoneFacts facts;
  facts.totalMs = kHour * 996 / 1000;
  const QList<Milestone> ordered = orderedAchievements(computeMilestones(facts));
  EXPECT_EQ(milestoneName(ordered.first().kind), u"firstHour"_s);
  EXPECT_FALSE(ordered.first().unlocked());
  EXPECT_EQ(achievementPercent(ordered.first()), 100);
}

TEST(AchievementsLook, EveryKindHasItsWordsAndPicture) {
  EXPECT_EQ(achievementTitle(MilestoneKind::firstHour), u"First hour"_s);
  EXPECT_EQ(achievementBlurb(MilestoneKind::wholeAlbum), u"Hear an album in order, all of it, in one sitting"_s);
  EXPECT_EQ(achievementShareText(MilestoneKind::monthStreak), u"Unbroken — Pylo"_s);
  EXPECT_EQ(achievementGlyph(MilestoneKind::onRepeat), u"glyphs/repeat_one.svg"_s);
  EXPECT_EQ(achievementGlyph(MilestoneKind::firstHour), u"glyphs/ml_hourglass.svg"_s);
  EXPECT_EQ(achievementGlyph(MilestoneKind::wholeAlbum), u"glyphs/ml_book.svg"_s);
  EXPECT_EQ(achievementGlyph(MilestoneKind(kMilestoneKinds)), u"glyphs/star_outline.svg"_s);
}

TEST(AchievementsGrid, AnHourOfListeningMovesFirstHourToTheEndWithATick) {
  MilestoneFacts facts;
  AchievementsGridState grid([&facts] { return computeMilestones(facts); });
  QAbstractItemModelTester tester(grid.tiles(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  AchievementsModel& tiles = *grid.tiles();
  ASSERT_EQ(tiles.count(), 16);
  EXPECT_EQ(tiles.data(tiles.index(0), AchievementsModel::KindRole).toString(), u"firstHour"_s);
  EXPECT_EQ(tiles.data(tiles.index(0), AchievementsModel::TitleRole).toString(), u"First hour"_s);
  EXPECT_EQ(tiles.data(tiles.index(0), AchievementsModel::SpokenRole).toString(), u"First hour, Listen for 1 hour"_s);
  EXPECT_FALSE(grid.shareable(0));

  QSignalSpy heading(&grid, &AchievementsGridState::headingChanged);
  facts.totalMs = kHour;
  grid.refresh();
  EXPECT_EQ(heading.count(), 1);
  EXPECT_EQ(grid.heading(), u"1 of 16 unlocked · closest first"_s);
  EXPECT_EQ(tiles.data(tiles.index(15), AchievementsModel::KindRole).toString(), u"firstHour"_s);
  EXPECT_TRUE(tiles.data(tiles.index(15), AchievementsModel::UnlockedRole).toBool());
  EXPECT_EQ(tiles.data(tiles.index(15), AchievementsModel::ShareTextRole).toString(), u"First hour — Pylo"_s);
  EXPECT_TRUE(grid.shareable(15));
  EXPECT_FALSE(grid.shareable(0));
  EXPECT_FALSE(grid.shareable(16));
  EXPECT_EQ(tiles.data(tiles.index(0), AchievementsModel::KindRole).toString(), u"tenHours"_s);
  EXPECT_EQ(tiles.data(tiles.index(0), AchievementsModel::PercentRole).toInt(), 10);

  grid.refresh();
  EXPECT_EQ(heading.count(), 1) << "the same facts tell nothing new";
}

}  // namespace
}  // namespace pylo
