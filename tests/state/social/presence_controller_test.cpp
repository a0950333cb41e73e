// Presence between two friends on the real cloud engines: published only while shared, seen
// live by the friend, gone for someone blocked.
#include <gtest/gtest.h>

#include "support/social_copy.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::kHearMs;
using test::SocialCopy;
using test::spinUntil;

class PresenceControllerTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ada = std::make_unique<SocialCopy>(options_);
    bea = std::make_unique<SocialCopy>(options_);
    ada->join(u"ada"_s);
    bea->join(u"bea"_s);
    ASSERT_EQ(await(bea->friends->sendRequest(ada->uid)), std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return ada->friends->incomingRequests().size() == 1; }, kHearMs));
    ASSERT_EQ(await(ada->friends->accept(ada->friends->incomingRequests().first().id)), std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return bea->friends->friends().size() == 1; }, kHearMs));
    bea->presence->beginWatching();
    bea->presence->watchFriends({ada->uid});
  }

  std::optional<CloudFields> ownDocument() {
    const auto read = await(ada->cloud.db().get(PresenceController::path(ada->uid)));
    if (!read || !read->exists) return std::nullopt;
    return read->data;
  }
  bool beaSees(const QString& title) {
    return spinUntil([&] {
      const auto seen = bea->presence->presenceOf(ada->uid);
      return seen && seen->trackTitle == title;
    }, kHearMs);
  }
  void settle() { ASSERT_TRUE(spinUntil([&] { return ada->presence->callsInFlight() == 0; }, kHearMs)); }

  std::unique_ptr<SocialCopy> ada;
  std::unique_ptr<SocialCopy> bea;
};

TEST_F(PresenceControllerTest, PublishedOnlyWhileSharedAndSeenLiveByTheFriend) {
  ada->listening.title = u"First"_s;
  ada->listening.playing = true;
  ada->presence->playerChanged();
  settle();
  EXPECT_FALSE(ownDocument());  // never chose to share

  ada->listening.share = u"friends"_s;
  ada->presence->stateChanged();
  settle();
  ASSERT_TRUE(beaSees(u"First"_s));
  const auto seen = *bea->presence->presenceOf(ada->uid);
  EXPECT_TRUE(seen.playing);
  EXPECT_EQ(seen.album, u"Album"_s);
  EXPECT_EQ(bea->presence->tierFor(ada->uid), FriendTier::listening);

  // A new song within 10 s waits for the end of the window.
  ada->listening.title = u"Second"_s;
  ada->presence->playerChanged();
  EXPECT_EQ(ada->presence->callsInFlight(), 0);
  ada->clock = ada->clock.addSecs(11);
  ASSERT_TRUE(ada->timers.fireNext());
  ASSERT_TRUE(beaSees(u"Second"_s));

  // Private listening takes the document away.
  ada->listening.privateListening = true;
  ada->presence->stateChanged();
  settle();
  EXPECT_FALSE(ownDocument());
  EXPECT_TRUE(spinUntil([&] { return !bea->presence->presenceOf(ada->uid); }, kHearMs));
  EXPECT_EQ(bea->presence->tierFor(ada->uid), FriendTier::offline);
}

TEST_F(PresenceControllerTest, ABlockedFriendNoLongerSeesThePresence) {
  ada->listening.title = u"Song"_s;
  ada->listening.share = u"friends"_s;
  ada->presence->stateChanged();
  settle();
  ASSERT_TRUE(beaSees(u"Song"_s));
  ASSERT_EQ(await(ada->blocks->block(bea->uid)), std::nullopt);
  // The friendship ends with the block, and the screen watches the friends that are left.
  ASSERT_TRUE(spinUntil([&] { return bea->friends->friends().isEmpty(); }, kHearMs));
  bea->presence->watchFriends({});
  EXPECT_FALSE(bea->presence->presenceOf(ada->uid));
  // The rules refuse a watch from someone blocked, so asking again shows nothing either.
  const auto read = await(bea->cloud.db().get(PresenceController::path(ada->uid)));
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().kind, CloudFailure::permissionDenied);
  bea->presence->endWatching();
  EXPECT_TRUE(bea->presence->presences().empty());
}

TEST_F(PresenceControllerTest, SigningOutDeletesTheOwnDocument) {
  ada->listening.title = u"Song"_s;
  ada->listening.share = u"everyone"_s;
  ada->presence->stateChanged();
  settle();
  ASSERT_TRUE(ownDocument());
  ada->presence->suspend();
  await(ada->presence->cleanUp());
  EXPECT_FALSE(ownDocument());
  // Suspended: nothing is written until the sign-out fails and writing resumes.
  ada->clock = ada->clock.addSecs(200);
  ada->presence->touch();
  settle();
  EXPECT_FALSE(ownDocument());
  ada->presence->resume();
  settle();
  EXPECT_TRUE(ownDocument());
}

// Three people: Bea watches her friend Ada and Cy, who is no friend of hers. The page of both is
// refused, and after a second refusal each is watched alone: Ada's songs come through.
TEST_F(PresenceControllerTest, APageWithSomeoneWhoIsNoFriendSplitsIntoSingleWatches) {
  SocialCopy cy(options_);
  cy.join(u"cyd"_s);
  ada->listening.title = u"Song"_s;
  ada->listening.share = u"friends"_s;
  ada->presence->stateChanged();
  settle();
  bea->presence->watchFriends({ada->uid, cy.uid});
  ASSERT_EQ(bea->presence->watchedPages().size(), 1);
  // Each refusal waits for its back-off, which the test lets pass.
  ASSERT_TRUE(spinUntil([&] {
    if (bea->timers.pending() > 0) bea->timers.fireNext();
    return bea->presence->watchedSingles().size() == 2;
  }, kHearMs));
  EXPECT_TRUE(bea->presence->watchedPages().isEmpty());
  EXPECT_TRUE(beaSees(u"Song"_s));
  EXPECT_FALSE(bea->presence->presenceOf(cy.uid));
  // The split lasts while they stay wanted.
  bea->presence->watchFriends({ada->uid, cy.uid});
  EXPECT_EQ(bea->presence->watchedSingles().size(), 2);
  bea->presence->watchFriends({ada->uid});
  EXPECT_EQ(bea->presence->watchedSingles(), QStringList{ada->uid});
  EXPECT_TRUE(bea->presence->watchedPages().isEmpty());
}

struct RefusalCase {
  std::optional<CloudFailure> failure;
  int pageSize;
  int refusals;
  PageRefusal decision;
};

class PageRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PageRefusalTest, FollowsTheCodeTheSizeAndTheRefusalsInARow) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(presencePageRefusal(c.failure, c.pageSize, c.refusals), c.decision);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, PageRefusalTest,
    ::testing::Values(RefusalCase{CloudFailure::failedPrecondition, 1, 1, PageRefusal::stopPaging},
                      RefusalCase{CloudFailure::permissionDenied, 2, 1, PageRefusal::retry},
                      RefusalCase{CloudFailure::permissionDenied, 2, 2, PageRefusal::split},
                      RefusalCase{CloudFailure::permissionDenied, 1, 5, PageRefusal::retry},
                      RefusalCase{CloudFailure::unavailable, 10, 3, PageRefusal::retry},
                      RefusalCase{std::nullopt, 10, 3, PageRefusal::retry}));

}  // namespace
}  // namespace pylo
