#include "data/subsonic/subsonic_client.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <boost/json.hpp>

#include "core/net/timed_get.h"

#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/media_server_stand_ins.h"
#include "support/needs.h"
#include "support/supysonic_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;
using test::SupysonicServer;

QUrl urlOf(const HttpRequest& r) { return test::requestUrl(r); }
QUrlQuery queryOf(const HttpRequest& r) { return test::requestQuery(r); }
HttpResponse answer(boost::json::object inner, const char* status = "ok") {
  return test::subsonicAnswer(std::move(inner), status);
}
HttpResponse failed(int code, const char* message) { return test::subsonicFailure(code, message); }

// The stand-in with the account the tests sign in with, under a sub-path.
struct TokenServer : test::SubsonicStandIn {
  using SubsonicStandIn::SubsonicStandIn;
  SubsonicAccount account() const { return {server.baseUrl().toString() + u"/sub/"_s, user, pass}; }
};

TEST(SubsonicClient, AuthenticatesEveryCallWithAFreshSaltedToken) {
  QNetworkAccessManager network;
  SubsonicClient client({u"https://music.example.org/sub//"_s, u"ann"_s, u"pw"_s}, network);
  const QUrl one = client.uri(u"ping"_s);
  const QUrl two = client.uri(u"ping"_s);
  EXPECT_EQ(one.path(), u"/sub/rest/ping"_s);
  const QUrlQuery q(one);
  EXPECT_EQ(q.queryItemValue(u"s"_s).size(), 12);
  EXPECT_NE(q.queryItemValue(u"s"_s), QUrlQuery(two).queryItemValue(u"s"_s));
  EXPECT_NE(q.queryItemValue(u"t"_s), QUrlQuery(two).queryItemValue(u"t"_s));
  EXPECT_FALSE(q.hasQueryItem(u"p"_s));
  EXPECT_FALSE(one.toString().contains(u"pw"_s));
  QStringList names;
  for (const auto& item : q.queryItems()) names << item.first;
  EXPECT_EQ(names, (QStringList{u"u"_s, u"t"_s, u"s"_s, u"v"_s, u"c"_s, u"f"_s}));
  EXPECT_FALSE(QUrlQuery(client.streamUri(u"x"_s)).hasQueryItem(u"format"_s));
  EXPECT_EQ(QUrlQuery(client.streamUri(u"x"_s, u"mp3"_s)).queryItemValue(u"format"_s), u"mp3"_s);
  EXPECT_EQ(QUrlQuery(client.coverUri(u"c1"_s)).queryItemValue(u"size"_s), u"512"_s);
}

TEST(SubsonicClient, ProbesTheServer) {
  TokenServer stand(0);
  QNetworkAccessManager network;
  SubsonicClient client(stand.account(), network);
  const SubsonicProbe probe = test::await(client.probe());
  EXPECT_TRUE(probe.ok);
  EXPECT_EQ(urlOf(stand.server.requests()[0]).path(), u"/sub/rest/ping"_s);
}

struct ProbeCase {
  int status;
  QByteArray body;
  const char* error;
  bool tryNext;
};

class SubsonicProbeAnswer : public testing::TestWithParam<ProbeCase> {};

TEST_P(SubsonicProbeAnswer, GivesItsFailureText) {
  const ProbeCase c = GetParam();
  FakeHttpServer server([c](const HttpRequest&) { return HttpResponse{c.status, "application/json", c.body}; });
  QNetworkAccessManager network;
  SubsonicClient client({server.baseUrl().toString(), u"ann"_s, u"bad"_s}, network);
  const SubsonicProbe probe = test::await(client.probe());
  EXPECT_FALSE(probe.ok);
  EXPECT_EQ(probe.error, QString::fromUtf8(c.error));
  EXPECT_EQ(probe.tryNext, c.tryNext);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SubsonicProbeAnswer,
    testing::Values(
        ProbeCase{200, R"({"subsonic-response":{"status":"failed","error":{"code":40,"message":"Wrong password"}}})",
                  "Wrong password", false},
        ProbeCase{200, R"({"subsonic-response":{"status":"failed","error":{"code":40}}})", "null", false},
        ProbeCase{200, R"({"subsonic-response":{"status":"odd"}})", "refused", false},
        ProbeCase{200, "<html>hello</html>", "unreachable", false},
        ProbeCase{301, "", "unreachable", true}, ProbeCase{500, "", "unreachable", false}));

