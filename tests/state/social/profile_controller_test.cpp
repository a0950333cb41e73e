// Profiles and handles on the real cloud engines, with two and three people at once.
#include <gtest/gtest.h>

#include "data/social/profile_calls.h"
#include "l10n/lookup.h"
#include "support/social_copy.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::kHearMs;
using test::SocialCopy;
using test::spinUntil;

class ProfileControllerTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ada = std::make_unique<SocialCopy>(options_);
    bea = std::make_unique<SocialCopy>(options_);
  }

  std::optional<QString> ownerOf(SocialCopy& reader, const QString& handle) {
    const auto owner = await(ProfileCalls(reader.cloud.db()).ownerOf(handle));
    EXPECT_TRUE(owner);
    return owner ? *owner : std::nullopt;
  }

  std::unique_ptr<SocialCopy> ada;
  std::unique_ptr<SocialCopy> bea;
};

TEST_F(ProfileControllerTest, ASignedInUserWithoutAProfileIsAskedToSetOneUp) {
  EXPECT_FALSE(ada->profiles->needsSetup());  // signed out
  ada->signIn(u"ada"_s);
  EXPECT_TRUE(ada->profiles->needsSetup());
  EXPECT_FALSE(ada->profiles->profile());
}

TEST_F(ProfileControllerTest, TwoPeopleRacingForOneHandleExactlyOneWins) {
  ada->signIn(u"ada"_s);
  bea->signIn(u"bea"_s);
  QCoro::Task<std::optional<QString>> first = ada->profiles->createProfile(u"Ada"_s, u"ada"_s);
  QCoro::Task<std::optional<QString>> second = bea->profiles->createProfile(u"Bea"_s, u"  ADA "_s);
  const std::optional<QString> adaGot = await(std::move(first));
  const std::optional<QString> beaGot = await(std::move(second));
  ASSERT_NE(adaGot.has_value(), beaGot.has_value()) << "both or neither won";
  SocialCopy& winner = adaGot ? *bea : *ada;
  SocialCopy& loser = adaGot ? *ada : *bea;
  EXPECT_EQ(adaGot.value_or(*beaGot), L::of().awHandleTaken());
  EXPECT_EQ(ownerOf(loser, u"ada"_s), winner.uid);
  EXPECT_EQ(winner.profiles->handle(), u"ada"_s);
  EXPECT_FALSE(loser.profiles->profile());
  EXPECT_TRUE(loser.profiles->needsSetup());

  // The loser takes another handle.
  EXPECT_EQ(await(loser.profiles->createProfile(QString(), u"bea"_s)), std::nullopt);
  EXPECT_EQ(loser.profiles->handle(), u"bea"_s);
  // An empty name is the account's, else "Listener".
  EXPECT_FALSE(loser.profiles->displayName().isEmpty());
}

TEST_F(ProfileControllerTest, ChangingTheHandleReleasesTheOldOneAndATakenOneIsRefused) {
  ada->join(u"ada"_s);
  bea->join(u"bea"_s);
  EXPECT_EQ(await(ada->profiles->setHandle(u"bea"_s)), L::of().awHandleTaken());
  EXPECT_EQ(ada->profiles->handle(), u"ada"_s);
  EXPECT_EQ(await(ada->profiles->setHandle(u"no.dots"_s)), L::of().awHandleRules());
  // The same handle in capitals changes nothing.
  EXPECT_EQ(await(ada->profiles->setHandle(u" ADA "_s)), std::nullopt);

  EXPECT_EQ(await(ada->profiles->setHandle(u"ada_2"_s)), std::nullopt);
  EXPECT_EQ(ada->profiles->handle(), u"ada_2"_s);
  EXPECT_EQ(ownerOf(*bea, u"ada_2"_s), ada->uid);
  EXPECT_EQ(ownerOf(*bea, u"ada"_s), std::nullopt);
  // The released handle is free for someone else.
  EXPECT_EQ(await(bea->profiles->setHandle(u"ada"_s)), std::nullopt);
  EXPECT_EQ(ownerOf(*ada, u"ada"_s), bea->uid);
  EXPECT_EQ(ownerOf(*ada, u"bea"_s), std::nullopt);
}

