#include "data/jellyfin/jellyfin_client.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <boost/json.hpp>

#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/media_server_stand_ins.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QString pathOf(const HttpRequest& r) { return QUrl(QString::fromLatin1(r.path)).path(); }
QUrlQuery queryOf(const HttpRequest& r) { return QUrlQuery(QUrl(QString::fromLatin1(r.path)).query()); }

QByteArray itemsPage(int start, int count, qint64 total) { return test::jellyfinItemsPage(start, count, total); }

// A library of `size` songs answered in the pages asked for.
FakeHttpServer::Handler library(int size, bool withTotal = true) {
  return [size, withTotal](const HttpRequest& r) {
    const QUrlQuery q = queryOf(r);
    const int start = q.queryItemValue(u"StartIndex"_s).toInt();
    const int limit = q.queryItemValue(u"Limit"_s).toInt();
    const int count = std::max(0, std::min(limit, size - start));
    return HttpResponse{200, "application/json", itemsPage(start, count, withTotal ? size : -1)};
  };
}

JellyfinAccount accountAt(const FakeHttpServer& server) {
  return {server.baseUrl().toString(), u"ann"_s, u"uid1"_s, u"tok"_s, u"dev"_s};
}

JellyfinClient::SignIn signInTo(const QString& address) {
  return {address, u"0123456789abcdef0123456789abcdef"_s, u"secret"_s, u"ann"_s, u"1.2.3"_s, u"Linux"_s};
}

const QByteArray kSignedIn = R"({"AccessToken":"t0k","User":{"Id":"u1","Name":"Ann"}})";

TEST(JellyfinClient, SignsInByNameAndTakesTheServersNameForTheUser) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{200, "application/json", kSignedIn}; });
  QNetworkAccessManager network;
  const auto account = test::await(JellyfinClient::signIn(network, signInTo(server.baseUrl().toString() + u"/web/"_s)));
  ASSERT_TRUE(account);
  EXPECT_EQ(account->user, u"Ann"_s);
  EXPECT_EQ(account->uid, u"u1"_s);
  EXPECT_EQ(account->token, u"t0k"_s);
  ASSERT_EQ(server.requests().size(), 1);
  const HttpRequest& r = server.requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(pathOf(r), u"/Users/AuthenticateByName"_s);
  EXPECT_EQ(boost::json::parse(r.body.toStdString()), boost::json::parse(R"({"Username":"ann","Pw":"secret"})"));
  EXPECT_EQ(r.headers.value("authorization"),
            "MediaBrowser Client=\"Pylo\", Device=\"Linux\", DeviceId=\"0123456789abcdef0123456789abcdef\", "
            "Version=\"1.2.3\"");
}

struct SignInCase {
  int status;
  QByteArray body;
  JellyfinFailure failure;
};

class JellyfinSignInFailure : public testing::TestWithParam<SignInCase> {};

TEST_P(JellyfinSignInFailure, IsAKindNeverAThrow) {
  const SignInCase c = GetParam();
  FakeHttpServer server([c](const HttpRequest&) { return HttpResponse{c.status, "application/json", c.body}; });
  QNetworkAccessManager network;
  const auto account = test::await(JellyfinClient::signIn(network, signInTo(server.baseUrl().toString())));
  ASSERT_FALSE(account);
  EXPECT_EQ(account.error(), c.failure);
  EXPECT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JellyfinSignInFailure,
    testing::Values(SignInCase{401, "", JellyfinFailure::credentials},
                    SignInCase{403, "", JellyfinFailure::credentials},
                    SignInCase{404, "", JellyfinFailure::notJellyfin},
                    SignInCase{200, "<html>", JellyfinFailure::notJellyfin},
                    SignInCase{200, R"({"User":{"Id":"u1"}})", JellyfinFailure::notJellyfin},
                    SignInCase{200, R"({"AccessToken":"","User":{"Id":"u1"}})", JellyfinFailure::notJellyfin}));

TEST(JellyfinClient, ARedirectIsNotFollowedButTheNextCandidateIsTried) {
  FakeHttpServer elsewhere([](const HttpRequest&) { return HttpResponse{200, "application/json", kSignedIn}; });
  FakeHttpServer server([&](const HttpRequest&) {
    return HttpResponse{302, "text/plain", {}, {{"Location", elsewhere.baseUrl().toEncoded()}}};
  });
  QNetworkAccessManager network;
  // A bare loopback address with a plain port is tried over http first, then https.
  JellyfinLimits limits;
  limits.request = std::chrono::milliseconds(1500);
  const auto account = test::await(
      JellyfinClient::signIn(network, signInTo(u"127.0.0.1:%1"_s.arg(server.baseUrl().port())), limits));
  ASSERT_FALSE(account);
  EXPECT_TRUE(elsewhere.requests().isEmpty());
  // The https attempt reaches the same plain server and fails there; it asks no password of it.
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(JellyfinClient, AnAddressWithoutCandidatesIsUnreachable) {
  QNetworkAccessManager network;
  const auto account = test::await(JellyfinClient::signIn(network, signInTo(u"ftp://nas"_s)));
  ASSERT_FALSE(account);
  EXPECT_EQ(account.error(), JellyfinFailure::unreachable);
}

TEST(JellyfinClient, AServerThatDoesNotAnswerInTimeIsUnreachable) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{200, "application/json", kSignedIn, {}, 3000}; });
  QNetworkAccessManager network;
  JellyfinLimits limits;
  limits.request = std::chrono::milliseconds(300);
  const auto account = test::await(JellyfinClient::signIn(network, signInTo(server.baseUrl().toString()), limits));
  ASSERT_FALSE(account);
  EXPECT_EQ(account.error(), JellyfinFailure::unreachable);
}

