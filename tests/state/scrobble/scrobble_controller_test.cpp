#include <gtest/gtest.h>

#include <QNetworkAccessManager>

#include <boost/json/parse.hpp>

#include "core/secrets/secret_store.h"
#include "core/storage/preferences.h"
#include "state/scrobble/scrobble_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QList<Listen> listens(int count) {
  QList<Listen> out;
  for (int i = 0; i < count; ++i) out << Listen{u"Artist"_s, u"Song "_s + QString::number(i), QString(), 1700000000 + i};
  return out;
}

// The titles a ListenBrainz stand-in received, in order, over all its requests.
QStringList titlesSentTo(const test::FakeHttpServer& server) {
  QStringList titles;
  for (const test::HttpRequest& request : server.requests()) {
    if (request.path != "/1/submit-listens") continue;
    const auto json = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())));
    for (const auto& item : json.at("payload").as_array()) {
      titles << QString::fromUtf8(item.at("track_metadata").at("track_name").as_string().c_str());
    }
  }
  return titles;
}

QList<int> batchSizesOf(const test::FakeHttpServer& lastFm) {
  QList<int> sizes;
  for (const test::HttpRequest& request : lastFm.requests()) {
    int n = 0;
    while (request.body.contains("track%5B" + QByteArray::number(n) + "%5D=")) ++n;
    sizes << n;
  }
  return sizes;
}

class ScrobbleDelivery : public testing::Test {
 protected:
  void SetUp() override {
    secrets.secrets.insert(u"scrobbleToken"_s, u"lb-token"_s);
    secrets.secrets.insert(u"lastFmSession"_s, u"lf-session"_s);
    test::await(preferences.setBool(u"scrobbleOn"_s, true));
  }

  std::unique_ptr<ScrobbleController> controller() {
    ScrobbleController::Options options;
    options.addresses.listenBrainzApi = listenBrainz.baseUrl();
    options.addresses.lastFmApi = lastFm.baseUrl();
    options.addresses.lastFmKey = u"k"_s;
    options.addresses.lastFmSecret = u"s"_s;
    options.network = &network;
    options.nowMs = [] { return qint64(1700001000000); };
    auto made = std::make_unique<ScrobbleController>(preferences, secrets, options);
    made->trackFor = [this](const QString& id) { return tracks.value(id); };
    return made;
  }

  void queueUp(int count) { test::await(preferences.setString(u"scrobbleQueue"_s, queueToText(listens(count)))); }

  Preferences preferences;
  MemorySecretStore secrets;
  QNetworkAccessManager network;
  test::FakeHttpServer listenBrainz{[](const test::HttpRequest& r) {
    if (r.path == "/1/validate-token") return test::HttpResponse{200, "application/json", R"({"valid":true,"user_name":"ann"})"};
    return test::HttpResponse{200, "application/json", "{}"};
  }};
  std::function<test::HttpResponse(int)> lastFmAnswer = [](int) { return test::HttpResponse{200, "application/json", "{}"}; };
  test::FakeHttpServer lastFm{[this](const test::HttpRequest&) { return lastFmAnswer(int(lastFm.requests().size())); }};
  QHash<QString, TrackPtr> tracks;
};

TEST_F(ScrobbleDelivery, EachServiceGetsItsOwnBatchesAndTheQueueEmpties) {
  queueUp(120);
  auto scrobble = controller();
  test::await(scrobble->load());
  EXPECT_EQ(listenBrainz.requests().size(), 1);
  EXPECT_EQ(titlesSentTo(listenBrainz).size(), 120);
  EXPECT_EQ(batchSizesOf(lastFm), (QList<int>{50, 50, 20}));
  EXPECT_EQ(scrobble->pending(), 0);
  EXPECT_EQ(scrobble->delivered(ScrobbleController::listenBrainzId), 0);
  EXPECT_EQ(scrobble->delivered(ScrobbleController::lastFmId), 0);
  EXPECT_EQ(preferences.getString(u"scrobbleQueue"_s), u"[]"_s);
}

