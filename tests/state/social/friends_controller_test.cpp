// Friend requests, answers and blocks between three people on the real cloud engines.
#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "support/social_copy.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::kHearMs;
using test::SocialCopy;
using test::spinUntil;

QStringList othersOf(const QList<Friendship>& list) {
  QStringList uids;
  for (const Friendship& friendship : list) uids << friendship.otherUid;
  return uids;
}

class FriendsControllerTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (auto* copy : {&ada, &bea, &cy}) *copy = std::make_unique<SocialCopy>(options_);
    ada->join(u"ada"_s);
    bea->join(u"bea"_s);
    cy->join(u"cy_1"_s);
  }

  // Waits until the copy's lists are as given.
  ::testing::AssertionResult lists(SocialCopy& copy, const QStringList& friends, const QStringList& incoming,
                                   const QStringList& outgoing) {
    const auto same = [&] {
      return othersOf(copy.friends->friends()) == friends && othersOf(copy.friends->incomingRequests()) == incoming &&
             othersOf(copy.friends->outgoingRequests()) == outgoing;
    };
    if (spinUntil(same, kHearMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "friends " << othersOf(copy.friends->friends()).join(u',').toStdString()
                                         << ", incoming " << othersOf(copy.friends->incomingRequests()).join(u',').toStdString()
                                         << ", outgoing " << othersOf(copy.friends->outgoingRequests()).join(u',').toStdString();
  }

  std::unique_ptr<SocialCopy> ada, bea, cy;
};

TEST(FriendsPairTest, ThePairIdPutsTheSmallerUidFirst) {
  EXPECT_EQ(FriendsController::pairIdFor(u"b"_s, u"a"_s), u"a_b"_s);
  EXPECT_EQ(FriendsController::pairIdFor(u"a"_s, u"b"_s), u"a_b"_s);
  EXPECT_EQ(FriendsController::pairIdFor(u"B"_s, u"a"_s), u"B_a"_s);
}

TEST_F(FriendsControllerTest, ARequestIsAnsweredOnlyByTheOneWhoWasAsked) {
  QList<QString> announced;
  ada->friends->onNewRequest = [&](const Friendship& request) { announced << request.otherUid; };
  ASSERT_EQ(await(bea->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {bea->uid}, {}));
  ASSERT_TRUE(lists(*bea, {}, {}, {ada->uid}));
  EXPECT_EQ(announced, QList<QString>{bea->uid});
  ASSERT_TRUE(spinUntil([&] { return ada->friends->incomingRequests().value(0).profile.has_value(); }, kHearMs));
  EXPECT_EQ(ada->friends->incomingRequests().first().profile->handle, u"bea"_s);

  const L& words = L::of();
  EXPECT_EQ(await(bea->friends->sendRequest(ada->uid)), words.awRequestAlreadySent());
  EXPECT_EQ(await(bea->friends->sendRequest(bea->uid)), words.awThatsYou());
  // The asker cannot accept their own request.
  const std::optional<QString> selfAccept =
      await(bea->friends->accept(FriendsController::pairIdFor(ada->uid, bea->uid)));
  ASSERT_TRUE(selfAccept);
  EXPECT_TRUE(selfAccept->startsWith(words.awRequestAcceptFailed() + u": "_s));

  ASSERT_EQ(await(ada->friends->accept(ada->friends->incomingRequests().first().id)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {bea->uid}, {}, {}));
  ASSERT_TRUE(lists(*bea, {ada->uid}, {}, {}));
  EXPECT_EQ(await(ada->friends->sendRequest(bea->uid)), words.awAlreadyFriends());
  EXPECT_EQ(announced.size(), 1);
}

TEST_F(FriendsControllerTest, CrossingRequestsBecomeAFriendshipAndARequestSentAgainIsAnnouncedAgain) {
  int announced = 0;
  ada->friends->onNewRequest = [&](const Friendship&) { ++announced; };
  ASSERT_EQ(await(cy->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {cy->uid}, {}));
  ASSERT_EQ(await(ada->friends->remove(ada->friends->incomingRequests().first().id)), std::nullopt);  // declined
  ASSERT_TRUE(lists(*ada, {}, {}, {}));
  ASSERT_EQ(await(cy->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {cy->uid}, {}));
  EXPECT_EQ(announced, 2);

  // Ada asking back accepts Cy's request.
  ASSERT_EQ(await(ada->friends->sendRequest(cy->uid)), std::nullopt);
  ASSERT_TRUE(lists(*cy, {ada->uid}, {}, {}));

  // The seen set survives a new copy on this device: nothing is announced twice.
  ASSERT_EQ(await(bea->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {cy->uid}, {bea->uid}, {}));
  EXPECT_EQ(announced, 3);
  FriendsController later({ada->cloud.auth(), ada->cloud.db(), ada->preferences, *ada->profiles, &ada->timers});
  int laterAnnounced = 0;
  later.onNewRequest = [&](const Friendship&) { ++laterAnnounced; };
  ASSERT_TRUE(spinUntil([&] { return later.incomingRequests().size() == 1; }, kHearMs));
  EXPECT_EQ(laterAnnounced, 0);

  // Signing out empties every list.
  ada->cloud.auth().signOut();
  EXPECT_TRUE(spinUntil([&] { return ada->friends->friendships().isEmpty(); }, kHearMs));
}

TEST_F(FriendsControllerTest, BlockingEndsAFriendshipAndWorksOnSomeoneWhoIsNoFriend) {
  ASSERT_EQ(await(bea->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {bea->uid}, {}));
  ASSERT_EQ(await(ada->friends->accept(ada->friends->incomingRequests().first().id)), std::nullopt);
  ASSERT_TRUE(lists(*bea, {ada->uid}, {}, {}));

  // Cy and Ada have no friendship document at all.
  ASSERT_EQ(await(ada->blocks->block(cy->uid)), std::nullopt);
  EXPECT_TRUE(ada->blocks->isBlocked(cy->uid));
  ASSERT_EQ(await(ada->blocks->block(bea->uid)), std::nullopt);
  EXPECT_EQ(ada->blocks->blocked(), (QSet<QString>{cy->uid, bea->uid}));
  ASSERT_TRUE(lists(*ada, {}, {}, {}));
  ASSERT_TRUE(lists(*bea, {}, {}, {}));
  EXPECT_EQ(await(ada->blocks->block(ada->uid)), L::of().awThatsYou());

  // Those blocked read nothing of the blocker's profile and cannot ask again.
  EXPECT_EQ(await(bea->profiles->fetchProfile(ada->uid, true)), std::nullopt);
  EXPECT_TRUE(bea->profiles->lastReadFailed(ada->uid));
  bool lookupFailed = false;
  EXPECT_EQ(await(cy->profiles->lookupByHandle(u"ada"_s, [&] { lookupFailed = true; })), std::nullopt);
  EXPECT_FALSE(lookupFailed);  // as if nobody had the handle
  const std::optional<QString> again = await(bea->friends->sendRequest(ada->uid));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->startsWith(L::of().awRequestSendFailed() + u": "_s));

  // Unblocking lets them ask again.
  ASSERT_EQ(await(ada->blocks->unblock(bea->uid)), std::nullopt);
  EXPECT_FALSE(ada->blocks->isBlocked(bea->uid));
  ASSERT_EQ(await(bea->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {bea->uid}, {}));
}

TEST_F(FriendsControllerTest, ABlockedPersonIsInNoListWhileTheirDocumentStillExists) {
  ASSERT_EQ(await(cy->friends->sendRequest(ada->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {cy->uid}, {}));
  // Blocked elsewhere with the document left in place, as an older copy did.
  ASSERT_TRUE(await(ada->cloud.db().set(BlocksController::path(ada->uid, cy->uid), {{u"at"_s, FieldOp::serverTimestamp()}})));
  ASSERT_TRUE(lists(*ada, {}, {}, {}));
  EXPECT_EQ(ada->friends->friendships().size(), 1);
  ASSERT_EQ(await(ada->blocks->unblock(cy->uid)), std::nullopt);
  ASSERT_TRUE(lists(*ada, {}, {cy->uid}, {}));
}

}  // namespace
}  // namespace pylo
