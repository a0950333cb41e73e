#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "core/net/timed_get.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/storage_rest.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::providerCredential;

class StorageRestTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ada_ = std::make_unique<IdentityRest>(options_);
    bo_ = std::make_unique<IdentityRest>(options_);
    ASSERT_TRUE(await(ada_->signInWithCredential(providerCredential(u"g-1"_s, u"ada@example.org"_s))));
    ASSERT_TRUE(await(bo_->signInWithCredential(providerCredential(u"g-2"_s, u"bo@example.org"_s))));
    adaFiles_ = std::make_unique<StorageRest>(options_, ada_.get());
    boFiles_ = std::make_unique<StorageRest>(options_, bo_.get());
  }

  QString adaSong(const QString& name) const { return u"users/"_s + ada_->currentUser()->uid + u"/songs/"_s + name; }

  std::unique_ptr<IdentityRest> ada_, bo_;
  std::unique_ptr<StorageRest> adaFiles_, boFiles_;
};

TEST_F(StorageRestTest, UploadsDownloadsListsAndRemovesOwnFiles) {
  const QByteArray bytes("ID3 and some audio \x00\x01\xff", 23);
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"k1"_s), bytes, u"audio/mpeg"_s)));
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"k2"_s), "two", u"audio/mpeg"_s)));
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"art/k1"_s), "cover", u"image/png"_s)));

  const auto back = await(adaFiles_->download(adaSong(u"k1"_s), 1024));
  ASSERT_TRUE(back) << back.error().message.toStdString();
  EXPECT_EQ(*back, bytes);

  // Two pages of one file each, and the folder below.
  const QString folder = u"users/"_s + ada_->currentUser()->uid + u"/songs"_s;
  const auto first = await(adaFiles_->list(folder, 1, {}));
  ASSERT_TRUE(first) << first.error().message.toStdString();
  EXPECT_EQ(first->items, QStringList{adaSong(u"k1"_s)});
  EXPECT_EQ(first->prefixes, QStringList{folder + u"/art/"_s});
  ASSERT_FALSE(first->nextPageToken.isEmpty());
  const auto second = await(adaFiles_->list(folder, 1, first->nextPageToken));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->items, QStringList{adaSong(u"k2"_s)});
  EXPECT_TRUE(second->nextPageToken.isEmpty());

  ASSERT_TRUE(await(adaFiles_->remove(adaSong(u"k1"_s))));
  const auto gone = await(adaFiles_->download(adaSong(u"k1"_s), 1024));
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().kind, CloudFailure::notFound);
}

TEST_F(StorageRestTest, AnotherUsersFolderIsRefused) {
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"k1"_s), "mine", u"audio/mpeg"_s)));
  StorageRest anonymous(options_, nullptr);
  struct Case {
    const char* name;
    std::function<QCoro::Task<Expected<void, CloudError>>()> attempt;
  };
  const auto asVoid = [](QCoro::Task<Expected<QByteArray, CloudError>> task) -> QCoro::Task<Expected<void, CloudError>> {
    const auto bytes = co_await std::move(task);
    if (!bytes) co_return Unexpected{bytes.error()};
    co_return {};
  };
  const QList<Case> cases = {
      {"another user reads", [&] { return asVoid(boFiles_->download(adaSong(u"k1"_s), 1024)); }},
      {"another user overwrites", [&] { return boFiles_->upload(adaSong(u"k1"_s), "theirs", u"audio/mpeg"_s); }},
      {"another user removes", [&] { return boFiles_->remove(adaSong(u"k1"_s)); }},
      {"anonymous reads", [&] { return asVoid(anonymous.download(adaSong(u"k1"_s), 1024)); }},
      {"a path outside every folder", [&] { return adaFiles_->upload(u"everyone/k1"_s, "x", u"audio/mpeg"_s); }},
  };
  for (const Case& c : cases) {
    const auto done = await(c.attempt());
    ASSERT_FALSE(done) << c.name;
    EXPECT_EQ(done.error().kind, CloudFailure::permissionDenied) << c.name;
  }
  EXPECT_EQ(*await(adaFiles_->download(adaSong(u"k1"_s), 1024)), "mine");
}

TEST_F(StorageRestTest, AFileOverTheLimitIsNotFetched) {
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"big"_s), QByteArray(4096, 'a'), u"audio/mpeg"_s)));
  const auto refused = await(adaFiles_->download(adaSong(u"big"_s), 4095));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, CloudFailure::resourceExhausted);
  EXPECT_TRUE(await(adaFiles_->download(adaSong(u"big"_s), 4096)));
}

TEST_F(StorageRestTest, AMalformedObjectPathIsRefusedBeforeSending) {
  for (const QString& path : {u""_s, u"/users/x"_s, u"users//x"_s, u"users/../x"_s, u"users/x/"_s}) {
    const auto done = await(adaFiles_->upload(path, "x", u"audio/mpeg"_s));
    ASSERT_FALSE(done) << path.toStdString();
    EXPECT_EQ(done.error().kind, CloudFailure::invalidArgument) << path.toStdString();
  }
}

TEST_F(StorageRestTest, TheDownloadAddressOpensTheFileWithoutAnAccount) {
  ASSERT_TRUE(await(adaFiles_->upload(adaSong(u"k1"_s), "shared", u"audio/mpeg"_s)));
  const auto address = await(adaFiles_->downloadUrl(adaSong(u"k1"_s)));
  ASSERT_TRUE(address) << address.error().message.toStdString();
  EXPECT_TRUE(address->query().contains(u"token="_s));
  QNetworkAccessManager network;
  const TimedReply reply = await(getWithin(network, QNetworkRequest(*address), std::chrono::seconds(5)));
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "shared");
}

}  // namespace
}  // namespace pylo