TEST(JellyfinClient, AuthorizationDropsQuotesAndCommasAndDefaultsTheVersion) {
  EXPECT_EQ(JellyfinClient::authorization(u"Linux"_s, u"d\"e,v"_s, u""_s, u"t,o\"k"_s),
            u"MediaBrowser Client=\"Pylo\", Device=\"Linux\", DeviceId=\"dev\", Version=\"0\", Token=\"tok\""_s);
  EXPECT_EQ(JellyfinClient::newDeviceId().size(), 32);
}

struct ListingCase {
  int songs;
  bool withTotal;
  int requests;
  bool capped;
};

class JellyfinListing : public testing::TestWithParam<ListingCase> {};

TEST_P(JellyfinListing, PagesUpToTheCap) {
  const ListingCase c = GetParam();
  FakeHttpServer server(library(c.songs, c.withTotal));
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs) << songs.error().detail.toStdString();
  EXPECT_EQ(songs->size(), std::min(c.songs, 10000));
  EXPECT_EQ(server.requests().size(), c.requests);
  EXPECT_EQ(client.capped(), c.capped);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JellyfinListing,
                         testing::Values(ListingCase{0, true, 1, false}, ListingCase{500, true, 1, false},
                                         ListingCase{501, true, 2, false}, ListingCase{10000, true, 20, false},
                                         ListingCase{10001, true, 20, true}, ListingCase{750, false, 2, false},
                                         ListingCase{10000, false, 20, true}));

TEST(JellyfinClient, ListsWithTheQueryAndHeadersOfAnAuthorisedCall) {
  FakeHttpServer server(library(3));
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs);
  const HttpRequest& r = server.requests()[0];
  EXPECT_EQ(pathOf(r), u"/Items"_s);
  const QUrlQuery q = queryOf(r);
  EXPECT_EQ(q.queryItemValue(u"userId"_s), u"uid1"_s);
  EXPECT_EQ(q.queryItemValue(u"IncludeItemTypes"_s), u"Audio"_s);
  EXPECT_EQ(q.queryItemValue(u"StartIndex"_s), u"0"_s);
  EXPECT_EQ(q.queryItemValue(u"Limit"_s), u"500"_s);
  EXPECT_TRUE(r.headers.value("authorization").endsWith(", Version=\"0\", Token=\"tok\""));
  const JellyfinSong& first = songs->first();
  EXPECT_EQ(first.artist, u"A, B"_s);
  EXPECT_EQ(first.durationMs, 215000);
  EXPECT_EQ(first.container, u"flac"_s);
  EXPECT_EQ(first.codec, u"flac"_s);
}

TEST(JellyfinClient, SkipsEntriesWithoutAnIdYetCountsThemForPaging) {
  const QByteArray page = R"({"Items":[7,{"Name":"no id"},{"Id":"x","AlbumId":"al","AlbumPrimaryImageTag":"t"},
      {"Id":"y","Name":"Own","ImageTags":{"Primary":"p"},"ProductionYear":1999.0,"IndexNumber":3}],
      "TotalRecordCount":4})";
  FakeHttpServer server([&](const HttpRequest&) { return HttpResponse{200, "application/json", page}; });
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs);
  ASSERT_EQ(songs->size(), 2);
  EXPECT_EQ((*songs)[0].title, u"x"_s);
  EXPECT_EQ((*songs)[0].imageItemId, u"al"_s);
  EXPECT_FALSE((*songs)[0].codec);
  EXPECT_EQ((*songs)[1].imageItemId, u"y"_s);
  EXPECT_EQ((*songs)[1].year, 1999);
  EXPECT_EQ((*songs)[1].trackNumber, 3);
}

struct ListingFailureCase {
  int status;
  QByteArray body;
  JellyfinProblem problem;
  const char* detail;
};

class JellyfinListingFailure : public testing::TestWithParam<ListingFailureCase> {};

TEST_P(JellyfinListingFailure, FailsTheWholeListing) {
  const ListingFailureCase c = GetParam();
  FakeHttpServer server([c](const HttpRequest&) { return HttpResponse{c.status, "application/json", c.body}; });
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, c.problem);
  EXPECT_EQ(songs.error().detail, QString::fromUtf8(c.detail));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JellyfinListingFailure,
    testing::Values(ListingFailureCase{200, "nope", JellyfinProblem::unreachable, "not JSON"},
                    ListingFailureCase{200, "[1]", JellyfinProblem::unreachable, "not JSON"},
                    ListingFailureCase{200, "{\"Items\":[\"\xff\"]}", JellyfinProblem::unreachable, "not JSON"},
                    ListingFailureCase{200, R"({"Items":[{"Id":"a","RunTimeTicks":"long"}]})",
                                       JellyfinProblem::unreachable, "RunTimeTicks is not a number"},
                    ListingFailureCase{401, "", JellyfinProblem::unauthorized, ""},
                    ListingFailureCase{403, "", JellyfinProblem::unauthorized, ""},
                    ListingFailureCase{500, "", JellyfinProblem::unreachable, "HTTP 500"}));

