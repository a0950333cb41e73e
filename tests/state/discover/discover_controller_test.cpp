#include "state/discover/discover_controller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

constexpr qint64 kDay = 86400000;
constexpr qint64 kStart = 1700000000000;

const QByteArray kTracks = R"({"data":[{"id":1,"title":"One","preview":"https://p/1"},{"id":2,"title":"Two"}]})";
const QByteArray kArtists = R"({"data":[{"id":7,"name":"Band"}]})";
const QByteArray kAlbums = R"({"data":[{"id":9,"title":"LP"}]})";

// The charts the stand-in gives; an empty body answers that chart with a 500.
struct Charts {
  QByteArray tracks = kTracks;
  QByteArray artists = kArtists;
  QByteArray albums = kAlbums;
  int status = 500;
};

class DiscoverControllerTest : public ::testing::Test {
 protected:
  DiscoverControllerTest() {
    server.setHandler([this](const HttpRequest& r) {
      const QByteArray body = r.path.startsWith("/chart/0/tracks")    ? charts.tracks
                              : r.path.startsWith("/chart/0/artists") ? charts.artists
                              : r.path.startsWith("/chart/0/albums")  ? charts.albums
                              : r.path.startsWith("/search")          ? search
                                                                      : QByteArray();
      if (body.isEmpty()) return HttpResponse{charts.status, "text/plain", "down"};
      return HttpResponse{200, "application/json", body};
    });
  }

  std::unique_ptr<DiscoverController> make() {
    DeezerApiOptions options;
    options.addresses.api = server.baseUrl();
    return std::make_unique<DiscoverController>(storage, options, [this] { return now; });
  }

