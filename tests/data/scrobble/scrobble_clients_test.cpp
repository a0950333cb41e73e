#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "data/scrobble/lastfm_client.h"
#include "data/scrobble/listenbrainz_client.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_http_server.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QList<Listen> kThree{{u"Añna"_s, u"Song & One"_s, u"Album"_s, 1700000000},
                           {u"B"_s, u"Two"_s, QString(), 1700000300},
                           {u"C"_s, u"Three"_s, u"L"_s, 1700000600}};

// The decoded fields of a form body, in order.
QList<QPair<QString, QString>> formOf(const QByteArray& body) {
  QList<QPair<QString, QString>> fields;
  for (const QByteArray& field : body.split('&')) {
    const qsizetype at = field.indexOf('=');
    fields << qMakePair(QString::fromUtf8(QByteArray::fromPercentEncoding(field.left(at))),
                        QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(at + 1))));
  }
  return fields;
}

QString fieldOf(const QList<QPair<QString, QString>>& fields, const QString& name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return QString();
}

class ListenBrainzStandIn : public testing::Test {
 protected:
  ListenBrainz client() { return ListenBrainz(u"tok-123"_s, server.baseUrl(), network); }

  test::HttpResponse answer{200, "application/json", R"({"status":"ok"})"};
  test::FakeHttpServer server{[this](const test::HttpRequest&) { return answer; }};
  QNetworkAccessManager network;
};

TEST_F(ListenBrainzStandIn, SubmitsTheListensWithTheToken) {
  ListenBrainz lb = client();
  EXPECT_EQ(test::await(lb.submit(kThree)), SubmitResult{});
  ASSERT_EQ(server.requests().size(), 1);
  const test::HttpRequest& sent = server.requests().front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, "/1/submit-listens");
  EXPECT_EQ(sent.headers.value("authorization"), "Token tok-123");
  EXPECT_EQ(sent.headers.value("content-type"), "application/json");
  EXPECT_EQ(sent.body.toStdString(),
            R"({"listen_type":"import","payload":[)"
            R"({"listened_at":1700000000,"track_metadata":{"artist_name":"Añna","track_name":"Song & One","release_name":"Album","additional_info":{"media_player":"Pylo"}}},)"
            R"({"listened_at":1700000300,"track_metadata":{"artist_name":"B","track_name":"Two","additional_info":{"media_player":"Pylo"}}},)"
            R"({"listened_at":1700000600,"track_metadata":{"artist_name":"C","track_name":"Three","release_name":"L","additional_info":{"media_player":"Pylo"}}}]})");
  EXPECT_EQ(test::await(lb.submit({kThree[1]})), SubmitResult{});
  EXPECT_TRUE(server.requests().back().body.startsWith(R"({"listen_type":"single")"));
  EXPECT_EQ(test::await(lb.submit({})), SubmitResult{});
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ListenBrainzStandIn, StatusesBecomeResults) {
  const QList<std::pair<int, SubmitResult>> cases{
      {401, {u"ListenBrainz rejected the token"_s, true}},
      {403, {u"ListenBrainz rejected the token"_s, true}},
      {429, {u"ListenBrainz said 429"_s, false}},
      {201, {u"ListenBrainz said 201"_s, false}},
  };
  ListenBrainz lb = client();
  for (const auto& [status, result] : cases) {
    answer.status = status;
    EXPECT_EQ(test::await(lb.submit(kThree)), result) << status;
  }
  ListenBrainz unreachable(u"t"_s, QUrl(u"http://127.0.0.1:9"_s), network);
  EXPECT_EQ(test::await(unreachable.submit(kThree)), (SubmitResult{u"Could not reach ListenBrainz"_s, false}));
}

TEST_F(ListenBrainzStandIn, ValidateTakesOnlyAValidNamedToken) {
  const QList<std::pair<QByteArray, std::optional<QString>>> cases{
      {R"({"valid":true,"user_name":"ann"})", u"ann"_s},
      {R"({"valid":true,"user_name":""})", std::nullopt},
      {R"({"valid":"true","user_name":"ann"})", std::nullopt},
      {R"({"valid":false})", std::nullopt},
      {R"(not json)", std::nullopt},
  };
  ListenBrainz lb = client();
  for (const auto& [body, user] : cases) {
    answer.body = body;
    EXPECT_EQ(test::await(lb.validate()), user) << body.toStdString();
  }
  EXPECT_EQ(server.requests().back().path, "/1/validate-token");
  EXPECT_EQ(server.requests().back().headers.value("authorization"), "Token tok-123");
  answer = {401, "application/json", "{}"};
  EXPECT_EQ(test::await(lb.validate()), std::nullopt);
}

