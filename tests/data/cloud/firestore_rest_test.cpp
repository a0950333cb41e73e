#include <QDateTime>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "data/cloud/firestore_rest.h"
#include "support/async.h"
#include "data/cloud/cloud_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

class FirestoreRestTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_ = std::make_unique<FirestoreRest>(options_, &admin_);
  }

  CloudDoc read(const QString& path) {
    auto doc = await(db_->get(path));
    EXPECT_TRUE(doc) << doc.error().message.toStdString();
    return doc ? *doc : CloudDoc{};
  }

  void put(const QString& path, CloudFields fields) {
    auto done = await(db_->set(path, std::move(fields)));
    ASSERT_TRUE(done) << done.error().message.toStdString();
  }

  test::AdminAuth admin_;
  std::unique_ptr<FirestoreRest> db_;
};

TEST_F(FirestoreRestTest, ValuesOfEveryTypeComeBackAsWritten) {
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(1767225600123, Qt::UTC);
  const CloudFields fields{{u"null"_s, QVariant()},
                           {u"flag"_s, true},
                           {u"count"_s, qint64(9007199254740993)},
                           {u"ratio"_s, 0.25},
                           {u"name"_s, u"Zoë \"quoted\""_s},
                           {u"bytes"_s, QByteArray("\x00\xff", 2)},
                           {u"at"_s, when},
                           {u"list"_s, QVariantList{1LL, u"two"_s, QVariantMap{{u"three"_s, 3LL}}}},
                           {u"map"_s, QVariantMap{{u"inner key"_s, u"v"_s}}}};
  put(u"users/u1/things/all"_s, fields);
  const CloudDoc doc = read(u"users/u1/things/all"_s);
  EXPECT_TRUE(doc.exists);
  EXPECT_EQ(doc.id(), u"all"_s);
  EXPECT_EQ(doc.data, fields);
}

TEST_F(FirestoreRestTest, MergeKeepsOtherFieldsAndUpdateNeedsTheDocument) {
  put(u"users/u1/devices/d1"_s, {{u"name"_s, u"Desk"_s}, {u"state"_s, QVariantMap{{u"a"_s, 1LL}, {u"b"_s, 2LL}}}});
  ASSERT_TRUE(await(db_->merge(u"users/u1/devices/d1"_s, {{u"state"_s, QVariantMap{{u"b"_s, 3LL}}}, {u"title"_s, u"Song"_s}})));
  EXPECT_EQ(read(u"users/u1/devices/d1"_s).data,
            (CloudFields{{u"name"_s, u"Desk"_s}, {u"title"_s, u"Song"_s}, {u"state"_s, QVariantMap{{u"a"_s, 1LL}, {u"b"_s, 3LL}}}}));

  // An update replaces each named field whole; a dotted name reaches into a map.
  ASSERT_TRUE(await(db_->update(u"users/u1/devices/d1"_s, {{u"state.a"_s, 5LL}, {u"name"_s, u"Laptop"_s}})));
  EXPECT_EQ(read(u"users/u1/devices/d1"_s).data.value(u"state"_s), (QVariantMap{{u"a"_s, 5LL}, {u"b"_s, 3LL}}));
  EXPECT_EQ(read(u"users/u1/devices/d1"_s).data.value(u"name"_s), u"Laptop"_s);

  const auto missing = await(db_->update(u"users/u1/devices/none"_s, {{u"command"_s, u"play"_s}}));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, CloudFailure::notFound);
  EXPECT_FALSE(read(u"users/u1/devices/none"_s).exists);

  ASSERT_TRUE(await(db_->remove(u"users/u1/devices/d1"_s)));
  EXPECT_FALSE(read(u"users/u1/devices/d1"_s).exists);
}

