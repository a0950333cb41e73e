#include "state/podcasts/podcasts_controller.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "domain/library/track.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray feedWith(const QString& title, int episodes) {
  QByteArray items;
  for (int i = 0; i < episodes; ++i) {
    items += "<item><title>E" + QByteArray::number(i) + "</title><guid>g" + QByteArray::number(i) +
             "</guid><enclosure url='https://cdn.example/" + QByteArray::number(i) +
             ".mp3' type='audio/mpeg'/><pubDate>" + QByteArray::number(1 + i) + " Jan 2024 10:00:00 GMT</pubDate>"
             "<itunes:duration>100</itunes:duration></item>";
  }
  return "<rss><channel><title>" + title.toUtf8() + "</title><link>https://show.example/</link>" + items +
         "</channel></rss>";
}

class PodcastsControllerTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  Preferences prefs;
  PodcastStore store{prefs};
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  PodcastCache cache{storage, dir.path()};
  PodcastRss rss;
  FakeHttpServer server;
  int episodes = 2;
  QByteArray etag = "\"v1\"";
  qint64 clock = 1'700'000'000'000;
  std::unique_ptr<PodcastsController> make() {
    auto c = std::make_unique<PodcastsController>(store, cache, rss);
    c->now = [this] { return clock; };
    return c;
  }
  QString feed(const char* name = "show") const { return server.baseUrl().toString() + u"/"_s + QString::fromLatin1(name) + u".xml"_s; }

  // Episode lists are written behind the controller's back; let them land first.
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }

  void SetUp() override {
    server.setHandler([this](const HttpRequest& r) {
      if (r.path.startsWith("/down")) return HttpResponse{500, "text/plain", "down"};
      if (r.headers.value("if-none-match") == etag) return HttpResponse{304, "text/xml", {}};
      return HttpResponse{200, "application/rss+xml", feedWith(QString::fromLatin1(r.path.mid(1, r.path.size() - 5)), episodes),
                          {{"ETag", etag}}};
    });
  }
};

TEST(FeedAddresses, Normalise) {
  EXPECT_EQ(normalizeFeedUrl(u"  ITPC://feeds.example/x.xml "_s), u"https://feeds.example/x.xml"_s);
  EXPECT_EQ(normalizeFeedUrl(u"PODCAST://feeds.example/x"_s), u"https://feeds.example/x"_s);
  EXPECT_EQ(normalizeFeedUrl(u"feeds.example/rss#part"_s), u"https://feeds.example/rss"_s);
  EXPECT_EQ(normalizeFeedUrl(u"localhost/rss"_s), QString());
  EXPECT_EQ(normalizeFeedUrl(u"my feed.example/rss"_s), QString());
  EXPECT_EQ(normalizeFeedUrl(u"ftp://feeds.example/x"_s), QString());
  EXPECT_EQ(normalizeFeedUrl(u"http://intranet/x"_s), QString());
  EXPECT_EQ(normalizeFeedUrl(QString()), QString());
}

TEST_F(PodcastsControllerTest, FollowingByAddressStoresTheShowFirstWithItsDefaults) {
  auto c = make();
  EXPECT_EQ(test::await(c->subscribeByUrl(u"not a feed"_s)), u"That does not look like a feed address."_s);
  EXPECT_FALSE(c->any());
  EXPECT_EQ(test::await(c->subscribeByUrl(feed("down"))), u"The feed answered 500."_s);
  EXPECT_EQ(test::await(c->subscribeByUrl(feed())), std::nullopt);
  ASSERT_EQ(c->subs().size(), 1);
  const Subscription& sub = c->subs()[0];
  EXPECT_EQ(sub.show.title, u"show"_s);
  EXPECT_TRUE(sub.deleteAfterPlayed);
  EXPECT_FALSE(sub.notify);
  EXPECT_EQ(sub.autoDownload, 0);
  EXPECT_EQ(c->episodesOf(feed()).size(), 2);
  const auto asked = server.requests().size();
  EXPECT_EQ(test::await(c->subscribeByUrl(feed() + u"#x"_s)), std::nullopt);
  EXPECT_EQ(server.requests().size(), asked);
  EXPECT_EQ(test::await(c->subscribeByUrl(feed("b"))), std::nullopt);
  EXPECT_EQ(c->subs()[0].show.title, u"b"_s);
}

