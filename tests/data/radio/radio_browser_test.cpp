#include "data/radio/radio_browser.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <limits>
#include <boost/json.hpp>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray stations(std::initializer_list<std::pair<const char*, int>> list) {
  QByteArray out = "[";
  for (const auto& [id, bitrate] : list) {
    if (out.size() > 1) out += ',';
    out += "{\"stationuuid\":\"" + QByteArray(id) + "\",\"name\":\"S" + id + "\",\"url\":\"http://s/" + id +
           "\",\"bitrate\":" + QByteArray::number(bitrate) + "}";
  }
  return out + "]";
}

QString pathOf(const HttpRequest& r) { return QUrl(QString::fromLatin1(r.path)).path(); }
QUrlQuery queryOf(const HttpRequest& r) { return QUrlQuery(QUrl(QString::fromLatin1(r.path)).query()); }

// Mirrors named "<n>.api.test" are the fake servers of the test.
struct Directory {
  FakeHttpServer one, two, list;
  RadioBrowser::Options options() {
    RadioBrowser::Options o;
    o.defaultMirror = u"one.api.test"_s;
    o.mirrorListHost = u"list.api.test"_s;
    o.apiDomain = u"api.test"_s;
    o.addressOf = [this](const QString& host) {
      if (host == u"one.api.test"_s) return one.baseUrl();
      if (host == u"two.api.test"_s) return two.baseUrl();
      if (host == u"list.api.test"_s) return list.baseUrl();
      return QUrl(u"http://127.0.0.1:1"_s);
    };
    return o;
  }
};

TEST(RadioBrowser, TheEmptyFilterAsksForTheTopList) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{200, "application/json", stations({{"a", 64}})}; });
  RadioBrowser browser(d.options());
  const RadioResult result = test::await(browser.find({}));
  EXPECT_FALSE(result.error);
  ASSERT_EQ(result.stations.size(), 1);
  ASSERT_EQ(d.one.requests().size(), 1);
  EXPECT_EQ(pathOf(d.one.requests()[0]), u"/json/stations/topclick/60"_s);
  EXPECT_EQ(queryOf(d.one.requests()[0]).queryItemValue(u"hidebroken"_s), u"true"_s);
}

// A browser that goes away while a mirror keeps silent ends the request: the waiting caller
// hears a failure instead of waiting for ever (and its frames are freed).
TEST(RadioBrowser, GoingAwayEndsARequestStillWaiting) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  int accepted = 0;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (silent.nextPendingConnection()) ++accepted;
  });
  RadioBrowser::Options o;
  o.defaultMirror = u"one.api.test"_s;
  o.mirrorListHost = u"list.api.test"_s;
  o.apiDomain = u"api.test"_s;
  o.addressOf = [port = silent.serverPort()](const QString&) { return QUrl(u"http://127.0.0.1:%1"_s.arg(port)); };
  auto browser = std::make_unique<RadioBrowser>(o);
  QCoro::Task<RadioResult> top = browser->top();
  ASSERT_TRUE(test::spinUntil([&] { return accepted > 0; }));
  browser.reset();
  EXPECT_TRUE(test::spinUntil([&] { return top.isReady(); }));
}

TEST(RadioBrowser, ANameSearchAsksByNameAndByTagAndMerges) {
  Directory d;
  d.one.setHandler([](const HttpRequest& r) {
    const bool byName = queryOf(r).hasQueryItem(u"name"_s);
    return HttpResponse{200, "application/json", byName ? stations({{"a", 64}, {"b", 320}}) : stations({{"b", 320}, {"c", 128}})};
  });
  RadioBrowser browser(d.options());
  RadioFilter filter;
  filter.query = u"jazz & blues"_s;
  filter.order = RadioOrder::bitrate;
  const RadioResult result = test::await(browser.find(filter));
  ASSERT_EQ(d.one.requests().size(), 2);
  QStringList ids;
  for (const Station& s : result.stations) ids << s.key;
  EXPECT_EQ(ids, (QStringList{u"b"_s, u"c"_s, u"a"_s}));
  for (const HttpRequest& r : d.one.requests()) {
    EXPECT_EQ(queryOf(r).queryItemValue(u"limit"_s), u"60"_s);
    EXPECT_EQ(queryOf(r).queryItemValue(u"order"_s), u"bitrate"_s);
    EXPECT_FALSE(queryOf(r).hasQueryItem(u"tagExact"_s));
  }
  EXPECT_TRUE(d.one.requests()[0].path.contains("jazz%20%26%20blues"));

  filter.tag = u"jazz"_s;
  test::await(browser.find(filter));
  ASSERT_EQ(d.one.requests().size(), 3);
  EXPECT_EQ(queryOf(d.one.requests()[2]).queryItemValue(u"tagExact"_s), u"true"_s);
}

