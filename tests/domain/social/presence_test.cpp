#include "domain/social/presence.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

FriendPresence presence(qint64 secondsAgo, bool playing, QString title = u"Song"_s) {
  return FriendPresence::fromDoc({{u"trackTitle"_s, title}, {u"playing"_s, playing},
                                  {u"updatedAt"_s, kNow.addSecs(-secondsAgo)},
                                  {u"posMs"_s, 10000LL}, {u"durMs"_s, 200000LL}});
}

struct TierCase {
  qint64 secondsAgo;
  bool playing;
  QString title;
  FriendTier tier;
};

class PresenceTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(PresenceTierTest, FollowsTheAgeAndWhatPlays) {
  const TierCase& c = GetParam();
  EXPECT_EQ(tierOf(presence(c.secondsAgo, c.playing, c.title), kNow), c.tier) << c.secondsAgo;
}

INSTANTIATE_TEST_SUITE_P(Tiers, PresenceTierTest,
                         ::testing::Values(TierCase{179, true, u"Song"_s, FriendTier::listening},
                                           TierCase{179, false, u"Song"_s, FriendTier::online},
                                           TierCase{10, true, u""_s, FriendTier::online},
                                           TierCase{180, true, u"Song"_s, FriendTier::away},
                                           TierCase{1799, false, u"Song"_s, FriendTier::away},
                                           TierCase{1800, true, u"Song"_s, FriendTier::offline}));

TEST(FriendPresenceTest, NoPresenceIsOffline) { EXPECT_EQ(tierOf(std::nullopt, kNow), FriendTier::offline); }

TEST(FriendPresenceTest, ProgressMovesOnOnlyWhilePlayingAndStopsAtTheEnd) {
  EXPECT_EQ(presence(30, false).progressMs(kNow), 10000);
  EXPECT_EQ(presence(30, true).progressMs(kNow), 40000);
  EXPECT_EQ(presence(1000, true).progressMs(kNow), 200000);
  EXPECT_EQ(FriendPresence::fromDoc({{u"posMs"_s, 5}}).progressMs(kNow), std::nullopt);
}

TEST(FriendPresenceTest, ReadsMissingFieldsAsTheirDefaults) {
  const FriendPresence read = FriendPresence::fromDoc({{u"listenAlong"_s, u"nobody"_s}, {u"platform"_s, QVariant()}});
  EXPECT_EQ(read.trackTitle, QString());
  EXPECT_FALSE(read.playing);
  EXPECT_FALSE(read.platform);
  EXPECT_FALSE(read.updatedAt);
  EXPECT_EQ(read.listenAlong, u"nobody"_s);
  EXPECT_EQ(FriendPresence::fromDoc({}).listenAlong, u"friends"_s);
  EXPECT_TRUE(presence(5, true).canListenAlong(kNow));
}

QStringList uidsFrom(int first, int count) {
  QStringList uids;
  for (int i = first; i < first + count; ++i) uids.append(u"u%1"_s.arg(i, 2, 10, QChar(u'0')));
  return uids;
}

QSet<QString> setOf(const QStringList& uids) { return QSet<QString>(uids.begin(), uids.end()); }

TEST(PresenceWatchPlanTest, PagesOfTenInOrderAndANewcomerTopsUpTheShortPage) {
  const QStringList friends = uidsFrom(0, 23);
  QStringList shuffled = friends;
  std::reverse(shuffled.begin(), shuffled.end());
  const PresenceWatchPlan first = planPresenceWatch({}, true, {}, setOf(shuffled));
  EXPECT_EQ(first.pages, (QList<QStringList>{friends.mid(0, 10), friends.mid(10, 10), friends.mid(20)}));
  EXPECT_TRUE(first.singles.isEmpty());

  // The same friends again: the same pages.
  EXPECT_EQ(planPresenceWatch(first.pages, true, {}, setOf(friends)), first);

  const PresenceWatchPlan grown = planPresenceWatch(first.pages, true, {}, setOf(friends + QStringList{u"a0"_s}));
  ASSERT_EQ(grown.pages.size(), 3);
  EXPECT_EQ(grown.pages.at(0), first.pages.at(0));
  EXPECT_EQ(grown.pages.at(2), friends.mid(20) + QStringList{u"a0"_s});
}

TEST(PresenceWatchPlanTest, AFriendGoneLeavesTheOtherPagesAlone) {
  const QStringList friends = uidsFrom(0, 20);
  const PresenceWatchPlan first = planPresenceWatch({}, true, {}, setOf(friends));
  QStringList fewer = friends;
  fewer.removeAll(u"u03"_s);
  const PresenceWatchPlan shrunk = planPresenceWatch(first.pages, true, {}, setOf(fewer));
  ASSERT_EQ(shrunk.pages.size(), 2);
  EXPECT_EQ(shrunk.pages.at(0).size(), 9);
  EXPECT_EQ(shrunk.pages.at(1), first.pages.at(1));
  // A page left with nobody is dropped.
  EXPECT_EQ(planPresenceWatch(first.pages, true, {}, setOf(friends.mid(0, 10))).pages, QList<QStringList>{friends.mid(0, 10)});
}

TEST(PresenceWatchPlanTest, SinglesForTheSingleSetOrForEveryoneWithoutGroups) {
  const QStringList friends = uidsFrom(0, 12);
  const PresenceWatchPlan split = planPresenceWatch({}, true, setOf({u"u01"_s, u"u05"_s}), setOf(friends));
  EXPECT_EQ(split.singles, (QStringList{u"u01"_s, u"u05"_s}));
  ASSERT_EQ(split.pages.size(), 1);
  EXPECT_EQ(split.pages.first().size(), 10);
  EXPECT_FALSE(split.pages.first().contains(u"u05"_s));

  const PresenceWatchPlan single = planPresenceWatch(split.pages, false, {}, setOf(friends));
  EXPECT_TRUE(single.pages.isEmpty());
  EXPECT_EQ(single.singles, friends);
}

}  // namespace
}  // namespace pylo
