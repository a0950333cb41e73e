#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/firestore_rest.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/storage_rest.h"
#include "l10n/lookup.h"
#include "state/account/account_deletion.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::providerCredential;

// The documents as the real database, until the chosen commit, which fails as an unreachable
// server would: a deletion broken off half-way.
class BreakingDb final : public CloudDb {
 public:
  BreakingDb(CloudDb& real, int breakAtCommit) : real_(real), left_(breakAtCommit) {}
  QCoro::Task<Expected<CloudDoc, CloudError>> get(QString path) override { return real_.get(path); }
  QCoro::Task<Expected<QList<CloudDoc>, CloudError>> query(CloudQuery query) override { return real_.query(query); }
  QCoro::Task<Expected<qint64, CloudError>> count(CloudQuery query) override { return real_.count(query); }
  QCoro::Task<Expected<void, CloudError>> commit(QList<CloudWrite> writes) override {
    if (--left_ == 0) return refused();
    return real_.commit(writes);
  }
  QCoro::Task<Expected<void, CloudError>> runTransaction(TransactionBody body) override {
    return real_.runTransaction(body);
  }
  std::unique_ptr<CloudListener> listen(CloudQuery query) override { return real_.listen(query); }
  std::unique_ptr<CloudListener> listenDocument(QString path) override { return real_.listenDocument(path); }

 private:
  static QCoro::Task<Expected<void, CloudError>> refused() {
    co_return Unexpected{CloudError{CloudFailure::unavailable, u"broken off"_s}};
  }
  CloudDb& real_;
  int left_;
};

class AccountDeletionTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ada_ = std::make_unique<IdentityRest>(options_, &network_);
    bo_ = std::make_unique<IdentityRest>(options_, &network_);
    ASSERT_TRUE(await(ada_->signInWithCredential(providerCredential(u"g-ada"_s, u"ada@example.org"_s))));
    ASSERT_TRUE(await(bo_->signInWithCredential(providerCredential(u"g-bo"_s, u"bo@example.org"_s))));
    uid_ = ada_->currentUser()->uid;
    other_ = bo_->currentUser()->uid;
    admin_ = std::make_unique<FirestoreRest>(options_, &adminAuth_, &network_);
    db_ = std::make_unique<FirestoreRest>(options_, ada_.get(), &network_);
    files_ = std::make_unique<StorageRest>(options_, ada_.get(), &network_);
  }

  void put(const QString& path, CloudFields fields = {{u"n"_s, 1}}) {
    const auto written = await(admin_->set(path, fields));
    ASSERT_TRUE(written) << path.toStdString() << ' ' << written.error().message.toStdString();
  }

  // Something of Ada's in every place the deletion knows, and a document of Bo's.
  void fillEveryPlace() {
    const QString pair = uid_ < other_ ? uid_ + u'_' + other_ : other_ + u'_' + uid_;
    put(u"users/"_s + uid_, {{u"name"_s, u"Ada"_s}});
    for (const QString& name : AccountDeletion::userCollections()) put(u"users/"_s + uid_ + u'/' + name + u"/d1"_s);
    // A full page of songs, so the paging takes a second read.
    for (int i = 2; i <= AccountDeletion::kPage; ++i) put(u"users/"_s + uid_ + u"/songs/s"_s + QString::number(i));
    put(u"sessions/"_s + uid_, {{u"host"_s, uid_}});
    for (const QString& name : AccountDeletion::sessionCollections()) put(u"sessions/"_s + uid_ + u'/' + name + u"/d1"_s);
    put(u"listenLinks/tokenOfAdaxxxxxxxxxxx"_s, {{u"host"_s, uid_}});
    put(u"friendships/"_s + pair, {{u"users"_s, QVariantList{uid_, other_}}});
    put(u"handles/ada"_s, {{u"uid"_s, uid_}});
    put(u"telegramLinks/codeOfAda"_s, {{u"uid"_s, uid_}});
    put(u"users/"_s + other_ + u"/profile/public"_s, {{u"handle"_s, u"bo"_s}});
    for (const QString& file : {u"users/"_s + uid_ + u"/songs/k1"_s, u"shares/"_s + uid_ + u"/"_s + other_ + u"/f.mp3"_s,
                                u"telegram/"_s + uid_ + u"/voice.ogg"_s, u"sessions/"_s + uid_ + u"/now.mp3"_s,
                                u"avatars/"_s + uid_})
      ASSERT_TRUE(await(files_->upload(file, "bytes", u"audio/mpeg"_s))) << file.toStdString();
  }

  // Every document and file of Ada's that is left.
  QStringList leftOfAda() {
    QStringList left;
    QStringList collections = {u"listenLinks"_s, u"friendships"_s, u"handles"_s, u"telegramLinks"_s};
    for (const QString& name : AccountDeletion::userCollections()) collections << u"users/"_s + uid_ + u'/' + name;
    for (const QString& name : AccountDeletion::sessionCollections()) collections << u"sessions/"_s + uid_ + u'/' + name;
    for (const QString& collection : collections) {
      const auto docs = await(admin_->query(CloudQuery::of(collection)));
      EXPECT_TRUE(docs);
      if (docs)
        for (const CloudDoc& doc : *docs) left << doc.path;
    }
    for (const QString& path : {u"users/"_s + uid_, u"sessions/"_s + uid_}) {
      const auto doc = await(admin_->get(path));
      if (doc && doc->exists) left << path;
    }
    std::unique_ptr<QNetworkReply> reply(network_.get(QNetworkRequest(QUrl(emulators_->standins().toString() + u"/objects"_s))));
    EXPECT_TRUE(test::spinUntil([&] { return reply->isFinished(); }));
    for (const QJsonValue& name : QJsonDocument::fromJson(reply->readAll()).array())
      if (name.toString().contains(uid_)) left << name.toString();
    return left;
  }

  AccountDeletion deletion(CloudDb& db) {
    return AccountDeletion(AccountDeletion::Ports{*ada_, db, *files_, nullptr});
  }

  static AccountDeletion::Prove proved() {
    return []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  }

  QNetworkAccessManager network_;
  test::AdminAuth adminAuth_;
  std::unique_ptr<IdentityRest> ada_;
  std::unique_ptr<IdentityRest> bo_;
  std::unique_ptr<FirestoreRest> admin_;
  std::unique_ptr<FirestoreRest> db_;
  std::unique_ptr<StorageRest> files_;
  QString uid_;
  QString other_;
};