TEST_F(ScrobbleDelivery, AFailingServiceKeepsItsPlaceAndARestartSendsNothingTwice) {
  queueUp(120);
  lastFmAnswer = [](int seen) {
    return seen == 2 ? test::HttpResponse{503, "application/json", "{}"} : test::HttpResponse{200, "application/json", "{}"};
  };
  {
    auto scrobble = controller();
    test::await(scrobble->load());
    EXPECT_EQ(scrobble->pending(), 70);
    EXPECT_EQ(scrobble->delivered(ScrobbleController::listenBrainzId), 70);
    EXPECT_EQ(scrobble->delivered(ScrobbleController::lastFmId), 0);
    EXPECT_EQ(scrobble->lastError(), std::nullopt);
  }
  // The next run starts from what was stored: ListenBrainz has all of these already.
  lastFmAnswer = [](int) { return test::HttpResponse{200, "application/json", "{}"}; };
  auto again = controller();
  EXPECT_EQ(again->pending(), 70);
  EXPECT_EQ(again->delivered(ScrobbleController::listenBrainzId), 70);
  test::await(again->load());
  EXPECT_EQ(titlesSentTo(listenBrainz).size(), 120);
  EXPECT_EQ(titlesSentTo(listenBrainz).removeDuplicates(), 0);
  EXPECT_EQ(batchSizesOf(lastFm), (QList<int>{50, 50, 50, 20}));
  EXPECT_EQ(again->pending(), 0);
}

TEST_F(ScrobbleDelivery, CursorsReachTheStoreBeforeTheNextBatchLeaves) {
  queueUp(60);
  QStringList storedWhenAsked;
  lastFmAnswer = [this, &storedWhenAsked](int) {
    storedWhenAsked << preferences.getString(u"scrobbleCursors"_s).value_or(QString());
    return test::HttpResponse{200, "application/json", "{}"};
  };
  auto scrobble = controller();
  test::await(scrobble->load());
  EXPECT_EQ(storedWhenAsked, (QStringList{uR"({"listenbrainz":60})"_s, uR"({"lastfm":50,"listenbrainz":60})"_s}));
}

TEST_F(ScrobbleDelivery, AFatalRefusalStopsTheServiceUntilItsKeyChanges) {
  queueUp(10);
  lastFmAnswer = [](int) { return test::HttpResponse{200, "application/json", R"({"error":9,"message":"x"})"}; };
  auto scrobble = controller();
  test::await(scrobble->load());
  EXPECT_EQ(scrobble->lastError(), u"Last.fm rejected the connection"_s);
  EXPECT_EQ(scrobble->pending(), 10);
  test::await(scrobble->flush());
  EXPECT_EQ(lastFm.requests().size(), 1);
  EXPECT_EQ(scrobble->lastError(), std::nullopt);
  EXPECT_EQ(scrobble->pending(), 10);

  lastFmAnswer = [](int) { return test::HttpResponse{200, "application/json", "{}"}; };
  EXPECT_TRUE(test::await(scrobble->setLastFmSession(u"new-key"_s, u"ann"_s)));
  EXPECT_TRUE(test::spinUntil([&] { return scrobble->pending() == 0; }));
  EXPECT_EQ(preferences.getString(u"lastFmUser"_s), u"ann"_s);
}

TEST_F(ScrobbleDelivery, NothingHappensWhileOffOrEmpty) {
  test::await(preferences.setBool(u"scrobbleOn"_s, false));
  queueUp(3);
  auto scrobble = controller();
  int changes = 0;
  QObject::connect(scrobble.get(), &ScrobbleController::changed, [&changes] { ++changes; });
  test::await(scrobble->flush());
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(listenBrainz.requests().isEmpty());
}

TEST_F(ScrobbleDelivery, AnUnreadableQueueIsSetAside) {
  test::await(preferences.setString(u"scrobbleQueue"_s, u"{}"_s));
  auto scrobble = controller();
  EXPECT_EQ(scrobble->pending(), 0);
  EXPECT_FALSE(preferences.contains(u"scrobbleQueue"_s));
  EXPECT_EQ(preferences.getString(u"scrobbleQueue.corrupt"_s), u"{}"_s);
}

TEST_F(ScrobbleDelivery, PlaysBecomeListensOnlyWhenTheyCount) {
  secrets.secrets.remove(u"lastFmSession"_s);
  auto scrobble = controller();
  test::await(scrobble->load());
  Track song;
  song.id = u"s1"_s;
  song.title = u"Song"_s;
  song.artist = u"Band"_s;
  song.durationMs = 180000;
  tracks.insert(song.id, makeTrack(song));
  Track station = song;
  station.id = u"radio|x"_s;
  station.sourceId = u"radio"_s;
  tracks.insert(station.id, makeTrack(station));

  scrobble->accrue(u"s1"_s, 60000);
  scrobble->accrue(u"s1"_s, 30000);
  scrobble->accrue(u"radio|x"_s, 600000);  // commits the song
  scrobble->commit();
  EXPECT_TRUE(test::spinUntil([&] { return !scrobble->sending() && scrobble->pending() == 0; }));
  EXPECT_EQ(titlesSentTo(listenBrainz), QStringList{u"Song"_s});

  bool privately = true;
  scrobble->isPrivate = [&privately] { return privately; };
  scrobble->accrue(u"s1"_s, 180000);
  scrobble->commit();
  test::settle();
  EXPECT_EQ(scrobble->pending(), 0);
  EXPECT_EQ(titlesSentTo(listenBrainz).size(), 1);
}