ScrobbleAddresses addressesAt(const QUrl& base) {
  ScrobbleAddresses addresses;
  addresses.lastFmApi = base;
  addresses.lastFmSite = QUrl(u"https://www.last.example"_s);
  addresses.lastFmKey = u"0123456789abcdef0123456789abcdef"_s;
  addresses.lastFmSecret = u"fedcba9876543210fedcba9876543210"_s;
  return addresses;
}

// Debian's Last.fm library signs the same request; its signature must be ours.
QString pylastSignature(const ScrobbleAddresses& addresses, const QString& session, const LastFmParams& params) {
  static const char* kReference = R"PY(
import json, sys, pylast
key, secret, session, method, params = json.loads(sys.argv[1])
network = pylast.LastFMNetwork(api_key=key, api_secret=secret, session_key=session or None)
request = pylast._Request(network, method, params)
if "api_sig" not in request.params:
    request.sign_it()
print(request.params["api_sig"])
)PY";
  QString method;
  QVariantMap rest;
  for (const auto& [name, value] : params) {
    if (name == u"method"_s) method = value;
    else if (name != u"api_key"_s && name != u"sk"_s) rest.insert(name, value);
  }
  const QVariantList argument{addresses.lastFmKey, addresses.lastFmSecret, session, method, rest};
  QByteArray output;
  const int code = test::runTool(u"/usr/bin/python3"_s,
                                 {u"-c"_s, QString::fromUtf8(kReference),
                                  QString::fromUtf8(QJsonDocument::fromVariant(argument).toJson(QJsonDocument::Compact))},
                                 &output);
  return code == 0 ? QString::fromUtf8(output).trimmed() : QString();
}

bool pylastPresent() { return test::runTool(u"/usr/bin/python3"_s, {u"-c"_s, u"import pylast"_s}) == 0; }

class LastFmStandIn : public testing::Test {
 protected:
  LastFm client(QString session = u"sess-1"_s) { return LastFm(std::move(session), addresses, network); }

  test::HttpResponse answer{200, "application/json", R"({"scrobbles":{}})"};
  test::FakeHttpServer server{[this](const test::HttpRequest&) { return answer; }};
  QNetworkAccessManager network;
  ScrobbleAddresses addresses = addressesAt(server.baseUrl());
};

TEST_F(LastFmStandIn, SignsLikeDebiansLastFmLibrary) {
  PYLO_NEED(pylastPresent(), "Python's Last.fm library (python3-pylast)");
  const LastFmParams batch = client().signedParams(LastFm::batchParams(kThree));
  LastFmParams unsignedParams = batch;
  const QString ours = unsignedParams.takeAt(unsignedParams.size() - 2).second;
  unsignedParams.removeLast();
  EXPECT_EQ(ours, pylastSignature(addresses, u"sess-1"_s, unsignedParams));

  const LastFmParams token{{u"method"_s, u"auth.getToken"_s}, {u"api_key"_s, addresses.lastFmKey}};
  EXPECT_EQ(LastFm::signature(token, addresses.lastFmSecret), pylastSignature(addresses, QString(), token));
}

TEST_F(LastFmStandIn, SignatureIsTheSortedNamesAndValuesThenTheSecret) {
  const LastFmParams session{{u"method"_s, u"auth.getSession"_s}, {u"api_key"_s, u"K"_s}, {u"token"_s, u"T"_s}};
  const QByteArray text = "api_keyKmethodauth.getSessiontokenTS";
  EXPECT_EQ(LastFm::signature(session, u"S"_s),
            QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex()));
}