TEST(SubsonicClient, AWrongPasswordIsTheServersOwnWords) {
  TokenServer stand(0);
  QNetworkAccessManager network;
  SubsonicClient client({stand.server.baseUrl().toString(), u"ann"_s, u"nope"_s}, network);
  const SubsonicProbe probe = test::await(client.probe());
  EXPECT_FALSE(probe.ok);
  EXPECT_EQ(probe.error, u"Wrong username or password"_s);
  EXPECT_FALSE(probe.wantsPassword);
}

struct SubsonicListingCase {
  int albums;
  bool capped;
};

class SubsonicListing : public testing::TestWithParam<SubsonicListingCase> {};

TEST_P(SubsonicListing, WalksTheAlbumsUpToTheCap) {
  TokenServer stand(GetParam().albums);
  QNetworkAccessManager network;
  SubsonicClient client(stand.account(), network);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs) << songs.error().detail.toStdString();
  EXPECT_EQ(songs->size(), 2 * std::min(GetParam().albums, 500));
  EXPECT_EQ(client.capped(), GetParam().capped);
}

INSTANTIATE_TEST_SUITE_P(Albums, SubsonicListing,
                         testing::Values(SubsonicListingCase{0, false}, SubsonicListingCase{7, false},
                                         SubsonicListingCase{499, false}, SubsonicListingCase{500, true}));

TEST(SubsonicClient, KeepsAlbumOrderAndReadsSongs) {
  TokenServer stand(12);
  QNetworkAccessManager network;
  SubsonicClient client(stand.account(), network);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs);
  ASSERT_EQ(songs->size(), 24);
  for (int i = 0; i < 12; ++i) EXPECT_EQ((*songs)[2 * i].id, u"al%1s1"_s.arg(i));
  EXPECT_EQ(songs->first().durationMs, 215000);
  EXPECT_EQ(songs->first().trackNumber, 1);
  EXPECT_EQ(songs->first().suffix, u"flac"_s);
  EXPECT_EQ(songs->first().coverArtId, u"cal0"_s);
}

TEST(SubsonicClient, AFailedStatusIsAnErrorNotAnEmptyLibrary) {
  FakeHttpServer server([](const HttpRequest&) { return failed(0, "Database is locked"); });
  QNetworkAccessManager network;
  SubsonicClient client({server.baseUrl().toString(), u"ann"_s, u"pw"_s}, network);
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, SubsonicProblem::refused);
  EXPECT_EQ(songs.error().detail, u"Database is locked"_s);
}

TEST(SubsonicClient, ARefusedPasswordFailsTheListingAsCredentials) {
  TokenServer stand(3);
  QNetworkAccessManager network;
  SubsonicClient client({stand.server.baseUrl().toString(), u"ann"_s, u"old"_s}, network);
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, SubsonicProblem::credentials);
}

TEST(SubsonicClient, AServerThatGoesAwayMidListFailsTheListing) {
  TokenServer stand(250);
  int calls = 0;
  stand.server.setHandler([&](const HttpRequest& r) {
    if (++calls > 20) return HttpResponse{502, "text/plain", {}};
    return stand.serve(r);
  });
  QNetworkAccessManager network;
  SubsonicClient client(stand.account(), network);
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, SubsonicProblem::unreachable);
}

TEST(SubsonicClient, ReadsASingleSongObjectAsAList) {
  const boost::json::object single{{"album", boost::json::object{{"song", boost::json::object{{"id", "s1"}}}}}};
  const auto list = subsonicList(single, "album", "song");
  ASSERT_EQ(list.size(), 1);
  const auto song = subsonicSongFrom(list[0]);
  ASSERT_TRUE(song && *song);
  EXPECT_EQ((*song)->title, u"s1"_s);
  EXPECT_FALSE(subsonicSongFrom(boost::json::object{{"id", "x"}, {"duration", "long"}}));
}

TEST(SubsonicAccount, NeedsAllThreeTexts) {
  EXPECT_FALSE(SubsonicAccount::fromJson(boost::json::parse(R"({"url":"u","user":"a","pass":""})")));
  const auto account = SubsonicAccount::fromJson(boost::json::parse(R"({"url":"u","user":"a","pass":"p"})"));
  ASSERT_TRUE(account);
  EXPECT_EQ(account->auth, SubsonicAuth::token);
}