TEST_F(FirestoreRestTest, ServerComputedValues) {
  put(u"users/u1/stats/s"_s, {{u"plays"_s, 1LL}, {u"tags"_s, QVariantList{u"a"_s, u"b"_s}}, {u"gone"_s, u"x"_s}});
  ASSERT_TRUE(await(db_->merge(u"users/u1/stats/s"_s, {{u"plays"_s, FieldOp::increment(4)},
                                                       {u"tags"_s, FieldOp::arrayUnion({u"b"_s, u"c"_s})},
                                                       {u"gone"_s, FieldOp::deleteField()},
                                                       {u"at"_s, FieldOp::serverTimestamp()}})));
  CloudDoc doc = read(u"users/u1/stats/s"_s);
  EXPECT_EQ(doc.data.value(u"plays"_s), 5LL);
  EXPECT_EQ(doc.data.value(u"tags"_s), (QVariantList{u"a"_s, u"b"_s, u"c"_s}));
  EXPECT_FALSE(doc.data.contains(u"gone"_s));
  // The server's time of the request, which comes before the write's time.
  const QDateTime at = doc.data.value(u"at"_s).toDateTime();
  EXPECT_TRUE(at.isValid());
  EXPECT_LE(at, doc.updateTime);

  ASSERT_TRUE(await(db_->update(u"users/u1/stats/s"_s, {{u"tags"_s, FieldOp::arrayRemove({u"a"_s})}})));
  EXPECT_EQ(read(u"users/u1/stats/s"_s).data.value(u"tags"_s), (QVariantList{u"b"_s, u"c"_s}));

  // Removing a field makes no sense in a whole write: refused before sending.
  const auto refused = await(db_->set(u"users/u1/stats/s"_s, {{u"plays"_s, FieldOp::deleteField()}}));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, CloudFailure::invalidArgument);
  EXPECT_EQ(read(u"users/u1/stats/s"_s).data.value(u"plays"_s), 5LL);
}

TEST_F(FirestoreRestTest, AddGeneratesIdsAndCreateNeverOverwrites) {
  const auto added = await(db_->add(u"reports"_s, {{u"why"_s, u"spam"_s}}));
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->startsWith(u"reports/"_s));
  EXPECT_EQ(added->section(u'/', 1).size(), 20);
  EXPECT_EQ(read(*added).data.value(u"why"_s), u"spam"_s);

  const auto again = await(db_->commit({CloudWrite::create(*added, {{u"why"_s, u"other"_s}})}));
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().kind, CloudFailure::alreadyExists);
  EXPECT_EQ(read(*added).data.value(u"why"_s), u"spam"_s);
}

TEST_F(FirestoreRestTest, BadPathsAreRefusedBeforeSending) {
  for (const QString& path : {u""_s, u"users"_s, u"users/u1/songs"_s}) {
    SCOPED_TRACE(path.toStdString());
    const auto got = await(db_->get(path));
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, CloudFailure::invalidArgument);
  }
}

struct QueryCase {
  const char* name;
  std::function<CloudQuery()> query;
  QStringList ids;  // in the answer's order
};

class FirestoreQueryTest : public FirestoreRestTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(FirestoreQueryTest, FindsWhatTheQueryAsks) {
  const QList<std::pair<QString, CloudFields>> songs = {
      {u"users/u1/songs/a"_s, {{u"title"_s, u"Alpha"_s}, {u"plays"_s, 3LL}, {u"tags"_s, QVariantList{u"rock"_s}}}},
      {u"users/u1/songs/b"_s, {{u"title"_s, u"Beta"_s}, {u"plays"_s, 7LL}, {u"tags"_s, QVariantList{u"jazz"_s, u"rock"_s}}}},
      {u"users/u1/songs/c"_s, {{u"title"_s, u"Gamma"_s}, {u"plays"_s, 1LL}, {u"tags"_s, QVariantList{}}}},
      {u"users/u2/songs/d"_s, {{u"title"_s, u"Delta"_s}, {u"plays"_s, 5LL}, {u"tags"_s, QVariantList{u"rock"_s}}}},
  };
  QList<CloudWrite> writes;
  for (const auto& [path, fields] : songs) writes.append(CloudWrite::set(path, fields));
  ASSERT_TRUE(await(db_->commit(writes)));

  const CloudQuery query = GetParam().query();
  const auto found = await(db_->query(query));
  ASSERT_TRUE(found) << found.error().message.toStdString();
  QStringList ids;
  for (const CloudDoc& doc : *found) ids.append(doc.id());
  if (query.order.isEmpty()) ids.sort();
  EXPECT_EQ(ids, GetParam().ids);

