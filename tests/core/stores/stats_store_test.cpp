#include "core/stores/stats_store.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPromise>
#include <gtest/gtest.h>

#include <qcoro/qcorofuture.h>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/stored_json.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

json::object envelopeOf(const QString& text) { return json::parse(text.toStdString()).as_object(); }

class StatsStoreTest : public ::testing::Test {
 protected:
  QString stored(const QString& key) const { return prefs.getString(key).value_or(QString()); }
  void expectQuarantined(const QString& key, const QString& refused) {
    EXPECT_FALSE(prefs.contains(key));
    EXPECT_EQ(prefs.getString(key + u".corrupt"_s), refused);
    EXPECT_TRUE(QuarantineNotice::pending(prefs).contains(key));
  }
  // A seal worker that waits until the gate opens.
  void holdSealsUntilTheGateOpens() {
    gate.start();
    store.sealInBackground = [this](PlayCounts counts, PlayTimes times,
                                    QString salt) -> QCoro::Task<std::optional<SealedStats>> {
      co_await gate.future();
      co_return sealPlayStats(counts, times, salt);
    };
  }

  Preferences prefs;
  StatsStore store{prefs};
  QPromise<void> gate;
};

TEST_F(StatsStoreTest, FreshInstallHasASaltAndEmptyStatistics) {
  const QString salt = stored(u"statsSalt"_s);
  EXPECT_EQ(salt.size(), 44);
  EXPECT_EQ(QByteArray::fromBase64(salt.toLatin1()).size(), 32);
  EXPECT_EQ(store.salt(), salt);
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  EXPECT_TRUE(store.loadPlayTimes().isEmpty());
  EXPECT_TRUE(store.loadRecents().isEmpty());
  EXPECT_EQ(prefs.keys(), QStringList{u"statsSalt"_s});
  EXPECT_EQ(StatsStore(prefs).salt(), salt);
}

TEST_F(StatsStoreTest, SavedCountsReadBackFromAnEnvelope) {
  const PlayCounts counts{{u"t1"_s, 3}, {u"t2"_s, 10}};
  store.savePlayCounts(counts);
  const json::object envelope = envelopeOf(stored(u"playCounts"_s));
  ASSERT_EQ(envelope.size(), 3u);
  EXPECT_EQ(envelope.begin()->key(), "v");
  EXPECT_EQ(envelope.at("v"), 1);
  EXPECT_EQ(jsonText(envelope.at("d").as_string()), uR"({"t1":3,"t2":10})"_s);
  EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(jsonText(envelope.at("s").as_string())).hasMatch());
  EXPECT_EQ(prefs.getBool(u"statsSealed"_s), true);
  EXPECT_EQ(store.loadPlayCounts(), counts);
}

TEST_F(StatsStoreTest, SavedTimesReadBack) {
  const PlayTimes times{{u"t1"_s, {{u"morning"_s, 2}, {u"night"_s, 1}}}};
  store.savePlayTimes(times);
  EXPECT_EQ(store.loadPlayTimes(), times);
}

TEST_F(StatsStoreTest, SignatureMatchesTheOpensslTool) {
  const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
  ASSERT_FALSE(openssl.isEmpty()) << "openssl is one of the test tools of scripts/install-deps";
  const QString data = QString::fromUtf8(R"({"é":1,"t2":7})");
  QProcess process;
  process.start(openssl, {u"dgst"_s, u"-sha256"_s, u"-hmac"_s, store.salt()});
  ASSERT_TRUE(process.waitForStarted(10000));
  process.write(data.toUtf8());
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(10000));
  const QString output = QString::fromLatin1(process.readAllStandardOutput()).trimmed();
  EXPECT_EQ(output.section(u"= "_s, -1), statsHmac(store.salt(), data));
}

TEST_F(StatsStoreTest, ChangedDataIsRefusedAndSetAside) {
  store.savePlayCounts({{u"t1"_s, 3}});
  QString tampered = stored(u"playCounts"_s);
  tampered.replace(u"\\\"t1\\\":3"_s, u"\\\"t1\\\":4"_s);
  ASSERT_NE(tampered, stored(u"playCounts"_s));
  test::await(prefs.setString(u"playCounts"_s, tampered));
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  expectQuarantined(u"playCounts"_s, tampered);
}

TEST_F(StatsStoreTest, EnvelopeFromAnotherSaltIsRefused) {
  const QString foreign = sealedEnvelope(u"another-install"_s, uR"({"t1":3})"_s);
  test::await(prefs.setString(u"playCounts"_s, foreign));
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  expectQuarantined(u"playCounts"_s, foreign);
}