  void writeCache(const QByteArray& text) {
    QFile file(dir.filePath(DiscoverController::cacheKey));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QByteArray cacheFile() {
    QFile file(dir.filePath(DiscoverController::cacheKey));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  int chartRequests() const {
    return int(std::count_if(server.requests().begin(), server.requests().end(),
                             [](const HttpRequest& r) { return r.path.startsWith("/chart/"); }));
  }

  // Runs what ensureLoaded scheduled to its end.
  void ensureAndSettle(DiscoverController& discover) {
    discover.ensureLoaded();
    test::settle();
    ASSERT_TRUE(test::spinUntil([&discover] { return !discover.loading(); }));
  }

  QTemporaryDir dir;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  FakeHttpServer server;
  Charts charts;
  QByteArray search = kTracks;
  qint64 now = kStart;
};

TEST_F(DiscoverControllerTest, FirstPassFetchesAndKeepsTheChartsOnDisk) {
  auto discover = make();
  ensureAndSettle(*discover);
  EXPECT_EQ(discover->chartTracks().size(), 2);
  EXPECT_EQ(discover->chartArtists().value(0).name, u"Band"_s);
  EXPECT_EQ(discover->chartAlbums().value(0).title, u"LP"_s);
  EXPECT_FALSE(discover->failure());
  EXPECT_EQ(cacheFile(),
            R"({"v":1,"at":1700000000000,"t":[{"i":1,"t":"One","a":"","l":"","p":"","u":"https://p/1","d":0,"ai":0,"li":0},)"
            R"({"i":2,"t":"Two","a":"","l":"","p":"","u":"","d":0,"ai":0,"li":0}],"a":[{"i":7,"n":"Band","p":"","f":0}],)"
            R"("l":[{"i":9,"t":"LP","a":"","c":"","r":""}]})");

  // A fresh cache shows at once on the next start and asks nothing; a forced pass does.
  const int asked = chartRequests();
  auto next = make();
  ensureAndSettle(*next);
  EXPECT_EQ(next->chartTracks().size(), 2);
  EXPECT_EQ(chartRequests(), asked);
  test::await(next->refresh());
  EXPECT_EQ(chartRequests(), asked + 3);
}

TEST_F(DiscoverControllerTest, WithoutNetworkRetriesOnlyAfterTwoMinutes) {
  charts = Charts{{}, {}, {}, 429};
  auto discover = make();
  ensureAndSettle(*discover);
  EXPECT_FALSE(discover->hasCharts());
  EXPECT_EQ(discover->failure(), DeezerFailure::busy);
  EXPECT_EQ(chartRequests(), 3);

  now += DiscoverController::kRetryGapMs - 1;
  ensureAndSettle(*discover);
  EXPECT_EQ(chartRequests(), 3);
  now += 1;
  charts.status = 503;
  ensureAndSettle(*discover);
  EXPECT_EQ(chartRequests(), 6);
  EXPECT_EQ(discover->failure(), DeezerFailure::unreachable);
}

TEST_F(DiscoverControllerTest, AStaleCacheShowsAndAFailedPassKeepsIt) {
  writeCache(R"({"v":1,"at":1000,"t":[{"i":5,"t":"Old","p":"https://e-cdns-images.dzcdn.net/images/cover/ab/250x250-0.jpg"}],"a":[],"l":[]})");
  charts = Charts{{}, {}, {}, 500};
  auto discover = make();
  QSignalSpy changes(discover.get(), &DiscoverController::changed);
  ensureAndSettle(*discover);
  ASSERT_EQ(discover->chartTracks().size(), 1);
  EXPECT_EQ(discover->chartTracks()[0].art, u"https://e-cdns-images.dzcdn.net/images/cover/ab/1000x1000-0.jpg"_s);
  EXPECT_EQ(chartRequests(), 3) << "a day-old cache goes on to the network";
  EXPECT_EQ(discover->failure(), DeezerFailure::unreachable);
  EXPECT_GE(changes.size(), 3) << "start, cache read, end";
}

TEST_F(DiscoverControllerTest, ACacheOfAnotherLayoutIsIgnored) {
  for (const QByteArray& cache : {QByteArray(R"({"v":2,"at":1700000000000,"t":[{"i":5,"t":"Old"}]})"),
                                  QByteArray(R"({"v":"1","at":1700000000000,"t":[{"i":5,"t":"Old"}]})"),
                                  QByteArray("{not json"), QByteArray(R"({"v":1,"at":1700000000000,"t":{}})")}) {
    writeCache(cache);
    auto discover = make();
    const int asked = chartRequests();
    ensureAndSettle(*discover);
    EXPECT_EQ(chartRequests(), asked + 3) << cache.toStdString();
    EXPECT_EQ(discover->chartTracks().value(0).title, u"One"_s);
  }
}

TEST_F(DiscoverControllerTest, APartialPassReplacesOnlyWhatCameAndStaysStale) {
  auto discover = make();
  ensureAndSettle(*discover);
  now += kDay;
  charts = Charts{{}, {}, R"({"data":[{"id":10,"title":"New LP"}]})", 500};
  ensureAndSettle(*discover);
  EXPECT_EQ(discover->chartAlbums().value(0).title, u"New LP"_s);
  EXPECT_EQ(discover->chartTracks().size(), 2) << "the old tracks stay";
  EXPECT_FALSE(discover->failure());
  EXPECT_TRUE(cacheFile().contains("New LP"));
  EXPECT_TRUE(cacheFile().startsWith(R"({"v":1,"at":1700000000000,)")) << "fetched-at unchanged";
  const int asked = chartRequests();
  now += DiscoverController::kRetryGapMs;
  ensureAndSettle(*discover);
  EXPECT_EQ(chartRequests(), asked + 3);
}

TEST_F(DiscoverControllerTest, RefreshDuringANetworkPassJoinsIt) {
  auto discover = make();
  discover->ensureLoaded();
  test::settle();
  ASSERT_TRUE(test::spinUntil([this] { return chartRequests() > 0; }));
  test::await(discover->refresh());
  EXPECT_EQ(chartRequests(), 3);
}

TEST_F(DiscoverControllerTest, SearchesShareOneEntryPerQuery) {
  auto discover = make();
  EXPECT_EQ(test::await(discover->searchTracks(u"  Hello "_s)).size(), 2);
  EXPECT_EQ(test::await(discover->searchTracks(u"hello"_s)).size(), 2);
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests()[0].path, "/search?limit=15&q=hello");
  EXPECT_TRUE(test::await(discover->searchTracks(u"   "_s)).isEmpty());

  search.clear();
  EXPECT_TRUE(test::await(discover->searchTracks(u"down"_s)).isEmpty());
  search = kTracks;
  EXPECT_EQ(test::await(discover->searchTracks(u"down"_s)).size(), 2) << "a failure is not cached";

  for (int i = 0; i < 30; ++i) test::await(discover->searchTracks(u"q"_s + QString::number(i)));
  const int asked = int(server.requests().size());
  test::await(discover->searchTracks(u"hello"_s));
  EXPECT_EQ(server.requests().size(), asked + 1) << "the 32nd query emptied the cache";
}

}  // namespace
}  // namespace pylo