  const auto counted = await(db_->count(query));
  ASSERT_TRUE(counted) << counted.error().message.toStdString();
  EXPECT_EQ(*counted, GetParam().ids.size());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FirestoreQueryTest,
    ::testing::Values(
        QueryCase{"all", [] { return CloudQuery::of(u"users/u1/songs"_s); }, {u"a"_s, u"b"_s, u"c"_s}},
        QueryCase{"equal", [] { return CloudQuery::of(u"users/u1/songs"_s).where(u"title"_s, FilterOp::equal, u"Beta"_s); },
                  {u"b"_s}},
        QueryCase{"range", [] { return CloudQuery::of(u"users/u1/songs"_s).where(u"plays"_s, FilterOp::greaterOrEqual, 3LL); },
                  {u"a"_s, u"b"_s}},
        QueryCase{"arrayContains",
                  [] { return CloudQuery::of(u"users/u1/songs"_s).where(u"tags"_s, FilterOp::arrayContains, u"rock"_s); },
                  {u"a"_s, u"b"_s}},
        QueryCase{"in",
                  [] {
                    return CloudQuery::of(u"users/u1/songs"_s)
                        .where(u"title"_s, FilterOp::in, QVariantList{u"Alpha"_s, u"Gamma"_s, u"Delta"_s});
                  },
                  {u"a"_s, u"c"_s}},
        QueryCase{"orderAndLimit",
                  [] { return CloudQuery::of(u"users/u1/songs"_s).orderBy(u"plays"_s, true).limitTo(2); },
                  {u"b"_s, u"a"_s}},
        QueryCase{"startAfter",
                  [] { return CloudQuery::of(u"users/u1/songs"_s).orderBy(u"plays"_s).after({1LL}); },
                  {u"a"_s, u"b"_s}},
        QueryCase{"group",
                  [] { return CloudQuery::groupOf(u"songs"_s).where(u"tags"_s, FilterOp::arrayContains, u"rock"_s); },
                  {u"a"_s, u"b"_s, u"d"_s}},
        QueryCase{"groupByDocument",
                  [] {
                    return CloudQuery::groupOf(u"songs"_s).where(
                        CloudFilter::documentId(), FilterOp::in,
                        QVariantList{u"users/u1/songs/b"_s, u"users/u2/songs/d"_s, u"users/u2/songs/b"_s});
                  },
                  {u"b"_s, u"d"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirestoreRestTest, ListFiltersTakeOneToTenValues) {
  QVariantList eleven;
  for (int i = 0; i < 11; ++i) eleven.append(QString::number(i));
  for (const QVariantList& values : {QVariantList{}, eleven}) {
    const auto found = await(db_->query(CloudQuery::of(u"users/u1/songs"_s).where(u"title"_s, FilterOp::in, values)));
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error().kind, CloudFailure::invalidArgument);
  }
  eleven.removeLast();
  EXPECT_TRUE(await(db_->query(CloudQuery::of(u"users/u1/songs"_s).where(u"title"_s, FilterOp::in, eleven))));
}

QList<CloudWrite> numbered(int n) {
  QList<CloudWrite> writes;
  for (int i = 0; i < n; ++i) writes.append(CloudWrite::set(u"users/u1/songs/s%1"_s.arg(i), {{u"n"_s, qint64(i)}}));
  return writes;
}

TEST_F(FirestoreRestTest, BatchesHoldAtMostFiveHundredWrites) {
  const auto tooMany = await(db_->commit(numbered(501)));
  ASSERT_FALSE(tooMany);
  EXPECT_EQ(tooMany.error().kind, CloudFailure::invalidArgument);
  EXPECT_EQ(*await(db_->count(CloudQuery::of(u"users/u1/songs"_s))), 0);

  ASSERT_TRUE(await(db_->commit(numbered(500))));
  EXPECT_EQ(*await(db_->count(CloudQuery::of(u"users/u1/songs"_s))), 500);
}

TEST_F(FirestoreRestTest, RemoveAllDeletesPageByPage) {
  ASSERT_TRUE(await(db_->commit(numbered(250))));
  const auto removed = await(db_->removeAll(CloudQuery::of(u"users/u1/songs"_s), 100));
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, 250);
  EXPECT_EQ(*await(db_->count(CloudQuery::of(u"users/u1/songs"_s))), 0);
}

QCoro::Task<Expected<void, CloudError>> incrementTimes(CloudDb& db, int times) {
  for (int i = 0; i < times; ++i) {
    const auto done = co_await db.runTransaction([](CloudTransaction& transaction) -> QCoro::Task<Expected<void, CloudError>> {
      const auto counter = co_await transaction.get(u"users/u1/counters/c"_s);
      if (!counter) co_return Unexpected{counter.error()};
      transaction.write(CloudWrite::set(u"users/u1/counters/c"_s, {{u"n"_s, counter->data.value(u"n"_s).toLongLong() + 1}}));
      co_return {};
    });
    if (!done) co_return done;
  }
  co_return {};
}

QCoro::Task<QList<Expected<void, CloudError>>> bothAtOnce(QCoro::Task<Expected<void, CloudError>> a,
                                                         QCoro::Task<Expected<void, CloudError>> b) {
  // Both are already running; awaiting one after the other collects their ends.
  QList<Expected<void, CloudError>> ends;
  ends.append(co_await std::move(a));
  ends.append(co_await std::move(b));
  co_return ends;
}

TEST_F(FirestoreRestTest, TransactionsUnderContentionLoseNoIncrement) {
  FirestoreRest other(options_, &admin_);
  const auto ends = await(bothAtOnce(incrementTimes(*db_, 50), incrementTimes(other, 50)), std::chrono::minutes(3));
  for (const auto& end : ends) ASSERT_TRUE(end) << end.error().message.toStdString();
  EXPECT_EQ(read(u"users/u1/counters/c"_s).data.value(u"n"_s), 100LL);
}

TEST_F(FirestoreRestTest, AFailingBodyWritesNothing) {
  const auto done = await(db_->runTransaction([](CloudTransaction& transaction) -> QCoro::Task<Expected<void, CloudError>> {
    transaction.write(CloudWrite::set(u"users/u1/counters/c"_s, {{u"n"_s, 1LL}}));
    co_return Unexpected{CloudError{CloudFailure::failedPrecondition, u"taken"_s}};
  }));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, CloudFailure::failedPrecondition);
  EXPECT_FALSE(read(u"users/u1/counters/c"_s).exists);
}