TEST_F(StatsStoreTest, OlderLayoutWithoutSignatureIsSealedBeforeTheFirstSeal) {
  const QString bare = uR"({"t1":{"morning":2}})"_s;
  test::await(prefs.setString(u"playTimes"_s, bare));
  EXPECT_EQ(store.loadPlayTimes(), (PlayTimes{{u"t1"_s, {{u"morning"_s, 2}}}}));
  EXPECT_EQ(jsonText(envelopeOf(stored(u"playTimes"_s)).at("d").as_string()), bare);
  EXPECT_EQ(prefs.getBool(u"statsSealed"_s), true);
  EXPECT_EQ(store.loadPlayTimes().size(), 1);
}

TEST_F(StatsStoreTest, OlderLayoutWithoutSignatureIsRefusedOnceSealed) {
  const QString bare = uR"({"t1":{"morning":2}})"_s;
  test::await(prefs.setBool(u"statsSealed"_s, true));
  test::await(prefs.setString(u"playTimes"_s, bare));
  EXPECT_TRUE(store.loadPlayTimes().isEmpty());
  expectQuarantined(u"playTimes"_s, bare);
}

TEST_F(StatsStoreTest, OlderLayoutIsCheckedAgainstItsSignature) {
  const QString bare = uR"({"t1":5})"_s;
  test::await(prefs.setBool(u"statsSealed"_s, true));
  test::await(prefs.setString(u"playCounts"_s, bare));
  test::await(prefs.setString(u"playCounts.sig"_s, statsHmac(store.salt(), bare)));
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"t1"_s, 5}}));
  EXPECT_FALSE(prefs.contains(u"playCounts.sig"_s));

  test::await(prefs.setString(u"playCounts"_s, bare));
  test::await(prefs.setString(u"playCounts.sig"_s, u"0000"_s));
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  EXPECT_FALSE(prefs.contains(u"playCounts"_s));
}

struct UnreadableCase {
  const char* name;
  QString text;
};

class StatsUnreadable : public StatsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(StatsUnreadable, IsSetAsideAndReadsEmpty) {
  QString text = GetParam().text;
  if (text == u"envelope"_s) text = sealedEnvelope(store.salt(), u"[1,2]"_s);
  test::await(prefs.setString(u"playCounts"_s, text));
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  expectQuarantined(u"playCounts"_s, text);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StatsUnreadable,
                         ::testing::Values(UnreadableCase{"notJson", u"{\"t1\":"_s}, UnreadableCase{"list", u"[1]"_s},
                                           UnreadableCase{"dataNotAMap", u"envelope"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsStoreTest, NonNumbersAreSkippedAndFractionsTruncated) {
  test::await(prefs.setString(u"playCounts"_s, sealedEnvelope(store.salt(), uR"({"a":3.0,"b":"x","c":2.7,"d":null})"_s)));
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"a"_s, 3}, {u"c"_s, 2}}));
}

TEST_F(StatsStoreTest, BackgroundSealCommitsBothMaps) {
  holdSealsUntilTheGateOpens();
  auto task = store.savePlayStats({{u"t1"_s, 1}}, {{u"t1"_s, {{u"night"_s, 1}}}});
  EXPECT_TRUE(store.sealPending());
  EXPECT_FALSE(prefs.contains(u"playCounts"_s));
  gate.finish();
  test::await(std::move(task));
  EXPECT_FALSE(store.sealPending());
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"t1"_s, 1}}));
  EXPECT_EQ(store.loadPlayTimes().value(u"t1"_s).value(u"night"_s), 1);
}

TEST_F(StatsStoreTest, ASynchronousSaveMakesTheRunningSealStale) {
  holdSealsUntilTheGateOpens();
  auto task = store.savePlayStats({{u"t1"_s, 1}}, {});
  store.savePlayCounts({{u"t1"_s, 9}});
  EXPECT_FALSE(store.sealPending());
  gate.finish();
  test::await(std::move(task));
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"t1"_s, 9}}));
  EXPECT_FALSE(prefs.contains(u"playTimes"_s));
}

TEST_F(StatsStoreTest, OfTwoBackgroundSealsOnlyTheLaterCommits) {
  holdSealsUntilTheGateOpens();
  auto first = store.savePlayStats({{u"t1"_s, 1}}, {});
  auto second = store.savePlayStats({{u"t1"_s, 2}}, {});
  gate.finish();
  test::await(std::move(first));
  test::await(std::move(second));
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"t1"_s, 2}}));
  EXPECT_FALSE(store.sealPending());
}

TEST_F(StatsStoreTest, SealIsBuiltOnTheUiThreadWhenTheWorkerGivesNothing) {
  store.sealInBackground = [](PlayCounts, PlayTimes, QString) -> QCoro::Task<std::optional<SealedStats>> {
    co_return std::nullopt;
  };
  test::await(store.savePlayStats({{u"t1"_s, 4}}, {}));
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"t1"_s, 4}}));
}

TEST_F(StatsStoreTest, RecentsAreKeptAsGiven) {
  store.saveRecents({u"b"_s, u"a"_s, u"b"_s});
  EXPECT_EQ(store.loadRecents(), (QStringList{u"b"_s, u"a"_s, u"b"_s}));
}

}  // namespace
}  // namespace pylo