TEST(RadioBrowser, ANotFoundStaysOnTheMirror) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{404, "text/plain", "no"}; });
  RadioBrowser browser(d.options());
  const RadioResult result = test::await(browser.top());
  EXPECT_EQ(result.error, u"The station directory answered 404. Try again in a moment."_s);
  EXPECT_TRUE(d.list.requests().isEmpty());
}

TEST(RadioBrowser, AFailingMirrorHandsOverToTheNext) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{503, "text/plain", "busy"}; });
  d.two.setHandler([](const HttpRequest&) { return HttpResponse{200, "application/json", stations({{"a", 1}})}; });
  d.list.setHandler([](const HttpRequest&) {
    return HttpResponse{200, "application/json",
                        R"([{"name":"one.api.test"},{"name":" TWO.api.test "},{"name":"two.api.test"},{"name":"evil.example"},{"name":"bad_name.api.test"}])"};
  });
  RadioBrowser browser(d.options());
  const RadioResult result = test::await(browser.top());
  EXPECT_FALSE(result.error);
  EXPECT_EQ(browser.mirror(), u"two.api.test"_s);
  test::await(browser.top());
  EXPECT_EQ(d.one.requests().size(), 1);
  EXPECT_EQ(d.list.requests().size(), 1);
}

TEST(RadioBrowser, WhenEveryMirrorFailsTheFirstErrorIsTold) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{500, "text/plain", "x"}; });
  d.two.setHandler([](const HttpRequest&) { return HttpResponse{502, "text/plain", "x"}; });
  d.list.setHandler([](const HttpRequest&) { return HttpResponse{200, "application/json", R"([{"name":"two.api.test"}])"}; });
  RadioBrowser browser(d.options());
  EXPECT_EQ(test::await(browser.top()).error, u"The station directory answered 500. Try again in a moment."_s);
  EXPECT_EQ(browser.mirror(), u"one.api.test"_s);
}

TEST(RadioBrowser, AnObjectInsteadOfAListMakesNoSense) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{200, "application/json", "{}"}; });
  RadioBrowser browser(d.options());
  EXPECT_EQ(test::await(browser.top()).error, u"That answer made no sense."_s);
}

TEST(RadioBrowser, AnAnswerKeepsTheStationsWithANameAndAStreamInItsOrder) {
  const RadioResult read = readRadioStations(boost::json::parse(
      R"([{"stationuuid":"b","name":"B","url":"http://s/b"},{"name":"   ","url":"http://s/x"},7,
          {"stationuuid":"n","name":"No stream","url_resolved":"","url":"http://s/n"},
          {"stationuuid":"a","name":" A ","url_resolved":"http://s/a"}])"));
  EXPECT_FALSE(read.error);
  ASSERT_EQ(read.stations.size(), 2);
  EXPECT_EQ(read.stations[0].key, u"b"_s);
  EXPECT_EQ(read.stations[1].name, u"A"_s);
  EXPECT_EQ(readRadioStations(boost::json::parse("{}")).error, u"That answer made no sense."_s);
}

