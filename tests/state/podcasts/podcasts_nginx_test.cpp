// Follows, refreshes and downloads against a real web server: nginx answers validators,
// ranges and slow transfers, and is stopped in the middle of one.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/needs.h"
#include "support/nginx_server.h"
#include "support/podcast_stack.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::NginxServer;

constexpr qint64 kSlowRate = 98304;  // 96 KiB a second

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class PodcastsNginxTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  QTemporaryDir site;
  NginxServer nginx{site.path(), kSlowRate};

  void SetUp() override {
    PYLO_NEED(NginxServer::installed(), "nginx at /usr/sbin/nginx (nginx-light)");
    ASSERT_TRUE(nginx.start()) << nginx.problem().toStdString();
  }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }

  QString url(const QString& path) const { return nginx.baseUrl().toString() + path; }

  // A feed whose episodes are named "<prefix> <n>" and whose audio is `audioPath` on the server.
  QByteArray feedOf(int count, const QByteArray& prefix, const QString& audioPath = u"/episode.mp3"_s) const {
    QByteArray feed = "<rss><channel><title>Served Show</title>";
    for (int i = count; i >= 1; --i) {
      const QByteArray n = QByteArray::number(i);
      feed += "<item><title>" + prefix + " " + n + "</title><guid>g" + n + "</guid><enclosure url='" +
              url(audioPath).toUtf8() + "' type='audio/mpeg'/><description>" + QByteArray(900, 'x') +
              "</description></item>";
    }
    return feed + "</channel></rss>";
  }
  QStringList titles(const QString& feed) const {
    QStringList names;
    for (const Episode& e : podcasts.episodesOf(feed)) names << e.title;
    return names;
  }
  Episode episodeAt(const QString& audioPath) const {
    Episode e;
    e.feed = u"https://feeds.example/served"_s;
    e.guid = u"g1"_s;
    e.title = u"Served"_s;
    e.audioUrl = url(audioPath);
    return e;
  }
  QString makeAudio(const QString& name, double seconds, int frequency = 440) {
    const QString path = site.filePath(name);
    test::ToneSpec tone;
    tone.seconds = seconds;
    tone.frequency = frequency;
    return test::makeTone(path, tone) ? path : QString();
  }
  // Starts the download and stops the server once a second's worth has come: the download
  // fails and leaves its partial file.
  void cutDownload(const Episode& e) {
    auto first = podcasts.download(e);
    ASSERT_TRUE(test::spinUntil(
        [&] {
          const auto* running = podcasts.downloadOf(e.reference());
          return running && running->received > kSlowRate;
        },
        20000));
    nginx.stop();
    EXPECT_FALSE(test::await(std::move(first)));
  }
};

TEST_F(PodcastsNginxTest, ARefreshAnsweredNotModifiedKeepsTheStoredFeed) {
  const QString path = site.filePath(u"feed.xml"_s);
  ASSERT_TRUE(writeFile(path, feedOf(2, "Old")));
  const QString feed = url(u"/feed.xml"_s);
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed)), std::nullopt);
  ASSERT_EQ(titles(feed), (QStringList{u"Old 2"_s, u"Old 1"_s}));

  // Other words of the same length under the same time: the server's validators do not move,
  // so only a body read again would show them.
  const QDateTime modified = QFileInfo(path).lastModified();
  ASSERT_TRUE(writeFile(path, feedOf(2, "New")));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  // An unforced refresh sends the stored validators (a forced one sends none).
  const int before = nginx.logLines();
  EXPECT_EQ(test::await(podcasts.refreshOne(feed)), 0);
  const QByteArray line = nginx.answerAfter(before);
  EXPECT_TRUE(line.contains(" 304 ")) << line.toStdString();
  EXPECT_FALSE(line.contains("\"\" \"\" 304")) << "validators were sent: " << line.toStdString();
  EXPECT_EQ(titles(feed), (QStringList{u"Old 2"_s, u"Old 1"_s}));
}

TEST_F(PodcastsNginxTest, ARefreshCutMidBodyKeepsTheStoredFeed) {
  const QString path = site.filePath(u"feed.xml"_s);
  ASSERT_TRUE(writeFile(path, feedOf(2, "Old")));
  const QString feed = url(u"/slow/feed.xml"_s);
  ASSERT_EQ(test::await(podcasts.subscribeByUrl(feed)), std::nullopt);
  ASSERT_EQ(podcasts.episodesOf(feed).size(), 2);

  // About 900 KiB at 96 KiB a second: the server goes away long before the end.
  ASSERT_TRUE(writeFile(path, feedOf(1000, "New")));
  PodcastsController::RefreshOptions force;
  force.force = true;
  auto refreshing = podcasts.refreshOne(feed, force);
  ASSERT_TRUE(test::spinUntil([this] { return nginx.writing() >= 2; }, 20000));
  test::spinUntil([] { return false; }, 300);
  nginx.stop();
  EXPECT_EQ(test::await(std::move(refreshing)), 0);
  EXPECT_EQ(titles(feed), (QStringList{u"Old 2"_s, u"Old 1"_s}));
  EXPECT_EQ(podcasts.lastFeedError(), u"Could not reach that feed."_s);
}