TEST(SubsonicConnect, KeepsTheAddressThatAnsweredWithTokens) {
  TokenServer stand(1);
  QNetworkAccessManager network;
  const auto account = test::await(
      connectSubsonic(network, u"127.0.0.1:%1/sub/"_s.arg(stand.server.baseUrl().port()), u"ann"_s, u"pw"_s));
  ASSERT_TRUE(account);
  EXPECT_EQ(account->url, u"http://127.0.0.1:%1/sub"_s.arg(stand.server.baseUrl().port()));
  EXPECT_EQ(account->auth, SubsonicAuth::token);
  const auto wrong = test::await(
      connectSubsonic(network, stand.server.baseUrl().toString(), u"ann"_s, u"nope"_s));
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), u"Wrong username or password"_s);
}

TEST(SubsonicConnect, AsksAServerBeforeTokensWithThePasswordInsideTheHomeNetwork) {
  FakeHttpServer server([](const HttpRequest&) {
    HttpResponse r = failed(10, "A required parameter is missing.");
    r.body.replace("1.16.1", "1.10.2");
    return r;
  });
  QNetworkAccessManager network;
  // The loopback is a home address: the password form is tried there.
  const auto home = test::await(connectSubsonic(network, server.baseUrl().toString(), u"ann"_s, u"pw"_s));
  ASSERT_EQ(server.requests().size(), 2);
  EXPECT_TRUE(queryOf(server.requests()[1]).hasQueryItem(u"p"_s));
  EXPECT_FALSE(home);
  EXPECT_TRUE(mayAskWithPassword(QUrl(u"https://music.example.org"_s)));
  EXPECT_TRUE(mayAskWithPassword(QUrl(u"http://nas.local:4040"_s)));
  EXPECT_FALSE(mayAskWithPassword(QUrl(u"http://music.example.org"_s)));
}

class SubsonicOnSupysonic : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (SupysonicServer::installed()) server = new SupysonicServer(3, 4);
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    PYLO_NEED(SupysonicServer::installed(), "supysonic with python3-waitress, and ffmpeg");
    ASSERT_TRUE(server->ready()) << server->failure().toStdString();
  }
  static SupysonicServer* server;
  QNetworkAccessManager network;
};
SupysonicServer* SubsonicOnSupysonic::server = nullptr;


TEST_F(SubsonicOnSupysonic, SignsInWithThePasswordFormAServerWithoutTokensNeeds) {
  const auto account =
      test::await(connectSubsonic(network, server->baseUrl().toString(), server->user(), server->password()));
  ASSERT_TRUE(account) << account.error().toStdString();
  EXPECT_EQ(account->auth, SubsonicAuth::password);
  const auto wrong = test::await(connectSubsonic(network, server->baseUrl().toString(), server->user(), u"x"_s));
  ASSERT_FALSE(wrong);
  EXPECT_FALSE(wrong.error().isEmpty());
}

TEST_F(SubsonicOnSupysonic, ListsEveryAlbumsSongsAndStreamsThem) {
  const auto account =
      test::await(connectSubsonic(network, server->baseUrl().toString(), server->user(), server->password()));
  ASSERT_TRUE(account);
  SubsonicClient client(*account, network);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs) << songs.error().detail.toStdString();
  ASSERT_EQ(songs->size(), 12);
  EXPECT_FALSE(client.capped());
  EXPECT_EQ(songs->first().album, u"Album 1"_s);
  EXPECT_EQ(songs->first().title, u"Song 1.1"_s);
  EXPECT_EQ(songs->first().artist, u"Artist"_s);
  EXPECT_EQ(songs->first().durationMs, 3000);
  EXPECT_EQ(songs->first().suffix, u"mp3"_s);
  const TimedReply stream =
      test::await(getWithin(network, QNetworkRequest(client.streamUri(songs->first().id)), std::chrono::seconds(20)));
  EXPECT_EQ(stream.status, 200);
  EXPECT_GT(stream.body.size(), 1000);
  EXPECT_TRUE(stream.body.startsWith("ID3") || quint8(stream.body[0]) == 0xFF);
}

TEST_F(SubsonicOnSupysonic, AWrongPasswordFailsTheListingAsCredentials) {
  SubsonicAccount account{server->baseUrl().toString(), server->user(), u"wrong"_s, SubsonicAuth::password};
  SubsonicClient client(account, network);
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, SubsonicProblem::credentials);
}

}  // namespace
}  // namespace pylo
