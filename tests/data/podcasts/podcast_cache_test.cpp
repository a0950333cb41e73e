#include "data/podcasts/podcast_cache.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class PodcastCacheTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  PodcastCache cache{storage, dir.path()};

  void writeRaw(const QString& feed, const QByteArray& text) {
    QDir().mkpath(dir.path() + u"/podcasts"_s);
    QFile file(dir.path() + u"/podcasts/"_s + PodcastCache::keyFor(feed) + u".json"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

Episode episode(const QString& guid) {
  Episode e;
  e.feed = u"https://f/x"_s;
  e.guid = guid;
  e.title = u"T "_s + guid;
  e.audioUrl = u"https://a/"_s + guid + u".mp3"_s;
  return e;
}

TEST_F(PodcastCacheTest, ListsRoundTripInOrder) {
  const QList<Episode> list{episode(u"2"_s), episode(u"1"_s)};
  test::await(cache.write(u"https://f/x"_s, list));
  EXPECT_EQ(test::await(cache.read(u"https://f/x"_s)), list);
  test::await(cache.forget(u"https://f/x"_s));
  EXPECT_TRUE(test::await(cache.read(u"https://f/x"_s)).isEmpty());
}

TEST_F(PodcastCacheTest, UnreadableListsReadEmpty) {
  EXPECT_TRUE(test::await(cache.read(u"never"_s)).isEmpty());
  writeRaw(u"obj"_s, R"({"g":"1","a":"a"})");
  EXPECT_TRUE(test::await(cache.read(u"obj"_s)).isEmpty());
  writeRaw(u"bad"_s, R"([{"g":"1","a":"a","ms":"x"}])");
  EXPECT_TRUE(test::await(cache.read(u"bad"_s)).isEmpty());
  writeRaw(u"mixed"_s, R"([{"g":"1"},{"g":"2","a":"b"},{"a":"c"}])");
  const QList<Episode> read = test::await(cache.read(u"mixed"_s));
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].guid, u"2"_s);
  EXPECT_EQ(read[0].feed, u"mixed"_s);
}

TEST_F(PodcastCacheTest, WritesOfOneFeedLandInOrder) {
  auto first = cache.write(u"f"_s, {episode(u"old"_s)});
  auto second = cache.write(u"f"_s, {episode(u"new"_s)});
  test::await(std::move(first));
  test::await(std::move(second));
  EXPECT_EQ(test::await(cache.read(u"f"_s)).value(0).guid, u"new"_s);
  EXPECT_FALSE(QFile::exists(dir.path() + u"/podcasts/"_s + PodcastCache::keyFor(u"f"_s) + u".json.new"_s));
}

TEST(PodcastCacheKeys, AreSha1Digests) {
  EXPECT_EQ(PodcastCache::keyFor(QString()), u"da39a3ee5e6b4b0d3255bfef95601890afd80709"_s);
  EXPECT_EQ(PodcastCache::keyFor(u"https://f"_s), PodcastCache::keyFor(u"https://f"_s));
  EXPECT_NE(PodcastCache::keyFor(u"https://f"_s), PodcastCache::keyFor(u"https://f/"_s));
}

struct ExtensionCase {
  const char16_t* url;
  const char16_t* ext;
};
class PodcastExtensions : public ::testing::TestWithParam<ExtensionCase> {};
TEST_P(PodcastExtensions, FollowTheAddressPath) {
  EXPECT_EQ(PodcastCache::extensionFor(QString::fromUtf16(GetParam().url)), QString::fromUtf16(GetParam().ext));
}
INSTANTIATE_TEST_SUITE_P(Cases, PodcastExtensions,
                         ::testing::Values(ExtensionCase{u"https://a/b.M4B", u".m4b"},
                                           ExtensionCase{u"https://a/show.ogg/stream", u".ogg"},
                                           ExtensionCase{u"https://a/play?f=x.flac", u".mp3"},
                                           ExtensionCase{u"https://a/x.opus?y=1", u".opus"},
                                           ExtensionCase{u"https://a/file", u".mp3"}));

TEST_F(PodcastCacheTest, DownloadFilesAndSizes) {
  EXPECT_TRUE(cache.downloadSizes().isEmpty());
  EXPECT_TRUE(QDir(cache.audioDir()).exists());
  const QString path = cache.audioPathFor(u"f#g"_s, u"https://a/x.m4a"_s);
  EXPECT_EQ(path, cache.audioDir() + u'/' + PodcastCache::keyFor(u"f#g"_s) + u".m4a"_s);
  QFile file(path + u".part"_s);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  file.close();
  EXPECT_EQ(cache.downloadSizes().value(path + u".part"_s), 5);
  EXPECT_TRUE(cache.isDownloadPath(path));
  EXPECT_FALSE(cache.isDownloadPath(cache.audioDir() + u"/../escape.mp3"_s));
  EXPECT_FALSE(cache.isDownloadPath(u"/etc/passwd"_s));
  EXPECT_FALSE(cache.isDownloadPath(u"relative.mp3"_s));
}

}  // namespace
}  // namespace pylo