TEST_F(PodcastsNginxTest, ASlowDownloadWithinTheLimitsEndsWhole) {
  const QString audio = makeAudio(u"short.mp3"_s, 10);
  ASSERT_FALSE(audio.isEmpty());
  const Episode e = episodeAt(u"/slow/short.mp3"_s);
  const int before = nginx.logLines();
  ASSERT_TRUE(test::await(podcasts.download(e)));
  EXPECT_EQ(readAll(podcasts.stateFor(e.reference()).file), readAll(audio));
  const QByteArray line = nginx.answerAfter(before);
  EXPECT_TRUE(line.contains(" 200 ")) << line.toStdString();
}

TEST_F(PodcastsNginxTest, ADownloadCutByTheServerIsNotRecordedAndResumesWithARange) {
  const QString audio = makeAudio(u"episode.mp3"_s, 40);
  ASSERT_FALSE(audio.isEmpty());
  const qint64 size = QFileInfo(audio).size();
  ASSERT_GT(size, 4 * kSlowRate);
  // Slow until a range is asked for, so the cut comes early and the rest comes at once.
  const Episode e = episodeAt(u"/first-slow/episode.mp3"_s);
  const QString reference = e.reference();
  ASSERT_NO_FATAL_FAILURE(cutDownload(e));
  EXPECT_EQ(podcasts.downloadFailure(reference), u"The download did not finish."_s);
  EXPECT_FALSE(podcasts.isDownloaded(reference));
  EXPECT_TRUE(podcasts.stateFor(reference).file.isEmpty());
  const QString part = cache.audioPathFor(reference, e.audioUrl) + u".part"_s;
  const qint64 kept = QFileInfo(part).size();
  ASSERT_GT(kept, 0);
  ASSERT_LT(kept, size);
  EXPECT_TRUE(QFile::exists(part + u".tag"_s)) << "the partial file keeps the answer's validator";
  EXPECT_EQ(readAll(part), readAll(audio).left(kept));

  ASSERT_TRUE(nginx.start()) << nginx.problem().toStdString();
  const int before = nginx.logLines();
  ASSERT_TRUE(test::await(podcasts.download(e)));
  const QByteArray line = nginx.answerAfter(before);
  EXPECT_TRUE(line.contains("\"bytes=" + QByteArray::number(kept) + "-\"")) << line.toStdString();
  EXPECT_TRUE(line.contains(" 206 ")) << line.toStdString();
  EXPECT_TRUE(podcasts.isDownloaded(reference));
  EXPECT_TRUE(podcasts.downloadFailure(reference).isEmpty());
  EXPECT_FALSE(QFile::exists(part));
  EXPECT_FALSE(QFile::exists(part + u".tag"_s));
  EXPECT_EQ(readAll(podcasts.stateFor(reference).file), readAll(audio));
}

TEST_F(PodcastsNginxTest, AFileChangedSinceTheCutIsFetchedWholeNotSplicedOn) {
  const QString audio = makeAudio(u"episode.mp3"_s, 40);
  ASSERT_FALSE(audio.isEmpty());
  const Episode e = episodeAt(u"/first-slow/episode.mp3"_s);
  ASSERT_NO_FATAL_FAILURE(cutDownload(e));
  const QString part = cache.audioPathFor(e.reference(), e.audioUrl) + u".part"_s;
  ASSERT_GT(QFileInfo(part).size(), 0);

  // Another file under the same address: its validator no longer matches the partial file's.
  ASSERT_FALSE(makeAudio(u"episode.mp3"_s, 30, 660).isEmpty());
  ASSERT_TRUE(nginx.start()) << nginx.problem().toStdString();
  const int before = nginx.logLines();
  ASSERT_TRUE(test::await(podcasts.download(e)));
  const QByteArray line = nginx.answerAfter(before);
  EXPECT_TRUE(line.contains("\"bytes=")) << line.toStdString();
  EXPECT_TRUE(line.contains(" 200 ")) << line.toStdString();
  EXPECT_EQ(readAll(podcasts.stateFor(e.reference()).file), readAll(audio));
}

}  // namespace
}  // namespace pylo