TEST_F(AccountDeletionTest, RemovesEveryDocumentAndFileThenTheAccount) {
  fillEveryPlace();
  AccountDeletion run = deletion(*db_);
  QStringList steps;
  QList<qint64> songs;
  std::optional<qint64> total;
  run.onStep = [&steps](const QString& words) { steps << words; };
  run.onSongs = [&](qint64 done, std::optional<qint64> of) {
    songs << done;
    total = of;
  };
  int suspended = 0;
  bool resumed = false;
  const auto result = await(run.run(proved(), [&] {
    ++suspended;
    return [&resumed] { resumed = true; };
  }, {}, uid_));
  EXPECT_FALSE(result) << result->toStdString();
  EXPECT_EQ(suspended, 1);
  // A finished deletion leaves the steps suspended; the sign-out comes next.
  EXPECT_FALSE(resumed);
  EXPECT_EQ(leftOfAda(), QStringList());
  EXPECT_EQ(total, qint64(AccountDeletion::kPage));
  EXPECT_EQ(songs.last(), AccountDeletion::kPage);
  EXPECT_EQ(steps.first(), L::of().adTakingOffline());
  EXPECT_TRUE(steps.contains(L::of().alDeletingCollection(u"fcmTokens"_s)));
  EXPECT_EQ(steps.last(), L::of().adDeletingAccount());
  EXPECT_FALSE(ada_->currentUser());
  // The account is gone: the same person signing in again is a new account.
  const auto again = await(ada_->signInWithCredential(providerCredential(u"g-ada"_s, u"ada@example.org"_s)));
  ASSERT_TRUE(again);
  EXPECT_NE(again->uid, uid_);
  // Bo's own documents stay.
  EXPECT_TRUE(await(admin_->get(u"users/"_s + other_ + u"/profile/public"_s))->exists);
}

TEST_F(AccountDeletionTest, ADeletionBrokenOffFinishesWhenRunAgain) {
  fillEveryPlace();
  BreakingDb breaking(*db_, 4);
  bool resumed = false;
  const auto suspend = [&resumed] { return std::function<void()>([&resumed] { resumed = true; }); };
  AccountDeletion first = deletion(breaking);
  EXPECT_EQ(await(first.run(proved(), suspend, {}, uid_)), L::of().adOffline());
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(leftOfAda().isEmpty());
  EXPECT_TRUE(ada_->currentUser());
  AccountDeletion second = deletion(*db_);
  EXPECT_FALSE(await(second.run(proved(), suspend, {}, uid_)));
  EXPECT_EQ(leftOfAda(), QStringList());
}

TEST_F(AccountDeletionTest, NothingIsDeletedWithoutTheProofOrForAnotherAccount) {
  fillEveryPlace();
  const auto refusedProof = []() -> QCoro::Task<std::optional<QString>> { co_return u"Sign-in failed"_s; };
  bool suspended = false;
  const auto suspend = [&suspended] {
    suspended = true;
    return std::function<void()>();
  };
  AccountDeletion run = deletion(*db_);
  EXPECT_EQ(await(run.run(refusedProof, suspend, {}, uid_)), u"Sign-in failed"_s);
  EXPECT_EQ(await(run.run(proved(), suspend, {}, other_)), L::of().adWrongAccount());
  EXPECT_EQ(await(run.run(proved(), suspend, {}, QString())), L::of().adNotSignedIn());
  EXPECT_FALSE(suspended);
  EXPECT_TRUE(await(admin_->get(u"users/"_s + uid_))->exists);
}

TEST_F(AccountDeletionTest, TheBotsCodesAreFoundOnlyByTheirMaker) {
  put(u"telegramLinks/codeOfAda"_s, {{u"uid"_s, uid_}});
  FirestoreRest asBo(options_, bo_.get(), &network_);
  const auto mine = await(db_->query(CloudQuery::of(u"telegramLinks"_s).where(u"uid"_s, FilterOp::equal, uid_)));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->size(), 1);
  const auto theirs = await(asBo.query(CloudQuery::of(u"telegramLinks"_s).where(u"uid"_s, FilterOp::equal, uid_)));
  ASSERT_FALSE(theirs);
  EXPECT_EQ(theirs.error().kind, CloudFailure::permissionDenied);
  EXPECT_FALSE(await(db_->get(u"telegramLinks/codeOfAda"_s)));
}

TEST(DeletionWordsTest, EachRefusalHasItsSentence) {
  const L& words = L::of();
  EXPECT_EQ(deletionFailureWords(CloudFailure::permissionDenied), words.adServerRefused());
  EXPECT_EQ(deletionFailureWords(CloudFailure::network), words.adOffline());
  EXPECT_EQ(deletionFailureWords(CloudFailure::requiresRecentLogin), words.adNeedsFreshSignIn());
  EXPECT_EQ(deletionFailureWords(CloudFailure::aborted), words.adDeleteNotFinished() + u" (aborted)."_s);
}

}  // namespace
}  // namespace pylo