TEST_F(ScrobbleDelivery, TheOldestLeaveAFullQueueAndCursorsFollow) {
  listenBrainz.setHandler([](const test::HttpRequest&) { return test::HttpResponse{503, "application/json", "{}"}; });
  queueUp(500);
  test::await(preferences.setString(u"scrobbleCursors"_s, uR"({"lastfm":500})"_s));
  auto scrobble = controller();
  EXPECT_EQ(scrobble->delivered(ScrobbleController::lastFmId), 500);
  test::await(scrobble->load());
  Track song;
  song.title = u"New"_s;
  song.artist = u"Band"_s;
  song.durationMs = 180000;
  scrobble->notePlay(song, 180000);
  EXPECT_EQ(scrobble->delivered(ScrobbleController::lastFmId), 499);
  EXPECT_TRUE(test::spinUntil([&] { return !scrobble->sending(); }));
  EXPECT_EQ(scrobble->pending(), 500);
  EXPECT_EQ(scrobble->queue().front().title, u"Song 1"_s);
  EXPECT_EQ(scrobble->queue().back().title, u"New"_s);
  EXPECT_EQ(scrobble->delivered(ScrobbleController::lastFmId), 500);
}

TEST_F(ScrobbleDelivery, TokensAreCheckedAndStoreFailuresReported) {
  secrets.secrets.clear();
  auto scrobble = controller();
  test::await(scrobble->load());
  EXPECT_EQ(test::await(scrobble->setToken(u"  good  "_s)), std::nullopt);
  EXPECT_EQ(secrets.secrets.value(u"scrobbleToken"_s), u"good"_s);
  EXPECT_EQ(scrobble->username(), u"ann"_s);

  listenBrainz.setHandler([](const test::HttpRequest&) { return test::HttpResponse{401, "application/json", "{}"}; });
  EXPECT_EQ(test::await(scrobble->setToken(u"bad"_s)),
            u"That token was not accepted. Copy it again from your ListenBrainz profile."_s);
  EXPECT_TRUE(scrobble->configured());
  EXPECT_EQ(scrobble->username(), QString());

  EXPECT_EQ(test::await(scrobble->setToken(u"   "_s)), std::nullopt);
  EXPECT_FALSE(secrets.secrets.contains(u"scrobbleToken"_s));
  EXPECT_FALSE(scrobble->configured());

  secrets.failing = SecretFailure::unavailable;
  EXPECT_EQ(test::await(scrobble->setToken(u"other"_s)), secretFailureLine(SecretFailure::unavailable));
  EXPECT_FALSE(scrobble->configured());
  EXPECT_FALSE(test::await(scrobble->setLastFmSession(u"k"_s, u"u"_s)));
  EXPECT_FALSE(scrobble->lastFmConnected());
}

TEST_F(ScrobbleDelivery, AnOlderTokenMovesIntoTheSecretStore) {
  secrets.secrets.clear();
  test::await(preferences.setString(u"scrobbleToken"_s, u"old"_s));
  auto scrobble = controller();
  test::await(scrobble->load());
  EXPECT_EQ(scrobble->token(), u"old"_s);
  EXPECT_EQ(secrets.secrets.value(u"scrobbleToken"_s), u"old"_s);
  EXPECT_FALSE(preferences.contains(u"scrobbleToken"_s));
}

TEST_F(ScrobbleDelivery, DisconnectForgetsListenBrainzAndSwitchesOff) {
  auto scrobble = controller();
  test::await(scrobble->load());
  test::await(scrobble->disconnect());
  EXPECT_EQ(scrobble->token(), QString());
  EXPECT_FALSE(secrets.secrets.contains(u"scrobbleToken"_s));
  EXPECT_FALSE(scrobble->enabled());
  EXPECT_TRUE(scrobble->lastFmConnected());
}

}  // namespace
}  // namespace pylo