TEST_F(FirestoreRestTest, AStoppedServerFailsAtOnceAndASilentOneWithinTheLimit) {
  emulators_->stopFirestore();
  const auto offline = await(db_->get(u"users/u1/songs/a"_s));
  ASSERT_TRUE(emulators_->startFirestore());
  ASSERT_FALSE(offline);
  EXPECT_EQ(offline.error().kind, CloudFailure::network);
  EXPECT_TRUE(isTransient(offline.error().kind));

  // A server that takes the connection and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  CloudOptions options = options_;
  options.firestore = QUrl(u"http://127.0.0.1:%1"_s.arg(silent.serverPort()));
  options.callLimit = std::chrono::milliseconds(300);
  FirestoreRest stuck(options, &admin_);
  const auto late = await(stuck.get(u"users/u1/songs/a"_s));
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, CloudFailure::timedOut);
  const auto commit = await(stuck.set(u"users/u1/songs/a"_s, {{u"n"_s, 1LL}}));
  ASSERT_FALSE(commit);
  EXPECT_EQ(commit.error().kind, CloudFailure::timedOut);

  // And the restarted engine serves again.
  EXPECT_TRUE(await(db_->set(u"users/u1/songs/a"_s, {{u"n"_s, 1LL}})));
}

TEST(FirestoreRestOptions, WithoutAProjectNothingIsSent) {
  FirestoreRest db(CloudOptions{}, nullptr);
  const auto got = await(db.get(u"users/u1"_s));
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().kind, CloudFailure::notConfigured);
}

}  // namespace
}  // namespace pylo