TEST(JellyfinClient, AServerThatGoesAwayMidListFailsTheListing) {
  auto server = std::make_unique<FakeHttpServer>(library(1200));
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(*server), network, u"Linux"_s);
  int answered = 0;
  server->setHandler([&answered, serve = library(1200)](const HttpRequest& r) {
    if (++answered > 1) return HttpResponse{503, "text/plain", {}};
    return serve(r);
  });
  const auto songs = test::await(client.songs());
  ASSERT_FALSE(songs);
  EXPECT_EQ(songs.error().problem, JellyfinProblem::unreachable);
}

TEST(JellyfinClient, ALargePageIsReadOffTheUiThreadAlike) {
  FakeHttpServer server(library(400));
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  ASSERT_GE(itemsPage(0, 400, 400).size(), JellyfinClient::kWorkerPageBytes);
  const auto songs = test::await(client.songs());
  ASSERT_TRUE(songs);
  EXPECT_EQ(songs->size(), 400);
  EXPECT_EQ(songs->last().id, u"item399"_s);
}

TEST(JellyfinClient, BuildsStreamConvertedAndCoverAddresses) {
  QNetworkAccessManager network;
  JellyfinClient client({u"https://media.example.org/jf"_s, u"ann"_s, u"u1"_s, u"tok"_s, u"dev"_s}, network,
                        u"Linux"_s);
  EXPECT_EQ(client.streamUri(u"a/b"_s).toString(),
            u"https://media.example.org/jf/Audio/a%2Fb/stream?static=true&DeviceId=dev&ApiKey=tok"_s);
  const QUrl one = client.transcodeUri(u"i1"_s);
  const QUrl two = client.transcodeUri(u"i1"_s);
  EXPECT_EQ(one.path(), u"/jf/Audio/i1/main.m3u8"_s);
  QUrlQuery a(one), b(two);
  EXPECT_NE(a.queryItemValue(u"PlaySessionId"_s), b.queryItemValue(u"PlaySessionId"_s));
  a.removeAllQueryItems(u"PlaySessionId"_s);
  b.removeAllQueryItems(u"PlaySessionId"_s);
  EXPECT_EQ(a.query(), b.query());
  EXPECT_EQ(a.queryItemValue(u"AudioCodec"_s), u"aac"_s);
  EXPECT_EQ(client.coverUri(u"i1"_s).toString(),
            u"https://media.example.org/jf/Items/i1/Images/Primary?maxWidth=512&maxHeight=512&quality=90"_s);
}

TEST(JellyfinClient, ReportsPlaybackInTicks) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{204, "application/json", {}}; });
  QNetworkAccessManager network;
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  JellyfinReport report{JellyfinReportKind::progress, u"Pause"_s, u"i1"_s, u"DirectPlay"_s, true, u"s1"_s, 1500};
  EXPECT_TRUE(test::await(client.reportPlayback(report, u"1.0"_s)));
  const HttpRequest& r = server.requests()[0];
  EXPECT_EQ(pathOf(r), u"/Sessions/Playing/Progress"_s);
  EXPECT_EQ(r.body, R"({"ItemId":"i1","MediaSourceId":"i1","PlaySessionId":"s1","PositionTicks":15000000,)"
                    R"("IsPaused":true,"CanSeek":true,"PlayMethod":"DirectPlay","EventName":"Pause"})");
}

TEST(JellyfinClient, SignsOutOnlyWithAnAccount) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{204, "application/json", {}}; });
  QNetworkAccessManager network;
  JellyfinClient empty({}, network, u"Linux"_s);
  EXPECT_FALSE(test::await(empty.signOut(u"1"_s)));
  JellyfinClient client(accountAt(server), network, u"Linux"_s);
  EXPECT_TRUE(test::await(client.signOut(u"1"_s)));
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(pathOf(server.requests()[0]), u"/Sessions/Logout"_s);
}

TEST(JellyfinAccount, ReadsOnlyAConfiguredAccount) {
  EXPECT_FALSE(JellyfinAccount::fromJson(boost::json::parse("{}")));
  EXPECT_FALSE(JellyfinAccount::fromJson(boost::json::parse(R"({"url":"u","uid":"i","token":""})")));
  const auto account = JellyfinAccount::fromJson(boost::json::parse(R"({"url":"u","uid":"i","token":"t","user":3})"));
  ASSERT_TRUE(account);
  EXPECT_EQ(account->user, u""_s);
  EXPECT_EQ(JellyfinAccount::fromJson(account->toJson())->token, u"t"_s);
}

}  // namespace
}  // namespace pylo