TEST(RadioBrowser, PlacesKeepCountedEntriesMostFirst) {
  Directory d;
  d.one.setHandler([](const HttpRequest& r) {
    if (pathOf(r) == u"/json/countries"_s) {
      return HttpResponse{200, "application/json",
                          R"([{"name":"France","iso_3166_1":"FR","stationcount":10},{"name":"Blank","iso_3166_1":" ","stationcount":50},{"name":"None","stationcount":0}])"};
    }
    return HttpResponse{200, "application/json",
                        R"([{"name":" french ","stationcount":3.7},{"name":"huge","stationcount":1e300},{"name":"odd","stationcount":"9"}])"};
  });
  RadioBrowser browser(d.options());
  const RadioPlaces countries = test::await(browser.countries());
  ASSERT_EQ(countries.places.size(), 2);
  EXPECT_EQ(countries.places[0], (RadioPlace{u"Blank"_s, QString(), 50}));
  EXPECT_EQ(countries.places[1], (RadioPlace{u"France"_s, u"FR"_s, 10}));
  const RadioPlaces languages = test::await(browser.languages());
  // A count beyond reason is held to the largest there is, not wrapped; a text counts nothing.
  ASSERT_EQ(languages.places.size(), 2);
  EXPECT_EQ(languages.places[0], (RadioPlace{u"huge"_s, u"huge"_s, std::numeric_limits<int>::max()}));
  EXPECT_EQ(languages.places[1], (RadioPlace{u"french"_s, u"french"_s, 3}));
}

TEST(RadioBrowser, APlayNoteEncodesTheIdIntoOnePathSegment) {
  Directory d;
  d.one.setHandler([](const HttpRequest&) { return HttpResponse{200, "application/json", "{}"}; });
  RadioBrowser browser(d.options());
  test::await(browser.noteClick(u"../x?y=1"_s));
  test::await(browser.noteClick(QString()));
  ASSERT_EQ(d.one.requests().size(), 1);
  EXPECT_EQ(d.one.requests()[0].path, "/json/url/..%2Fx%3Fy%3D1");
}

TEST(RadioBrowser, UserAgentKeepsASafeVersion) {
  EXPECT_EQ(radioUserAgent(u"1.2.3+b"_s), u"Pylo/1.2.3+b (Corvane Works)"_s);
  EXPECT_EQ(radioUserAgent(u"1 2\r\n"_s), u"Pylo/12 (Corvane Works)"_s);
  EXPECT_EQ(radioUserAgent(u"()"_s), u"Pylo (Corvane Works)"_s);
}

TEST(RadioBrowser, MergingKeepsTheFirstOccurrenceAndCutsAt60) {
  RadioResult a, b;
  for (int i = 0; i < 40; ++i) a.stations.push_back(Station{u"a%1"_s.arg(i), u"A"_s, u"u"_s});
  for (int i = 0; i < 40; ++i) b.stations.push_back(Station{i == 0 ? u"a0"_s : u"b%1"_s.arg(i), u"B"_s, u"u"_s});
  b.error = u"failed"_s;
  const RadioResult merged = mergeRadioResults(a, b, RadioOrder::clicks);
  EXPECT_FALSE(merged.error);
  EXPECT_EQ(merged.stations.size(), 60);
  EXPECT_EQ(merged.stations[1].key, u"a1"_s);
  a.error = u"first"_s;
  EXPECT_EQ(mergeRadioResults(a, b, RadioOrder::clicks).error, u"first"_s);
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(RadioMirrorNames, KeepOnlyNamesUnderTheDomainOnce) {
  const auto names = radioMirrorNames(
      boost::json::parse(R"([{"name":"one.api.test"},{"name":" TWO.api.test "},{"name":"two.api.test"},{"name":"evil.example"},{"name":"bad_name.api.test"},{"name":5},"x"])"),
      QStringLiteral("api.test"));
  EXPECT_EQ(names, (QStringList{QStringLiteral("one.api.test"), QStringLiteral("two.api.test")}));
  EXPECT_TRUE(radioMirrorNames(boost::json::parse("{}"), QStringLiteral("api.test")).isEmpty());
}

}  // namespace
}  // namespace pylo
