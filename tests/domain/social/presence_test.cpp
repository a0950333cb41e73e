#include "domain/social/presence.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pylo
