#include "ui/podcasts/podcasts_screen_state.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/podcast_stack.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

const QByteArray kFeed =
    "<rss><channel><title>Show</title>"
    "<item><title>New</title><guid>2</guid><enclosure url='https://a/2.mp3' type='audio/mpeg'/>"
    "<pubDate>2 Jan 2024 10:00 GMT</pubDate><itunes:duration>600</itunes:duration></item>"
    "<item><title>Old</title><guid>1</guid><enclosure url='https://a/1.mp3' type='audio/mpeg'/>"
    "<pubDate>1 Jan 2024 10:00 GMT</pubDate></item></channel></rss>";

class PodcastsScreenStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  FakeHttpServer server{[](const HttpRequest& r) {
    if (r.path == "/feed.xml") return HttpResponse{200, "text/xml", kFeed};
    return HttpResponse{404, "text/plain", "no"};
  }};
  TrackList played;
  int playedFrom = -1;
  QStringList opened;
  int nowOpened = 0;
  QString playingId;
  bool songPlaying = false;
  QHash<QString, qint64> resume;

  PodcastPagesInputs inputs() {
    PodcastPagesInputs in;
    in.play = [this](TrackList tracks, int index) {
      played = std::move(tracks);
      playedFrom = index;
    };
    in.openShow = [this](const QString& feed) { opened << feed; };
    in.openNow = [this] { ++nowOpened; };
    in.playingId = [this] { return playingId; };
    in.songPlaying = [this] { return songPlaying; };
    in.resumeMs = [this](const QString& trackId) { return resume.value(trackId); };
    return in;
  }
  QString feed() const { return server.baseUrl().toString() + u"/feed.xml"_s; }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
};

TEST_F(PodcastsScreenStateTest, FollowingFillsTheShowsAndUpNext) {
  PodcastsScreenState page(podcasts, inputs());
  QAbstractItemModelTester showsTester(page.shows());
  QAbstractItemModelTester episodesTester(page.upNext());
  EXPECT_TRUE(page.empty());
  page.setAddress(server.baseUrl().toString() + u"/missing.xml"_s);
  page.follow();
  ASSERT_TRUE(test::spinUntil([&] { return !page.busy(); }));
  EXPECT_EQ(page.message(), u"The feed answered 404."_s);

  page.setAddress(feed());
  page.follow();
  ASSERT_TRUE(test::spinUntil([&] { return !page.busy() && !page.empty(); }));
  EXPECT_TRUE(page.message().isEmpty());
  EXPECT_TRUE(page.address().isEmpty());
  ASSERT_EQ(page.shows()->count(), 1);
  EXPECT_EQ(page.shows()->row(0).value(u"title"_s), u"Show"_s);
  ASSERT_EQ(page.upNext()->count(), 2);
  EXPECT_EQ(page.upNext()->row(0).value(u"title"_s), u"New"_s);
  EXPECT_EQ(page.upNext()->row(0).value(u"show"_s), u"Show"_s);
  EXPECT_TRUE(page.upNext()->row(0).value(u"subtitle"_s).toString().contains(u"10"_s));

  // The row's play button plays the episode alone and opens now playing.
  page.playEpisode(1);
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(playedFrom, 0);
  EXPECT_EQ(played[0]->title, u"Old"_s);
  EXPECT_EQ(played[0]->sourceId, u"podcast"_s);
  EXPECT_EQ(nowOpened, 1);

  page.togglePlayed(0);
  EXPECT_EQ(page.upNext()->count(), 1);
  page.openShow(0);
  EXPECT_EQ(opened, QStringList{feed()});
}

TEST_F(PodcastsScreenStateTest, AShowPageListsItsEpisodesAndUnfollows) {
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed())), std::nullopt);
  PodcastShowState show(podcasts, feed(), inputs());
  QAbstractItemModelTester tester(show.episodes());
  ASSERT_TRUE(test::spinUntil([&] { return !show.loading(); }));
  EXPECT_EQ(show.title(), u"Show"_s);
  EXPECT_TRUE(show.following());
  ASSERT_EQ(show.episodes()->count(), 2);
  show.playLatest();
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->title, u"New"_s);
  show.togglePlayed(1);
  EXPECT_TRUE(show.episodes()->row(1).value(u"played"_s).toBool());
  show.unfollow();
  ASSERT_TRUE(test::spinUntil([&] { return !show.following(); }));
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