TEST_F(ProfileControllerTest, TextsAreTrimmedClampedAndBounded) {
  ada->join(u"ada"_s);
  EXPECT_EQ(await(ada->profiles->saveProfileText(u"   "_s, {}, {})), L::of().awNameEmpty());
  EXPECT_EQ(await(ada->profiles->saveProfileText(QString(50, u'n'), u" Out walking "_s, u"Hi"_s)), std::nullopt);
  EXPECT_EQ(ada->profiles->displayName(), QString(40, u'n'));
  EXPECT_EQ(ada->profiles->status(), u"Out walking"_s);

  // The rules bound the status and the bio; a refused save changes nothing here.
  const std::optional<QString> refused = await(ada->profiles->saveProfileText(u"Ada"_s, QString(141, u's'), {}));
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->startsWith(L::of().awSaveFailed() + u": "_s)) << refused->toStdString();
  EXPECT_EQ(ada->profiles->status(), u"Out walking"_s);

  // Another copy of the same person reads what was saved.
  SocialCopy again(options_);
  again.signIn(u"ada"_s);
  ASSERT_TRUE(again.profiles->profile());
  EXPECT_EQ(again.profiles->displayName(), QString(40, u'n'));
  EXPECT_EQ(again.profiles->bio(), u"Hi"_s);
}

TEST_F(ProfileControllerTest, AProfileLostWhileItsHandleRemainsIsRebuiltFromTheRegistry) {
  ada->join(u"ada"_s);
  ASSERT_TRUE(await(ada->cloud.db().remove(ProfileCalls::profilePath(ada->uid))));

  SocialCopy again(options_);
  again.signIn(u"ada"_s);
  ASSERT_TRUE(again.profiles->profile());
  EXPECT_EQ(again.profiles->handle(), u"ada"_s);
  EXPECT_FALSE(again.profiles->needsSetup());
  const auto stored = await(again.cloud.db().get(ProfileCalls::profilePath(ada->uid)));
  ASSERT_TRUE(stored && stored->exists);
  EXPECT_EQ(stored->data.value(u"handle"_s), u"ada"_s);
}

TEST_F(ProfileControllerTest, OthersAreFoundByHandleAndReadOnceWhileCached) {
  ada->join(u"ada"_s);
  bea->join(u"bea"_s);
  ASSERT_EQ(await(ada->profiles->saveProfileText(u"Ada L"_s, u"Busy"_s, {})), std::nullopt);

  bool failed = false;
  const auto found = await(bea->profiles->lookupByHandle(u" ADA"_s, [&] { failed = true; }));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->uid, ada->uid);
  EXPECT_EQ(found->displayName, u"Ada L"_s);
  EXPECT_FALSE(found->photoUrl);  // others never fall back to the account's picture
  EXPECT_FALSE(failed);
  EXPECT_EQ(await(bea->profiles->lookupByHandle(u"nobody_here"_s, [&] { failed = true; })), std::nullopt);
  EXPECT_FALSE(failed);
  EXPECT_EQ(await(bea->profiles->lookupByHandle(u"   "_s)), std::nullopt);

  // Two reads of one uid at once share one read, and the cache answers after it.
  QCoro::Task<std::optional<PyloProfile>> one = bea->profiles->fetchProfile(ada->uid, true);
  QCoro::Task<std::optional<PyloProfile>> two = bea->profiles->fetchProfile(ada->uid, true);
  EXPECT_EQ(await(std::move(one)), await(std::move(two)));
  EXPECT_TRUE(bea->profiles->cachedProfile(ada->uid));
  EXPECT_FALSE(bea->profiles->lastReadFailed(ada->uid));

  // A summary that is not shared with the reader gives no top songs and is no failure.
  ASSERT_TRUE(await(ada->cloud.db().set(ProfileCalls::historyPath(ada->uid),
                                        {{u"share"_s, u"friends"_s}, {u"streak"_s, 4}})));
  const auto unshared = await(bea->profiles->fetchProfile(ada->uid, true));
  ASSERT_TRUE(unshared);
  EXPECT_EQ(unshared->streak, 0);
  EXPECT_FALSE(unshared->historyFailed);
  EXPECT_FALSE(bea->profiles->lastReadFailed(ada->uid));

  // Another user signing in on this copy starts with an empty cache.
  bea->cloud.auth().signOut();
  EXPECT_TRUE(spinUntil([&] { return !bea->profiles->signedIn(); }, kHearMs));
  EXPECT_FALSE(bea->profiles->cachedProfile(ada->uid));
}

}  // namespace
}  // namespace pylo
