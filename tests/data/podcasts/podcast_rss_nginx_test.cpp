// Feed fetching against a real web server: nginx answers validators and serves slowly.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/podcasts/podcast_rss.h"
#include "support/async.h"
#include "support/needs.h"
#include "support/nginx_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::NginxServer;

// A feed of `count` episodes, each with a long description, so its size can be chosen.
QByteArray feedOf(int count, const QByteArray& prefix = "Episode") {
  QByteArray feed = "<?xml version='1.0' encoding='UTF-8'?><rss><channel><title>Served Show</title>";
  for (int i = count; i >= 1; --i) {
    const QByteArray n = QByteArray::number(i);
    feed += "<item><title>" + prefix + " " + n + "</title><guid>g" + n +
            "</guid><enclosure url='https://a.example/" + n + ".mp3' type='audio/mpeg'/><description>" +
            QByteArray(900, 'x') + "</description></item>";
  }
  return feed + "</channel></rss>";
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class PodcastRssNginxTest : public ::testing::Test {
 protected:
  QTemporaryDir site;
  NginxServer nginx{site.path(), 32768};
  PodcastRss rss;

  void SetUp() override {
    PYLO_NEED(NginxServer::installed(), "nginx at /usr/sbin/nginx (nginx-light)");
    ASSERT_TRUE(writeFile(site.filePath(u"feed.xml"_s), feedOf(3)));
    ASSERT_TRUE(nginx.start()) << nginx.problem().toStdString();
  }
  QString url(const QString& path) const { return nginx.baseUrl().toString() + path; }
};

struct Validators {
  const char* name;
  bool etag;
  bool lastModified;
};

class PodcastRssValidatorsTest : public PodcastRssNginxTest, public ::testing::WithParamInterface<Validators> {};

TEST_P(PodcastRssValidatorsTest, AnUnchangedFeedIsAnsweredNotModified) {
  const FeedFetch first = test::await(rss.fetch(url(u"/feed.xml"_s)));
  ASSERT_TRUE(first.feed) << first.error.toStdString();
  ASSERT_FALSE(first.etag.isEmpty());
  ASSERT_FALSE(first.lastModified.isEmpty());

  const QString etag = GetParam().etag ? first.etag : QString();
  const QString modified = GetParam().lastModified ? first.lastModified : QString();
  const int before = nginx.logLines();
  const FeedFetch again = test::await(rss.fetch(url(u"/feed.xml"_s), std::nullopt, etag, modified));
  EXPECT_TRUE(again.notModified);
  EXPECT_FALSE(again.feed);
  EXPECT_TRUE(again.error.isEmpty());
  EXPECT_EQ(again.etag, etag);
  EXPECT_EQ(again.lastModified, modified);
  const QByteArray line = nginx.answerAfter(before);
  EXPECT_TRUE(line.contains(" 304 ")) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Validators, PodcastRssValidatorsTest,
                         ::testing::Values(Validators{"etag", true, false}, Validators{"lastModified", false, true},
                                           Validators{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PodcastRssNginxTest, AChangedFeedIsReadAgainWithItsNewValidators) {
  const FeedFetch first = test::await(rss.fetch(url(u"/feed.xml"_s)));
  ASSERT_TRUE(first.feed);
  ASSERT_TRUE(writeFile(site.filePath(u"feed.xml"_s), feedOf(4)));
  const FeedFetch again = test::await(rss.fetch(url(u"/feed.xml"_s), std::nullopt, first.etag, first.lastModified));
  ASSERT_TRUE(again.feed) << again.error.toStdString();
  EXPECT_FALSE(again.notModified);
  EXPECT_EQ(again.feed->episodes.size(), 4);
  EXPECT_NE(again.etag, first.etag);
}

TEST_F(PodcastRssNginxTest, ASlowFeedWithinTheLimitsIsRead) {
  // About 90 KiB at 32 KiB a second: pieces keep coming, well inside the limit between them.
  ASSERT_TRUE(writeFile(site.filePath(u"long.xml"_s), feedOf(90)));
  const FeedFetch fetch = test::await(rss.fetch(url(u"/slow/long.xml"_s)));
  ASSERT_TRUE(fetch.feed) << fetch.error.toStdString();
  EXPECT_EQ(fetch.feed->episodes.size(), 90);
  EXPECT_FALSE(fetch.etag.isEmpty());
}

TEST_F(PodcastRssNginxTest, AFeedCutMidBodyIsOutOfReachAndGivesNoFeed) {
  // About 600 KiB at 32 KiB a second: the server goes away long before the end.
  ASSERT_TRUE(writeFile(site.filePath(u"huge.xml"_s), feedOf(600)));
  auto fetching = rss.fetch(url(u"/slow/huge.xml"_s));
  // Besides the question about it, one answer is being written: the feed's.
  ASSERT_TRUE(test::spinUntil([this] { return nginx.writing() >= 2; }, 20000));
  test::spinUntil([] { return false; }, 300);
  nginx.stop();
  const FeedFetch fetch = test::await(std::move(fetching));
  EXPECT_FALSE(fetch.feed);
  EXPECT_FALSE(fetch.notModified);
  EXPECT_TRUE(fetch.unreachable);
  EXPECT_EQ(fetch.error, u"Could not reach that feed."_s);
  EXPECT_TRUE(fetch.etag.isEmpty());
}

}  // namespace
}  // namespace pylo