// The facts line: date, length, then played or how far it was heard; the playing mark moves
// only while the current episode plays.
TEST_F(PodcastsScreenStateTest, AnEpisodeRowSaysHowFarItWasHeardAndWhetherItPlays) {
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed())), std::nullopt);
  PodcastShowState show(podcasts, feed(), inputs());
  ASSERT_TRUE(test::spinUntil([&] { return !show.loading(); }));
  ASSERT_EQ(show.episodes()->count(), 2);
  const std::optional<Episode> newest = podcasts.episodeFor(show.episodes()->keyAt(0));
  ASSERT_TRUE(newest);
  const QString id = podcasts.trackFor(*newest).id;
  const auto row = [&] { return show.episodes()->row(0); };
  EXPECT_TRUE(row().value(u"facts"_s).toString().endsWith(u"  \u00B7  10 min"_s)) << row().value(u"facts"_s).toString().toStdString();
  struct Case {
    qint64 resumeMs;
    bool played;
    QString last;
  };
  for (const Case& c : {Case{0, false, u"10 min"_s}, Case{125000, false, u"2 min in"_s}, Case{125000, true, u"Played"_s}}) {
    resume[id] = c.resumeMs;
    podcasts.setPlayed(newest->reference(), c.played);
    show.rebuild();
    EXPECT_EQ(row().value(u"facts"_s).toString().section(u"  \u00B7  "_s, -1), c.last);
  }
  EXPECT_FALSE(row().value(u"current"_s).toBool());
  playingId = id;
  show.rebuild();
  EXPECT_TRUE(row().value(u"current"_s).toBool());
  EXPECT_FALSE(row().value(u"eqMoving"_s).toBool()) << "paused";
  songPlaying = true;
  show.rebuild();
  EXPECT_TRUE(row().value(u"eqMoving"_s).toBool());
  EXPECT_FALSE(show.episodes()->row(1).value(u"current"_s).toBool());
}

TEST_F(PodcastsScreenStateTest, AShowPageDownloadsAndRemovesAnEpisode) {
  FakeHttpServer audio([](const HttpRequest&) { return HttpResponse{200, "audio/mpeg", QByteArray(5000, 'x')}; });
  const QByteArray feedText = "<rss><channel><title>Show</title><item><title>Only</title><guid>1</guid><enclosure url='" +
                              audio.baseUrl().toString().toUtf8() + "/1.mp3' type='audio/mpeg'/></item></channel></rss>";
  FakeHttpServer feeds([&feedText](const HttpRequest&) { return HttpResponse{200, "text/xml", feedText}; });
  const QString address = feeds.baseUrl().toString() + u"/f.xml"_s;
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(address)), std::nullopt);
  PodcastShowState show(podcasts, address, inputs());
  ASSERT_TRUE(test::spinUntil([&] { return !show.loading(); }));
  ASSERT_EQ(show.episodes()->count(), 1);
  EXPECT_EQ(show.episodes()->row(0).value(u"download"_s), QString());
  show.toggleDownload(0);
  ASSERT_TRUE(test::spinUntil([&] { return show.episodes()->row(0).value(u"download"_s) == u"done"_s; }));
  show.toggleDownload(0);
  ASSERT_TRUE(test::spinUntil([&] { return show.episodes()->row(0).value(u"download"_s) == QString(); }));
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST_F(PodcastsScreenStateTest, AShowPageFiltersSortsAndPlaysTheNewestUnheard) {
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed())), std::nullopt);
  PodcastShowState show(podcasts, feed(), inputs());
  QAbstractItemModelTester tester(show.episodes());
  ASSERT_TRUE(test::spinUntil([&] { return !show.loading(); }));
  EXPECT_EQ(show.summary(), u"2 episodes  \u00B7  2 unheard"_s);
  // Kept downloads wait for an unmetered network, which this one is not.
  podcasts.wifiOnly = [] { return true; };
  podcasts.unmetered = []() -> QCoro::Task<bool> { co_return false; };
  Subscription sub = *podcasts.subFor(feed());
  sub.autoDownload = 2;
  sub.speed = 1.5;
  podcasts.updateSub(sub);
  EXPECT_EQ(show.summary(), u"2 episodes  \u00B7  2 unheard  \u00B7  Keeping 2  \u00B7  1.5\u00D7"_s);

  show.toggleOrder();
  EXPECT_TRUE(podcasts.subFor(feed())->oldestFirst);
  EXPECT_EQ(show.episodes()->row(0).value(u"title"_s), u"Old"_s);
  podcasts.setPlayed(feed() + u"#2"_s, true);
  int nowOpened = 0;
  PodcastPagesInputs in = inputs();
  in.openNow = [&] { ++nowOpened; };
  PodcastShowState again(podcasts, feed(), in);
  ASSERT_TRUE(test::spinUntil([&] { return !again.loading(); }));
  again.playLatest();
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->title, u"Old"_s);
  EXPECT_EQ(nowOpened, 1);

  show.setFilter(u"unplayed"_s);
  ASSERT_EQ(show.episodes()->count(), 1);
  EXPECT_EQ(show.episodes()->row(0).value(u"title"_s), u"Old"_s);
  show.setFilter(u"downloaded"_s);
  EXPECT_EQ(show.episodes()->count(), 0);
  EXPECT_TRUE(show.nothingMatches());
  show.setFilter(u"all"_s);
  EXPECT_EQ(show.episodes()->count(), 2);
  podcasts.setPlayed(feed() + u"#1"_s, true);
  EXPECT_FALSE(show.hasUnheard());
}

