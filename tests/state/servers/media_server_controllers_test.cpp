#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/secrets/secret_store.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/jellyfin_reporter.h"
#include "state/servers/subsonic_controller.h"
#include "support/async.h"
#include "support/media_server_stand_ins.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;
using test::JellyfinStandIn;
using test::SubsonicStandIn;

JellyfinSetup setupWith(SecretStore* secrets) {
  JellyfinSetup setup;
  setup.secrets = secrets;
  setup.osName = u"Linux"_s;
  setup.version = [] { return u"2.0"_s; };
  return setup;
}

bool waitForSongs(const auto& controller) {
  return test::spinUntil([&] { return !controller.refreshing() && !controller.songs().isEmpty(); });
}

TEST(JellyfinController, SignsInKeepsTheTokenNotThePasswordAndListsTheSongs) {
  JellyfinStandIn stand(30);
  MemorySecretStore secrets;
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  int changes = 0;
  QObject::connect(&jellyfin, &JellyfinController::changed, [&] { ++changes; });
  const auto failure = test::await(jellyfin.connect(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s));
  EXPECT_FALSE(failure);
  EXPECT_TRUE(jellyfin.connected());
  EXPECT_EQ(jellyfin.account()->user, u"Ann"_s);
  const QString kept = secrets.secrets.value(JellyfinController::secretName);
  EXPECT_TRUE(kept.contains(u"t0k"_s));
  EXPECT_FALSE(kept.contains(u"\"pw\""_s));
  ASSERT_TRUE(waitForSongs(jellyfin));
  EXPECT_EQ(jellyfin.songs().size(), 30);
  EXPECT_GE(changes, 3);
  const TrackPtr first = jellyfin.trackFor(u"jellyfin|item0"_s);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ref, u"item0?container=flac&codec=flac"_s);
  EXPECT_FALSE(jellyfin.problem());
}

TEST(JellyfinController, AWrongPasswordKeepsNothing) {
  JellyfinStandIn stand(3);
  MemorySecretStore secrets;
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  EXPECT_EQ(test::await(jellyfin.connect(stand.server.baseUrl().toString(), u"no"_s, u"ann"_s)),
            JellyfinFailure::credentials);
  EXPECT_FALSE(jellyfin.connected());
  EXPECT_TRUE(secrets.secrets.isEmpty());
}

TEST(JellyfinController, AStoreThatRefusesTheSignInEndsTheNewSession) {
  JellyfinStandIn stand(3);
  MemorySecretStore secrets;
  secrets.failing = SecretFailure::denied;
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  EXPECT_EQ(test::await(jellyfin.connect(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)),
            JellyfinFailure::storage);
  EXPECT_FALSE(jellyfin.connected());
  ASSERT_TRUE(test::spinUntil([&] { return stand.server.requests().size() == 2; }));
  EXPECT_EQ(test::requestUrl(stand.server.requests()[1]).path(), u"/Sessions/Logout"_s);
  test::settle();
}

TEST(JellyfinController, LoadsTheSavedSignInAndResolvesItsSongs) {
  JellyfinStandIn stand(5);
  MemorySecretStore secrets;
  secrets.secrets.insert(JellyfinController::secretName,
                         QString::fromStdString(boost::json::serialize(
                             JellyfinAccount{stand.server.baseUrl().toString(), u"Ann"_s, u"u1"_s, u"t0k"_s, u"dev"_s}
                                 .toJson())));
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  ASSERT_TRUE(waitForSongs(jellyfin));
  const auto played = test::await(jellyfin.source()->resolvePlayableUri(jellyfin.songs().first()));
  ASSERT_TRUE(played);
  EXPECT_EQ(played->path(), u"/Audio/item0/stream"_s);
  EXPECT_EQ(jellyfin.source()->coverUrlFor(u"jellyfin-art:x"_s)->path(), u"/Items/x/Images/Primary"_s);
}