TEST_F(LastFmStandIn, PostsTheSignedBatch) {
  LastFm lastFm = client();
  EXPECT_EQ(test::await(lastFm.submit(kThree)), SubmitResult{});
  ASSERT_EQ(server.requests().size(), 1);
  const test::HttpRequest& sent = server.requests().front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, "/2.0/");
  const auto form = formOf(sent.body);
  QStringList names;
  for (const auto& [name, value] : form) names << name;
  EXPECT_EQ(names, (QStringList{u"method"_s, u"artist[0]"_s, u"track[0]"_s, u"timestamp[0]"_s, u"album[0]"_s,
                                u"artist[1]"_s, u"track[1]"_s, u"timestamp[1]"_s, u"artist[2]"_s, u"track[2]"_s,
                                u"timestamp[2]"_s, u"album[2]"_s, u"api_key"_s, u"sk"_s, u"api_sig"_s, u"format"_s}));
  EXPECT_EQ(fieldOf(form, u"track[0]"_s), u"Song & One"_s);
  EXPECT_EQ(fieldOf(form, u"artist[0]"_s), u"Añna"_s);
  EXPECT_EQ(fieldOf(form, u"timestamp[1]"_s), u"1700000300"_s);
  EXPECT_EQ(fieldOf(form, u"sk"_s), u"sess-1"_s);
  EXPECT_EQ(fieldOf(form, u"format"_s), u"json"_s);
}

TEST_F(LastFmStandIn, AnswersBecomeResults) {
  const QList<std::pair<test::HttpResponse, SubmitResult>> cases{
      {{200, "application/json", R"({"error":9,"message":"Invalid session key"})"},
       {u"Last.fm rejected the connection"_s, true}},
      {{200, "application/json", R"({"error":11,"message":"Service Offline"})"}, {u"Service Offline"_s, false}},
      {{200, "application/json", "not json"}, {u"Could not reach Last.fm"_s, false}},
      {{403, "application/json", "{}"}, {u"Last.fm rejected the connection"_s, true}},
      {{500, "application/json", "{}"}, {u"Last.fm said 500"_s, false}},
  };
  LastFm lastFm = client();
  for (const auto& [response, result] : cases) {
    answer = response;
    EXPECT_EQ(test::await(lastFm.submit(kThree)), result) << response.body.toStdString();
  }
  LastFm keyless = client(QString());
  EXPECT_EQ(test::await(keyless.submit(kThree)), (SubmitResult{u"Last.fm rejected the connection"_s, true}));
  EXPECT_EQ(server.requests().size(), cases.size());
}

TEST_F(LastFmStandIn, ApprovalFlowSignsItsQueries) {
  answer.body = R"({"token":"req-tok"})";
  EXPECT_EQ(test::await(LastFm::requestToken(addresses, network)), u"req-tok"_s);
  QUrlQuery query(QUrl(QString::fromUtf8(server.requests().back().path)).query());
  EXPECT_EQ(query.queryItemValue(u"method"_s), u"auth.getToken"_s);
  EXPECT_EQ(query.queryItemValue(u"api_sig"_s),
            LastFm::signature({{u"method"_s, u"auth.getToken"_s}, {u"api_key"_s, addresses.lastFmKey}},
                              addresses.lastFmSecret));

  EXPECT_EQ(LastFm::authorizeUrl(addresses, u"req-tok"_s).toString(),
            u"https://www.last.example/api/auth/?api_key=0123456789abcdef0123456789abcdef&token=req-tok"_s);

  answer.body = R"({"session":{"key":"sk-9","name":"ann"}})";
  EXPECT_EQ(test::await(LastFm::exchangeToken(addresses, u"req-tok"_s, network)), (LastFmSession{u"sk-9"_s, u"ann"_s}));
  query = QUrlQuery(QUrl(QString::fromUtf8(server.requests().back().path)).query());
  EXPECT_EQ(query.queryItemValue(u"token"_s), u"req-tok"_s);
  answer.body = R"({"session":{"key":"sk-9"}})";
  EXPECT_EQ(test::await(LastFm::exchangeToken(addresses, u"t"_s, network)), (LastFmSession{u"sk-9"_s, QString()}));
  answer.body = R"({"session":{}})";
  EXPECT_EQ(test::await(LastFm::exchangeToken(addresses, u"t"_s, network)), std::nullopt);
  answer.status = 500;
  EXPECT_EQ(test::await(LastFm::requestToken(addresses, network)), std::nullopt);
}

}  // namespace
}  // namespace pylo