TEST_F(PodcastsScreenStateTest, AShowWithoutEpisodesSaysWhy) {
  PodcastShowState show(podcasts, server.baseUrl().toString() + u"/missing.xml"_s, inputs());
  ASSERT_TRUE(test::spinUntil([&] { return !show.loading(); }));
  EXPECT_FALSE(show.hasEpisodes());
  EXPECT_FALSE(show.problem().isEmpty());
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST_F(PodcastsScreenStateTest, LikedEpisodesAreListedAndPlayFromTheirRow) {
  auto liked = [] {
    Track named;
    named.id = u"podcast|a#1"_s;
    named.title = u"Named"_s;
    named.artist = u"Show A"_s;
    Track bare;
    bare.id = u"podcast|b#1"_s;
    bare.title = u"Bare"_s;
    return TrackList{std::make_shared<const Track>(named), std::make_shared<const Track>(bare)};
  };
  PodcastPagesInputs in = inputs();
  in.likedEpisodes = liked;
  in.playingId = [] { return u"podcast|b#1"_s; };
  bool songPlaying = true;
  in.songPlaying = [&songPlaying] { return songPlaying; };
  PodcastsScreenState page(podcasts, in);
  QAbstractItemModelTester tester(page.liked());
  ASSERT_EQ(page.liked()->count(), 2);
  EXPECT_EQ(page.liked()->row(0).value(u"subtitle"_s), u"Show A"_s);
  EXPECT_EQ(page.liked()->row(1).value(u"subtitle"_s), u"Unknown artist"_s);
  EXPECT_FALSE(page.liked()->row(0).value(u"current"_s).toBool());
  EXPECT_TRUE(page.liked()->row(1).value(u"current"_s).toBool());
  EXPECT_TRUE(page.liked()->row(1).value(u"playing"_s).toBool());
  // Paused, the current episode keeps its mark but no longer plays.
  songPlaying = false;
  page.rebuild();
  EXPECT_TRUE(page.liked()->row(1).value(u"current"_s).toBool());
  EXPECT_FALSE(page.liked()->row(1).value(u"playing"_s).toBool());
  page.playLiked(1);
  ASSERT_EQ(played.size(), 2);
  EXPECT_EQ(playedFrom, 1);
}

TEST_F(PodcastsScreenStateTest, APullChecksTheFeedsUnlessASearchShows) {
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed())), std::nullopt);
  PodcastsScreenState page(podcasts, inputs());
  page.setQuery(u"   "_s);
  EXPECT_FALSE(page.searchShown());
  QJSEngine engine;
  engine.evaluate(u"var answers = []"_s);
  const QJSValue done = engine.evaluate(u"(function(ok) { answers.push(ok) })"_s);
  const qsizetype asked = server.requests().size();
  page.pull(done);
  ASSERT_TRUE(test::spinUntil([&] { return engine.evaluate(u"answers.length"_s).toInt() == 1; }));
  EXPECT_TRUE(engine.evaluate(u"answers[0]"_s).toBool());
  EXPECT_GT(server.requests().size(), asked);
}

