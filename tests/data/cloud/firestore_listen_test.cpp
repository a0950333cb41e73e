#include <gtest/gtest.h>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/firestore_rest.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::spinUntil;

// Everything one listener told.
struct Heard {
  explicit Heard(std::unique_ptr<CloudListener> listener) : listener(std::move(listener)) {
    QObject::connect(this->listener.get(), &CloudListener::snapshot, [this](const QList<CloudDoc>& docs) { snapshots.append(docs); });
    QObject::connect(this->listener.get(), &CloudListener::failed, [this](const CloudError& error) { failures.append(error); });
  }

  QStringList lastIds() const {
    QStringList ids;
    for (const CloudDoc& doc : snapshots.value(snapshots.size() - 1))
      if (doc.exists) ids.append(doc.id());
    return ids;
  }
  bool heardIds(const QStringList& ids) const { return !snapshots.isEmpty() && lastIds() == ids; }

  std::unique_ptr<CloudListener> listener;
  QList<QList<CloudDoc>> snapshots;
  QList<CloudError> failures;
};

// Generous: the engine may be restarting under the sanitizers on a busy machine.
constexpr int kHearMs = 60000;

class FirestoreListenTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_ = std::make_unique<FirestoreRest>(options_, &admin_);
    writer_ = std::make_unique<FirestoreRest>(options_, &admin_);
  }

  void write(const QString& path, CloudFields fields) { ASSERT_TRUE(await(writer_->set(path, std::move(fields)))); }

  test::AdminAuth admin_;
  std::unique_ptr<FirestoreRest> db_;
  std::unique_ptr<FirestoreRest> writer_;
};

TEST_F(FirestoreListenTest, AQuerySeesAnotherClientsChangesInItsOrder) {
  write(u"users/u1/songs/a"_s, {{u"plays"_s, 3LL}});
  Heard heard(db_->listen(CloudQuery::of(u"users/u1/songs"_s).where(u"plays"_s, FilterOp::greaterOrEqual, 2LL).orderBy(u"plays"_s, true)));
  ASSERT_TRUE(spinUntil([&] { return heard.heardIds({u"a"_s}); }, kHearMs));

  write(u"users/u1/songs/b"_s, {{u"plays"_s, 9LL}});
  ASSERT_TRUE(spinUntil([&] { return heard.heardIds({u"b"_s, u"a"_s}); }, kHearMs));
  write(u"users/u1/songs/a"_s, {{u"plays"_s, 1LL}});  // no longer matches
  ASSERT_TRUE(spinUntil([&] { return heard.heardIds({u"b"_s}); }, kHearMs));
  ASSERT_TRUE(await(writer_->remove(u"users/u1/songs/b"_s)));
  ASSERT_TRUE(spinUntil([&] { return heard.heardIds({}); }, kHearMs));
  EXPECT_TRUE(heard.failures.isEmpty());
}

TEST_F(FirestoreListenTest, ADocumentListenerTellsWhenItIsMissing) {
  Heard heard(db_->listenDocument(u"users/u1/devices/d1"_s));
  ASSERT_TRUE(spinUntil([&] { return !heard.snapshots.isEmpty(); }, kHearMs));
  ASSERT_EQ(heard.snapshots.last().size(), 1);
  EXPECT_FALSE(heard.snapshots.last().first().exists);
  EXPECT_EQ(heard.snapshots.last().first().path, u"users/u1/devices/d1"_s);

  write(u"users/u1/devices/d1"_s, {{u"command"_s, u"pause"_s}});
  ASSERT_TRUE(spinUntil([&] { return heard.heardIds({u"d1"_s}); }, kHearMs));
  EXPECT_EQ(heard.snapshots.last().first().data.value(u"command"_s), u"pause"_s);
}

TEST_F(FirestoreListenTest, AListenerComesBackAfterTheEngineRestarts) {
  Heard heard(db_->listenDocument(u"users/u1/devices/d1"_s));
  ASSERT_TRUE(spinUntil([&] { return !heard.snapshots.isEmpty(); }, kHearMs));
  emulators_->stopFirestore();
  ASSERT_TRUE(spinUntil([&] { return !heard.failures.isEmpty(); }, kHearMs));
  EXPECT_TRUE(isTransient(heard.failures.first().kind)) << heard.failures.first().message.toStdString();
  ASSERT_TRUE(emulators_->startFirestore());

  write(u"users/u1/devices/d1"_s, {{u"name"_s, u"Desk"_s}});
  EXPECT_TRUE(spinUntil([&] { return heard.heardIds({u"d1"_s}); }, kHearMs));
}

TEST_F(FirestoreListenTest, AQueryTheEngineCannotRunFailsWithoutSubscribing) {
  QVariantList eleven;
  for (int i = 0; i < 11; ++i) eleven.append(qint64(i));
  Heard heard(db_->listen(CloudQuery::of(u"users/u1/songs"_s).where(u"n"_s, FilterOp::in, eleven)));
  ASSERT_TRUE(spinUntil([&] { return !heard.failures.isEmpty(); }));
  EXPECT_EQ(heard.failures.first().kind, CloudFailure::invalidArgument);
  EXPECT_TRUE(heard.snapshots.isEmpty());
}

}  // namespace
}  // namespace pylo