TEST_F(PodcastsControllerTest, RefreshesAnnounceOnlyAfterTheFirstAndAnswer304) {
  Subscription sub;
  sub.show = Podcast{feed(), u"Old"_s, {}, {}, u"https://art/old.jpg"_s};
  sub.notify = true;
  test::await(store.saveSubs(QList<Subscription>{sub}));
  auto c = make();
  QStringList sentences;
  c->onNewEpisodes = [&](const QString& s) { sentences << s; };
  ASSERT_TRUE(c->isSubscribed(feed()));

  EXPECT_EQ(test::await(c->refreshOne(feed(), {true})), 0);
  EXPECT_EQ(c->episodesOf(feed()).size(), 2);
  EXPECT_EQ(c->episodesOf(feed())[0].title, u"E1"_s);
  EXPECT_EQ(c->titleOf(feed()), u"show"_s);
  EXPECT_EQ(c->artOf(feed()), u"https://art/old.jpg"_s);
  EXPECT_TRUE(sentences.isEmpty());

  // Same validators: a 304, nothing new, the check time renewed.
  clock += 1000;
  EXPECT_EQ(test::await(c->refreshOne(feed())), 0);
  EXPECT_EQ(server.requests().last().headers.value("if-none-match"), etag);
  EXPECT_EQ(store.loadMeta().value(feed()).at, clock);
  EXPECT_EQ(store.loadMeta().value(feed()).etag, QString::fromLatin1(etag));

  etag = "\"v2\"";
  episodes = 3;
  EXPECT_EQ(test::await(c->refreshOne(feed())), 1);
  EXPECT_EQ(sentences, (QStringList{u"A new episode of show"_s}));
  // The list survives a restart through the cache.
  ASSERT_TRUE(test::spinUntil([this] { return cache.idle(); }));
  auto again = make();
  test::await(again->loadCaches());
  EXPECT_EQ(again->episodesOf(feed()).size(), 3);
}

TEST_F(PodcastsControllerTest, RefreshAllRunsTheDueFeedsAndTellsWhenNoneCouldBeReached) {
  auto c = make();
  EXPECT_TRUE(test::await(c->refreshAll()));
  EXPECT_EQ(c->lastNewEpisodes(), 0);

  QList<Subscription> subs;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    Subscription sub;
    sub.show = Podcast{feed(name), QString::fromLatin1(name)};
    subs << sub;
  }
  test::await(store.saveSubs(subs));
  auto five = make();
  EXPECT_TRUE(test::await(five->refreshAll()));
  EXPECT_EQ(server.requests().size(), 5);
  EXPECT_FALSE(five->refreshing());
  // Fresh feeds are not asked again unless forced.
  EXPECT_TRUE(test::await(five->refreshAll()));
  EXPECT_EQ(server.requests().size(), 5);
  EXPECT_TRUE(test::await(five->refreshAll(true)));
  EXPECT_EQ(server.requests().size(), 10);

  Subscription unreachable;
  unreachable.show = Podcast{u"http://127.0.0.1:1/x.xml"_s, u"gone"_s};
  test::await(store.saveSubs(QList<Subscription>{unreachable}));
  auto gone = make();
  EXPECT_FALSE(test::await(gone->refreshAll()));
  EXPECT_EQ(gone->unreachableShows(), 1);
}

TEST_F(PodcastsControllerTest, OpenShowSkipsFreshFeedsWithEpisodes) {
  Subscription sub;
  sub.show = Podcast{feed(), u"show"_s};
  test::await(store.saveSubs(QList<Subscription>{sub}));
  auto c = make();
  EXPECT_TRUE(test::await(c->openShow(feed())));
  const auto asked = server.requests().size();
  clock += 5 * 3600 * 1000;
  EXPECT_TRUE(test::await(c->openShow(feed())));
  EXPECT_EQ(server.requests().size(), asked);
  EXPECT_TRUE(test::await(c->openShow(feed(), true)));
  EXPECT_FALSE(server.requests().last().headers.contains("if-none-match"));
}