TEST_F(PodcastsScreenStateTest, AFeedPullRunsThroughThePullRunner) {
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed())), std::nullopt);
  PodcastPagesInputs in = inputs();
  std::optional<RefreshOutcome> outcome;
  in.runPull = [&outcome](RefreshStart start, std::function<void()> over) {
    start([&outcome, over](const RefreshOutcome& ended) {
      outcome = ended;
      over();
    });
  };
  PodcastsScreenState page(podcasts, in);
  QJSEngine engine;
  engine.evaluate(u"var answers = []"_s);
  page.pull(engine.evaluate(u"(function(ok) { answers.push(ok) })"_s));
  ASSERT_TRUE(test::spinUntil([&] { return engine.evaluate(u"answers.length"_s).toInt() == 1; }));
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->ok);
}

// A directory that takes the connection and never says a word.
class SilentServer {
 public:
  SilentServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) held_ << socket;
    });
  }
  QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(server_.serverPort())); }
  bool asked() const { return !held_.isEmpty(); }
  // Hangs up on every request, so that what waits for an answer ends.
  void hangUp() {
    server_.close();
    for (QTcpSocket* socket : held_) socket->abort();
  }

 private:
  QTcpServer server_;
  QList<QTcpSocket*> held_;
};

TEST_F(PodcastsScreenStateTest, ASearchPullEndsAtItsLimitWithoutAWord) {
  SilentServer silent;
  DirectoryOptions options;
  options.itunes = silent.url();
  options.requestLimit = std::chrono::minutes(10);
  PodcastDirectories directories(options);
  test::ManualTimers typing;
  podcasts.directories = &directories;
  podcasts.timers = &typing;
  test::ManualTimers limits;
  PodcastPagesInputs in = inputs();
  int feedPulls = 0;
  in.runPull = [&feedPulls](RefreshStart, std::function<void()>) { ++feedPulls; };
  in.timers = &limits;
  PodcastsScreenState page(podcasts, in);
  page.setQuery(u"news"_s);
  ASSERT_TRUE(page.searchShown());
  QJSEngine engine;
  engine.evaluate(u"var answers = []"_s);
  page.pull(engine.evaluate(u"(function(ok) { answers.push(ok) })"_s));
  ASSERT_EQ(limits.started().size(), 1u);
  EXPECT_EQ(limits.started().back(), PodcastsScreenState::kSearchPullLimit);
  ASSERT_TRUE(test::spinUntil([&] { return silent.asked(); }));
  EXPECT_TRUE(page.searching());
  EXPECT_EQ(engine.evaluate(u"answers.length"_s).toInt(), 0);

  ASSERT_TRUE(limits.fireNext());
  ASSERT_EQ(engine.evaluate(u"answers.length"_s).toInt(), 1);
  EXPECT_TRUE(engine.evaluate(u"answers[0]"_s).toBool());
  EXPECT_EQ(feedPulls, 0);
  EXPECT_TRUE(page.searching());

  silent.hangUp();
  ASSERT_TRUE(test::spinUntil([&] { return !page.searching(); }));
  test::settle();
  EXPECT_EQ(engine.evaluate(u"answers.length"_s).toInt(), 1);
}

TEST_F(PodcastsScreenStateTest, ASearchPullThatIsAnsweredEndsThenAndDropsItsLimit) {
  test::FakeHttpServer itunes([this](const HttpRequest&) {
    const QByteArray body = "{\"results\":[{\"feedUrl\":\"" + feed().toUtf8() + "\",\"collectionName\":\"Show\"}]}";
    return HttpResponse{200, "application/json", body};
  });
  DirectoryOptions options;
  options.itunes = itunes.baseUrl();
  PodcastDirectories directories(options);
  test::ManualTimers typing;
  podcasts.directories = &directories;
  podcasts.timers = &typing;
  test::ManualTimers limits;
  PodcastPagesInputs in = inputs();
  in.timers = &limits;
  PodcastsScreenState page(podcasts, in);
  page.setQuery(u"show"_s);
  QJSEngine engine;
  engine.evaluate(u"var answers = []"_s);
  page.pull(engine.evaluate(u"(function(ok) { answers.push(ok) })"_s));
  ASSERT_TRUE(test::spinUntil([&] { return engine.evaluate(u"answers.length"_s).toInt() == 1; }));
  EXPECT_EQ(limits.pending(), 0);
  EXPECT_EQ(page.results()->count(), 1);
  EXPECT_FALSE(page.noResults());
}

}  // namespace
}  // namespace pylo