TEST(MediaServerControllers, AKeyringThatDoesNotAnswerForgetsNothingAndReportsNothing) {
  MemorySecretStore secrets;
  secrets.secrets.insert(JellyfinController::secretName, u"{\"url\":\"http://a\",\"uid\":\"u\",\"token\":\"t\"}"_s);
  secrets.secrets.insert(SubsonicController::secretName, u"{\"url\":\"http://a\",\"user\":\"u\",\"pass\":\"p\"}"_s);
  secrets.failing = SecretFailure::unavailable;
  JellyfinController jellyfin(setupWith(&secrets));
  SubsonicController subsonic(&secrets);
  int unreadable = 0;
  jellyfin.onUnreadable = [&] { ++unreadable; };
  subsonic.onUnreadable = [&] { ++unreadable; };
  jellyfin.start();
  subsonic.start();
  test::settle();
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(secrets.secrets.size(), 2);
  EXPECT_FALSE(jellyfin.connected());
  EXPECT_FALSE(subsonic.connected());
}

TEST(JellyfinController, ForgetsAnUnreadableSavedSignInOnce) {
  for (const char* stored : {"{}", R"({"url":"http://a","uid":"u","token":""})", "not json"}) {
    MemorySecretStore secrets;
    secrets.secrets.insert(JellyfinController::secretName, QString::fromUtf8(stored));
    JellyfinController jellyfin(setupWith(&secrets));
    int unreadable = 0;
    jellyfin.onUnreadable = [&] { ++unreadable; };
    jellyfin.start();
    test::settle();
    EXPECT_EQ(unreadable, 1) << stored;
    EXPECT_FALSE(secrets.secrets.contains(JellyfinController::secretName)) << stored;
    EXPECT_FALSE(jellyfin.connected());
  }
  MemorySecretStore empty;
  empty.secrets.insert(JellyfinController::secretName, QString());
  JellyfinController jellyfin(setupWith(&empty));
  jellyfin.start();
  test::settle();
  EXPECT_TRUE(empty.secrets.contains(JellyfinController::secretName));
}

TEST(JellyfinController, ResolvingWithoutASignInFails) {
  MemorySecretStore secrets;
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  Track track;
  track.id = u"jellyfin|x"_s;
  track.sourceId = u"jellyfin"_s;
  track.ref = u"x"_s;
  const auto played = test::await(jellyfin.source()->resolvePlayableUri(makeTrack(track)));
  ASSERT_FALSE(played);
  EXPECT_EQ(played.error().message, u"Jellyfin server not connected"_s);
  EXPECT_FALSE(jellyfin.source()->coverUrlFor(u"jellyfin-art:x"_s));
}

TEST(JellyfinController, DisconnectDropsTheServersIdsAndItsLateListing) {
  JellyfinStandIn stand(8);
  MemorySecretStore secrets;
  JellyfinController jellyfin(setupWith(&secrets));
  QStringList forgotten;
  jellyfin.forgetSource = [&](const QString& source) { forgotten << source; };
  jellyfin.start();
  ASSERT_FALSE(test::await(jellyfin.connect(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  ASSERT_TRUE(waitForSongs(jellyfin));
  stand.server.setHandler([&](const HttpRequest& r) {
    HttpResponse answer = stand.serve(r);
    answer.delayMs = 300;
    return answer;
  });
  QCoro::Task<> listing = jellyfin.refresh();
  EXPECT_TRUE(jellyfin.refreshing());
  test::await(jellyfin.disconnect());
  EXPECT_FALSE(jellyfin.connected());
  EXPECT_TRUE(jellyfin.songs().isEmpty());
  EXPECT_FALSE(jellyfin.trackFor(u"jellyfin|item0"_s));
  EXPECT_EQ(forgotten, QStringList{u"jellyfin"_s});
  EXPECT_FALSE(secrets.secrets.contains(JellyfinController::secretName));
  test::await(std::move(listing));
  EXPECT_TRUE(jellyfin.songs().isEmpty());
  EXPECT_FALSE(jellyfin.refreshing());
  // The old session is ended on the server in the background.
  EXPECT_TRUE(test::spinUntil([&] {
    return test::requestUrl(stand.server.requests().last()).path() == u"/Sessions/Logout"_s;
  }));
  test::settle();
}

TEST(JellyfinController, AListingThatFailsKeepsTheSongsAndSaysWhy) {
  JellyfinStandIn stand(4);
  MemorySecretStore secrets;
  JellyfinController jellyfin(setupWith(&secrets));
  jellyfin.start();
  ASSERT_FALSE(test::await(jellyfin.connect(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  ASSERT_TRUE(waitForSongs(jellyfin));
  stand.server.setHandler([](const HttpRequest&) { return HttpResponse{401, "text/plain", {}}; });
  test::await(jellyfin.refresh());
  EXPECT_EQ(jellyfin.problem(), JellyfinProblem::unauthorized);
  EXPECT_EQ(jellyfin.songs().size(), 4);
}

struct PlayCase {
  const char* ref;
  JellyfinProfile profile;
  bool direct;
};

class JellyfinPlaysAsIs : public testing::TestWithParam<PlayCase> {};

TEST_P(JellyfinPlaysAsIs, ByTheHostsProfile) {
  const JellyfinRef ref = JellyfinSource::parseRef(QString::fromUtf8(GetParam().ref));
  EXPECT_EQ(JellyfinSource::playsAsIs(ref.container, GetParam().profile, ref.codec), GetParam().direct)
      << GetParam().ref;
}

INSTANTIATE_TEST_SUITE_P(
    Refs, JellyfinPlaysAsIs,
    testing::Values(PlayCase{"a", JellyfinProfile::windows, false},
                    PlayCase{"a?container=mp3&codec=mp3", JellyfinProfile::windows, true},
                    PlayCase{"a?container=ogg&codec=vorbis", JellyfinProfile::windows, false},
                    PlayCase{"a?container=ogg&codec=vorbis", JellyfinProfile::wide, true},
                    PlayCase{"a?container=mov,mp4,m4a&codec=alac", JellyfinProfile::windows, true},
                    PlayCase{"a?container=wav&codec=pcm_s16le", JellyfinProfile::windows, true},
                    PlayCase{"a?container=asf&codec=wmapro", JellyfinProfile::windows, true},
                    PlayCase{"a?container=asf&codec=wmapro", JellyfinProfile::apple, false}));

TEST(JellyfinSource, ReferencesKeepContainerAndCodecReadable) {
  EXPECT_EQ(JellyfinSource::refFor(u"abc"_s, u"mp3"_s, u"mp3"_s), u"abc?container=mp3&codec=mp3"_s);
  EXPECT_EQ(JellyfinSource::refFor(u"abc"_s, std::nullopt, u"mp4,m4a"_s), u"abc?container=mp4,m4a"_s);
  EXPECT_EQ(JellyfinSource::refFor(u"abc"_s, u""_s, u""_s), u"abc"_s);
  const QString odd = JellyfinSource::refFor(u"abc"_s, std::nullopt, u"a b&c"_s);
  EXPECT_EQ(odd, u"abc?container=a+b%26c"_s);
  EXPECT_EQ(JellyfinSource::parseRef(odd).container, u"a b&c"_s);
  EXPECT_FALSE(JellyfinSource::parseRef(odd).codec);
  EXPECT_TRUE(isServerArt(u"drive-art:x"_s));
  EXPECT_FALSE(isServerArt(u"https://x"_s));
  EXPECT_FALSE(isServerArt(u""_s));
}

TEST(SubsonicController, ConnectsListsAndDisconnects) {
  SubsonicStandIn stand(3);
  MemorySecretStore secrets;
  SubsonicController subsonic(&secrets);
  QStringList forgotten;
  subsonic.forgetSource = [&](const QString& source) { forgotten << source; };
  subsonic.start();
  EXPECT_FALSE(test::await(subsonic.connectAddress(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  ASSERT_TRUE(waitForSongs(subsonic));
  EXPECT_EQ(subsonic.songs().size(), 6);
  const TrackPtr song = subsonic.trackFor(u"subsonic|al0s1"_s);
  ASSERT_TRUE(song);
  EXPECT_EQ(song->artUrl, u"subsonic-art:cal0"_s);
  const auto played = test::await(subsonic.source()->resolvePlayableUri(song));
  ASSERT_TRUE(played);
  EXPECT_EQ(QUrlQuery(*played).queryItemValue(u"id"_s), u"al0s1"_s);
  test::await(subsonic.disconnect());
  EXPECT_FALSE(subsonic.trackFor(u"subsonic|al0s1"_s));
  EXPECT_EQ(forgotten, QStringList{u"subsonic"_s});
  EXPECT_FALSE(secrets.secrets.contains(SubsonicController::secretName));
  EXPECT_FALSE(subsonic.source()->coverUrlFor(u"subsonic-art:cal0"_s));
}

TEST(SubsonicController, ASwitchToAnotherServerDropsTheOldServersIds) {
  SubsonicStandIn first(1);
  SubsonicStandIn second(2);
  MemorySecretStore secrets;
  SubsonicController subsonic(&secrets);
  QStringList forgotten;
  subsonic.forgetSource = [&](const QString& source) { forgotten << source; };
  subsonic.start();
  ASSERT_FALSE(test::await(subsonic.connectAddress(first.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  ASSERT_TRUE(waitForSongs(subsonic));
  EXPECT_TRUE(forgotten.isEmpty());
  ASSERT_FALSE(test::await(subsonic.connectAddress(second.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  EXPECT_EQ(forgotten, QStringList{u"subsonic"_s});
  EXPECT_TRUE(subsonic.songs().isEmpty()) << "the old server's songs are gone before the new ones come";
  ASSERT_TRUE(waitForSongs(subsonic));
  EXPECT_EQ(subsonic.songs().size(), 4);
}

TEST(SubsonicController, AServerThatFailsKeepsTheSongsAndSaysWhy) {
  SubsonicStandIn stand(2);
  MemorySecretStore secrets;
  SubsonicController subsonic(&secrets);
  subsonic.start();
  ASSERT_FALSE(test::await(subsonic.connectAddress(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)));
  ASSERT_TRUE(waitForSongs(subsonic));
  stand.server.setHandler([](const HttpRequest&) { return test::subsonicFailure(0, "Database is locked"); });
  test::await(subsonic.refresh());
  ASSERT_TRUE(subsonic.problem());
  EXPECT_EQ(subsonic.problem()->detail, u"Database is locked"_s);
  EXPECT_EQ(subsonic.songs().size(), 4);
}

TEST(SubsonicController, RefusesAWrongPasswordAndForgetsAnUnreadableAccount) {
  SubsonicStandIn stand(1);
  MemorySecretStore secrets;
  secrets.secrets.insert(SubsonicController::secretName, u"{\"url\":\"http://a\",\"user\":\"u\",\"pass\":\"\"}"_s);
  SubsonicController subsonic(&secrets);
  int unreadable = 0;
  subsonic.onUnreadable = [&] { ++unreadable; };
  subsonic.start();
  test::settle();
  EXPECT_EQ(unreadable, 1);
  EXPECT_TRUE(secrets.secrets.isEmpty());
  EXPECT_EQ(test::await(subsonic.connectAddress(stand.server.baseUrl().toString(), u"no"_s, u"ann"_s)),
            u"Wrong username or password"_s);
  EXPECT_TRUE(secrets.secrets.isEmpty());
}

// A reporter over the stand-in, with a clock the test moves.
struct Reporting {
  JellyfinStandIn stand{1};
  QNetworkAccessManager network;
  std::shared_ptr<JellyfinClient> client = std::make_shared<JellyfinClient>(
      JellyfinAccount{stand.server.baseUrl().toString(), u"Ann"_s, u"u1"_s, u"t0k"_s, u"dev"_s}, network, u"Linux"_s);
  QDateTime clock = QDateTime::fromMSecsSinceEpoch(1'000'000'000'000);
  JellyfinPlaybackReporter reporter{[this] { return client; }, [](const Track&) { return false; },
                                    [] { return u"2.0"_s; }, [this] { return clock; }};

  static TrackPtr song(const char* id, qint64 durationMs = 200000, const char* source = "jellyfin") {
    Track track;
    track.id = QString::fromUtf8(source) + u"|"_s + QString::fromUtf8(id);
    track.sourceId = QString::fromUtf8(source);
    track.ref = QString::fromUtf8(id) + u"?container=mp3"_s;
    track.durationMs = durationMs;
    return makeTrack(track);
  }

  // The reports sent so far: path, event and paused flag and position ticks.
  QStringList sent() {
    test::spinUntil([&] { return reporter.idle(); });
    QStringList out;
    for (const HttpRequest& r : stand.server.requests()) {
      const boost::json::object body = boost::json::parse(r.body.toStdString()).as_object();
      QString line = test::requestUrl(r).path().section(u'/', 2);
      if (const auto* event = body.if_contains("EventName")) line += u" "_s + QString::fromStdString(std::string(event->as_string()));
      line += body.at("IsPaused").as_bool() ? u" paused"_s : u""_s;
      line += u" @"_s + QString::number(body.at("PositionTicks").as_int64() / 10000);
      out << line;
    }
    return out;
  }
  void later(int ms) { clock = clock.addMSecs(ms); }
};

TEST(JellyfinPlaybackReporter, ReportsStartPauseResumeTimeUpdatesAndStop) {
  Reporting t;
  const TrackPtr a = Reporting::song("a");
  t.reporter.update(a, false, std::chrono::milliseconds(0));
  t.reporter.update(a, true, std::chrono::milliseconds(0));
  t.later(4000);
  t.reporter.update(a, true, std::chrono::milliseconds(4000));
  t.later(6000);
  t.reporter.update(a, true, std::chrono::milliseconds(10000));
  t.reporter.update(a, false, std::chrono::milliseconds(10500));
  t.later(20000);
  t.reporter.update(a, false, std::chrono::milliseconds(10500));
  t.reporter.update(a, true, std::chrono::milliseconds(10500));
  t.reporter.update(Reporting::song("local", 1000, "local"), true, std::chrono::milliseconds(0));
  EXPECT_EQ(t.sent(), (QStringList{u"Playing @0"_s, u"Playing/Progress TimeUpdate @10000"_s,
                                   u"Playing/Progress Pause paused @10500"_s, u"Playing/Progress Unpause @10500"_s,
                                   u"Playing/Stopped @10500"_s}));
}

TEST(JellyfinPlaybackReporter, AnEndedTrackStopsAtItsLengthAndOpensAgainOnlyOnAReplay) {
  Reporting t;
  const TrackPtr a = Reporting::song("a", 180000);
  t.reporter.update(a, true, std::chrono::milliseconds(0));
  t.reporter.ended(a->id, true);
  t.reporter.update(a, false, std::chrono::milliseconds(180000));
  t.reporter.update(a, true, std::chrono::milliseconds(1000));
  t.reporter.ended(a->id, false);
  const QStringList sent = t.sent();
  EXPECT_EQ(sent, (QStringList{u"Playing @0"_s, u"Playing/Stopped @180000"_s, u"Playing @1000"_s,
                               u"Playing/Stopped @1000"_s}));
  const auto session = [&](int i) {
    return boost::json::parse(t.stand.server.requests()[i].body.toStdString()).at("PlaySessionId");
  };
  EXPECT_EQ(session(0), session(1));
  EXPECT_NE(session(0), session(2));
}

TEST(JellyfinPlaybackReporter, SendsNothingWithoutAnAccount) {
  Reporting t;
  t.client = std::make_shared<JellyfinClient>(JellyfinAccount{}, t.network, u"Linux"_s);
  t.reporter.update(Reporting::song("a"), true, std::chrono::milliseconds(0));
  EXPECT_TRUE(t.sent().isEmpty());
}

}  // namespace
}  // namespace pylo