TEST_F(PodcastsControllerTest, EpisodeStatePlayedAtNinetyFivePercentAndSpeedsPerShow) {
  Subscription sub;
  sub.show = Podcast{feed(), u"show"_s};
  test::await(store.saveSubs(QList<Subscription>{sub}));
  auto c = make();
  test::await(c->refreshOne(feed()));
  const QString ref = c->episodesOf(feed())[0].reference();
  QStringList played;
  c->onPlayed = [&](const QString& r) { played << r; };
  c->notePosition(ref, 100000, 94900);
  EXPECT_FALSE(c->isPlayed(ref));
  c->notePosition(ref, 100000, 95000);
  EXPECT_TRUE(c->isPlayed(ref));
  c->notePosition(ref, 100000, 99000);
  EXPECT_EQ(played, QStringList{ref});
  EXPECT_TRUE(store.loadStates().value(ref).played);
  c->setPlayed(ref, false);
  EXPECT_FALSE(store.loadStates().contains(ref));
  c->notePosition(ref, 0, 5);
  EXPECT_FALSE(c->isPlayed(ref));

  c->setSpeedFor(feed(), 1.5);
  EXPECT_EQ(c->speedFor(ref), 1.5);
  c->setSpeedFor(u"https://not.followed/x"_s, 2.0);
  EXPECT_EQ(c->speedFor(u"https://not.followed/x#g"_s), 0.0);

  const Track track = c->trackFor(c->episodesOf(feed())[0]);
  EXPECT_EQ(track.id, u"podcast|"_s + ref);
  EXPECT_EQ(track.artist, u"show"_s);
  EXPECT_EQ(test::await(c->shareLinkFor(ref)), u"https://show.example/"_s);
}

TEST_F(PodcastsControllerTest, UnfollowingKeepsEpisodeStates) {
  Subscription sub;
  sub.show = Podcast{feed(), u"show"_s};
  test::await(store.saveSubs(QList<Subscription>{sub}));
  auto c = make();
  test::await(c->refreshOne(feed()));
  const QString ref = c->episodesOf(feed())[0].reference();
  c->setPlayed(ref, true);
  test::await(c->unsubscribe(feed()));
  EXPECT_FALSE(c->any());
  EXPECT_TRUE(c->episodesOf(feed()).isEmpty());
  EXPECT_TRUE(store.loadStates().value(ref).played);
  EXPECT_TRUE(test::await(cache.read(feed())).isEmpty());
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST_F(PodcastsControllerTest, SearchesWaitForAPauseAndFollowAResult) {
  QList<QByteArray> terms;
  test::FakeHttpServer itunes([this, &terms](const test::HttpRequest& r) {
    terms << r.path;
    const QByteArray body = "{\"results\":[{\"feedUrl\":\"" + feed("found").toUtf8() + "\",\"collectionName\":\"Found\"}]}";
    return test::HttpResponse{200, "application/json", body};
  });
  DirectoryOptions options;
  options.itunes = itunes.baseUrl();
  PodcastDirectories directories(options);
  test::ManualTimers timers;
  auto c = make();
  c->directories = &directories;
  c->timers = &timers;
  c->search(u"fo"_s);
  c->search(u"found"_s);
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), PodcastsController::kSearchPause);
  timers.fireNext();
  ASSERT_TRUE(test::spinUntil([&] { return c->searched(); }));
  ASSERT_EQ(terms.size(), 1);
  EXPECT_TRUE(terms[0].contains("term=found"));
  ASSERT_EQ(c->searchResults().size(), 1);
  c->submitSearch(u"found"_s);
  test::settle();
  EXPECT_EQ(terms.size(), 1);

  test::await(c->subscribeTo(c->searchResults()[0]));
  EXPECT_TRUE(c->isSubscribed(feed("found")));
  EXPECT_EQ(c->episodesOf(feed("found")).size(), 2);
  c->search(QString());
  EXPECT_TRUE(c->searchResults().isEmpty());
  EXPECT_FALSE(c->searched());
}

TEST_F(PodcastsControllerTest, ASearchAskedAgainWhileItRunsWaitsForTheSameAnswer) {
  int asked = 0;
  test::FakeHttpServer itunes([this, &asked](const test::HttpRequest&) {
    ++asked;
    const QByteArray body = "{\"results\":[{\"feedUrl\":\"" + feed("found").toUtf8() + "\",\"collectionName\":\"Found\"}]}";
    test::HttpResponse answer{200, "application/json", body};
    answer.delayMs = 200;
    return answer;
  });
  DirectoryOptions options;
  options.itunes = itunes.baseUrl();
  PodcastDirectories directories(options);
  auto c = make();
  c->directories = &directories;
  auto first = c->searchNow(u"found"_s);
  bool secondEnded = false;
  QCoro::Task<> second = [](PodcastsController* c, bool* ended) -> QCoro::Task<> {
    co_await c->searchNow(u" found "_s);
    *ended = true;
  }(c.get(), &secondEnded);
  EXPECT_FALSE(secondEnded);
  ASSERT_TRUE(test::spinUntil([&] { return secondEnded; }));
  EXPECT_TRUE(c->searched());
  EXPECT_EQ(c->searchResults().size(), 1);
  EXPECT_EQ(asked, 1);
  test::await(std::move(first));
}

}  // namespace
}  // namespace pylo
