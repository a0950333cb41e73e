#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "data/cloud/firestore_rest.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/cloud_fixture.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::providerCredential;

class IdentityRestTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auth_ = std::make_unique<IdentityRest>(options_, nullptr, [this] { return now_; });
  }

  CloudUser signIn(const IdpCredential& credential) {
    auto user = await(auth_->signInWithCredential(credential));
    EXPECT_TRUE(user) << user.error().message.toStdString();
    return user ? *user : CloudUser{};
  }

  qint64 now_ = QDateTime::currentMSecsSinceEpoch();
  std::unique_ptr<IdentityRest> auth_;
};

TEST_F(IdentityRestTest, AGoogleCredentialSignsInToOneAccount) {
  QSignalSpy stream(auth_.get(), &CloudAuth::userChanged);
  const CloudUser first = signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  EXPECT_FALSE(first.uid.isEmpty());
  EXPECT_EQ(first.email, u"ada@example.org"_s);
  EXPECT_EQ(first.providers, QStringList{u"google.com"_s});
  EXPECT_EQ(auth_->currentUser(), first);
  EXPECT_EQ(stream.count(), 1);

  auth_->signOut();
  EXPECT_FALSE(auth_->currentUser());
  EXPECT_EQ(stream.count(), 2);
  EXPECT_EQ(signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s)).uid, first.uid);
  EXPECT_NE(signIn(providerCredential(u"g-2"_s, u"bo@example.org"_s)).uid, first.uid);
}

TEST_F(IdentityRestTest, AnExpiredTokenIsRefreshedAndStillOpensTheUsersDocuments) {
  const CloudUser user = signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  const qint64 firstExpiry = auth_->tokenExpiresAtMs();
  ASSERT_GT(firstExpiry, now_ + IdentityRest::kRefreshAheadMs);

  // Well inside its life the token is kept; past its expiry it is refreshed.
  const auto kept = await(auth_->idToken());
  ASSERT_TRUE(kept);
  EXPECT_EQ(auth_->tokenExpiresAtMs(), firstExpiry);
  now_ = firstExpiry + 60000;
  const auto fresh = await(auth_->idToken());
  ASSERT_TRUE(fresh) << fresh.error().message.toStdString();
  EXPECT_GT(auth_->tokenExpiresAtMs(), now_ + IdentityRest::kRefreshAheadMs);

  FirestoreRest db(options_, auth_.get());
  const auto written = await(db.set(u"users/"_s + user.uid + u"/settings/notifs"_s, {{u"friendReq"_s, true}}));
  EXPECT_TRUE(written) << written.error().message.toStdString();
}

TEST_F(IdentityRestTest, LinkingAddsAProviderUnlessItIsAnotherAccounts) {
  signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  const auto linked = await(auth_->linkWithCredential(providerCredential(u"a-1"_s, u"ada@example.org"_s, u"apple.com"_s)));
  ASSERT_TRUE(linked) << linked.error().message.toStdString();
  EXPECT_TRUE(linked->providers.contains(u"apple.com"_s));
  EXPECT_TRUE(linked->providers.contains(u"google.com"_s));

  IdentityRest other(options_);
  ASSERT_TRUE(await(other.signInWithCredential(providerCredential(u"g-2"_s, u"bo@example.org"_s))));
  const auto taken = await(other.linkWithCredential(providerCredential(u"a-1"_s, u"ada@example.org"_s, u"apple.com"_s)));
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.error().kind, CloudFailure::credentialInUse);
}

TEST_F(IdentityRestTest, AnUnverifiedEMailOfAnAccountThatSignsInAnotherWaySignsNobodyIn) {
  const CloudUser ada = signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  IdentityRest other(options_);
  const auto refused =
      await(other.signInWithCredential(providerCredential(u"a-1"_s, u"ada@example.org"_s, u"apple.com"_s, false)));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, CloudFailure::accountExists);
  EXPECT_FALSE(other.currentUser());
  // The account keeps the one way it had.
  EXPECT_EQ(await(auth_->reload())->providers, QStringList{u"google.com"_s});
  EXPECT_EQ(auth_->currentUser()->uid, ada.uid);
}

TEST_F(IdentityRestTest, ReauthenticationMustProveTheSameAccount) {
  signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  EXPECT_TRUE(await(auth_->reauthenticate(providerCredential(u"g-1"_s, u"ada@example.org"_s))));
  const auto other = await(auth_->reauthenticate(providerCredential(u"g-2"_s, u"bo@example.org"_s)));
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().kind, CloudFailure::userMismatch);
  EXPECT_TRUE(auth_->currentUser());
}

TEST_F(IdentityRestTest, NameChangesAndDeletionReachTheStream) {
  const CloudUser user = signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s));
  QSignalSpy stream(auth_.get(), &CloudAuth::userChanged);
  const auto named = await(auth_->setDisplayName(u"Ada"_s));
  ASSERT_TRUE(named) << named.error().message.toStdString();
  EXPECT_EQ(auth_->currentUser()->displayName, u"Ada"_s);
  EXPECT_EQ(stream.count(), 1);

  ASSERT_TRUE(await(auth_->deleteUser()));
  EXPECT_FALSE(auth_->currentUser());
  EXPECT_EQ(stream.count(), 2);
  EXPECT_NE(signIn(providerCredential(u"g-1"_s, u"ada@example.org"_s)).uid, user.uid);
}

TEST_F(IdentityRestTest, FailuresComeBackAsKinds) {
  const auto signedOut = await(auth_->idToken());
  ASSERT_FALSE(signedOut);
  EXPECT_EQ(signedOut.error().kind, CloudFailure::signedOut);

  const auto garbage = await(auth_->signInWithCredential(IdpCredential{u"google.com"_s, u"not-a-token"_s, {}, {}}));
  ASSERT_FALSE(garbage);
  EXPECT_EQ(garbage.error().kind, CloudFailure::invalidCredential);

  CloudOptions closed = options_;
  closed.identityToolkit = QUrl(u"http://127.0.0.1:9/identitytoolkit.googleapis.com"_s);
  IdentityRest offline(closed);
  const auto unreachable = await(offline.signInWithCredential(providerCredential(u"g-1"_s, u"ada@example.org"_s)));
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error().kind, CloudFailure::network);
  EXPECT_FALSE(offline.currentUser());
}

TEST_F(IdentityRestTest, AnUnreachableRefreshKeepsTheSession) {
  CloudOptions options = options_;
  IdentityRest auth(options, nullptr, [this] { return now_; });
  ASSERT_TRUE(await(auth.signInWithCredential(providerCredential(u"g-1"_s, u"ada@example.org"_s))));
  now_ += 2 * 3600 * 1000;
  emulators_->stopAuth();
  const auto token = await(auth.idToken());
  ASSERT_TRUE(emulators_->startAuth());
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error().kind, CloudFailure::network);
  EXPECT_TRUE(auth.currentUser());
}

}  // namespace
}  // namespace pylo
