#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;

QByteArray feedsOf(const QStringList& titles) {
  QByteArray body = "{\"feeds\":[";
  for (int i = 0; i < titles.size(); ++i) {
    if (i > 0) body += ',';
    body += "{\"url\":\"https://feeds.example/" + titles[i].toUtf8() + ".xml\",\"title\":\"" + titles[i].toUtf8() +
            "\",\"author\":\"A\",\"episodeCount\":3}";
  }
  return body + "]}";
}

// The signed directory on 127.0.0.1: trending shows named after their category, the category
// list, and a category "down" that fails.
class PodcastTrendingTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  Preferences prefs;
  PodcastStore store{prefs};
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  PodcastCache cache{storage, dir.path()};
  PodcastRss rss;
  int categoryAsks = 0;
  bool down = false;
  QHash<QString, int> delays;
  test::FakeHttpServer index{[this](const HttpRequest& r) {
    const QUrl url(QString::fromLatin1(r.path));
    if (url.path() == u"/api/1.0/categories/list"_s) {
      ++categoryAsks;
      return HttpResponse{200, "application/json", "{\"feeds\":[{\"id\":1,\"name\":\"Arts\"},{\"id\":2,\"name\":\"News\"},{\"name\":7}]}"};
    }
    const QString category = QUrlQuery(url).queryItemValue(u"cat"_s);
    if (down || category == u"down"_s) return HttpResponse{503, "text/plain", "busy"};
    HttpResponse answer{200, "application/json", feedsOf({category.isEmpty() ? u"All"_s : category})};
    answer.delayMs = delays.value(category);
    return answer;
  }};
  std::unique_ptr<PodcastDirectories> directories;
  std::unique_ptr<PodcastsController> podcasts;

  void SetUp() override {
    DirectoryOptions options;
    options.podcastIndex = index.baseUrl();
    options.apiKey = u"KEYKEYKEYKEYKEYKEYKE"_s;
    options.apiSecret = u"SECRETSECRETSECRETSECRETSECRETSECRETSECR"_s;
    directories = std::make_unique<PodcastDirectories>(options);
    podcasts = std::make_unique<PodcastsController>(store, cache, rss);
    podcasts->directories = directories.get();
  }
  QStringList shownTitles() const {
    QStringList titles;
    for (const ShowResult& show : podcasts->trendingShows()) titles << show.title;
    return titles;
  }
};

TEST_F(PodcastTrendingTest, TheShelfAndTheCategoriesComeFromTheDirectory) {
  EXPECT_TRUE(podcasts->directoryKeyed());
  EXPECT_TRUE(test::await(podcasts->loadTrending()));
  EXPECT_EQ(shownTitles(), QStringList{u"All"_s});
  EXPECT_EQ(podcasts->trendingShows()[0].subtitle(), u"A \u00B7 3 episodes"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !podcasts->categories().isEmpty(); }));
  EXPECT_EQ(podcasts->categories(), (QStringList{u"Arts"_s, u"News"_s}));

  EXPECT_TRUE(test::await(podcasts->loadTrending(u"Arts"_s)));
  EXPECT_EQ(shownTitles(), QStringList{u"Arts"_s});
  EXPECT_EQ(podcasts->shownCategory(), u"Arts"_s);
  EXPECT_FALSE(podcasts->trendingLoading());
  EXPECT_EQ(categoryAsks, 1);
  const QUrlQuery asked(QUrl(QString::fromLatin1(index.requests().back().path)));
  EXPECT_EQ(asked.queryItemValue(u"max"_s), u"25"_s);
  EXPECT_FALSE(index.requests().back().headers.value("authorization").isEmpty());
}

TEST_F(PodcastTrendingTest, OnlyTheNewestRequestLands) {
  delays.insert(u"Arts"_s, 400);
  QCoro::Task<bool> first = podcasts->loadTrending(u"Arts"_s);
  EXPECT_TRUE(podcasts->switchingTrending());
  EXPECT_TRUE(test::await(podcasts->loadTrending(u"News"_s)));
  EXPECT_TRUE(test::await(std::move(first)));
  EXPECT_EQ(shownTitles(), QStringList{u"News"_s});
  EXPECT_EQ(podcasts->trendingCategory(), u"News"_s);
  EXPECT_FALSE(podcasts->switchingTrending());
}

TEST_F(PodcastTrendingTest, AFailureOnTheShownCategoryKeepsItsShows) {
  ASSERT_TRUE(test::await(podcasts->loadTrending(u"Arts"_s)));
  down = true;
  EXPECT_FALSE(test::await(podcasts->loadTrending(u"Arts"_s)));
  EXPECT_EQ(shownTitles(), QStringList{u"Arts"_s});
  EXPECT_TRUE(podcasts->trendingError().isEmpty());

  EXPECT_FALSE(test::await(podcasts->loadTrending(u"News"_s)));
  EXPECT_TRUE(podcasts->trendingShows().isEmpty());
  EXPECT_EQ(podcasts->shownCategory(), u"News"_s);
  EXPECT_FALSE(podcasts->trendingError().isEmpty());
  // A retry of a failed shelf shows the spinner rather than the error.
  down = false;
  QCoro::Task<bool> retry = podcasts->loadTrending(u"News"_s);
  EXPECT_TRUE(podcasts->switchingTrending());
  EXPECT_TRUE(test::await(std::move(retry)));
  EXPECT_EQ(shownTitles(), QStringList{u"News"_s});
}

TEST_F(PodcastTrendingTest, WithoutAKeyTheShelfIsNotAsked) {
  PodcastDirectories bare{DirectoryOptions{}};
  podcasts->directories = &bare;
  EXPECT_FALSE(podcasts->directoryKeyed());
  EXPECT_FALSE(test::await(podcasts->loadTrending()));
  EXPECT_TRUE(index.requests().isEmpty());
}

TEST_F(PodcastTrendingTest, OpeningAShowNotesItsFeed) {
  QStringList opened;
  podcasts->onShowOpened = [&](const QString& feed) { opened << feed; };
  test::await(podcasts->openShow(u"http://127.0.0.1:1/closed.xml"_s));
  EXPECT_EQ(opened, QStringList{u"http://127.0.0.1:1/closed.xml"_s});
}

}  // namespace
}  // namespace pylo
