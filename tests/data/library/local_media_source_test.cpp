#include "data/library/local_media_source.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class FakeDiscovery : public AudioFileDiscovery {
 public:
  Discovery found;
  QCoro::Task<DiscoveryResult> discover() override { co_return DiscoveryResult(Discovery(found)); }
  QCoro::Task<bool> requestAccess() override { co_return true; }
};

class LocalSource : public ::testing::Test {
 protected:
  LocalSource() {
    TagReadOptions options;
    options.readFile = [reads = reads](const DiscoveredAudio& file, CoverSaver&) {
      ++*reads;
      ParsedTrack t = untaggedTrack(file);
      t.title = u"read "_s + file.path;
      t.tagged = true;
      return t;
    };
    source = std::make_unique<LocalMediaSource>(discovery, support.path(), options);
  }

  QString cache() const { return support.filePath(u"library_cache.json"_s); }
  void add(const QString& path, qint64 modified) { discovery->found.files.append({path, modified}); }
  TrackList load() { return test::await(source->loadTracks()).value(); }
  TrackList rescan(QSet<QString> force = {}) { return test::await(source->rescan(std::move(force))).value(); }
  void putCache(const std::string& json) { test::putFile(cache(), QByteArray::fromStdString(json)); }

  QTemporaryDir support;
  std::shared_ptr<FakeDiscovery> discovery = std::make_shared<FakeDiscovery>();
  std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);
  std::unique_ptr<LocalMediaSource> source;
};

TEST_F(LocalSource, FirstLoadScansAndWritesTheCacheThenLoadsIt) {
  add(u"/m/a.mp3"_s, 100);
  add(u"/m/b.flac"_s, 200);
  const TrackList first = load();
  EXPECT_TRUE(source->lastLoadScanned());
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(first[0]->id, u"local|/m/a.mp3"_s);
  EXPECT_EQ(first[0]->added, 100);
  EXPECT_EQ(first[1]->title, u"read /m/b.flac"_s);
  ASSERT_TRUE(QFile::exists(cache()));
  EXPECT_TRUE(test::fileBytes(cache()).startsWith(R"({"v":5,"tracks":[{"id":"local|/m/a.mp3")"));

  LocalMediaSource again(discovery, support.path());
  const TrackList loaded = test::await(again.loadTracks()).value();
  EXPECT_FALSE(again.lastLoadScanned());
  ASSERT_EQ(loaded.size(), 2);
  EXPECT_EQ(writeJson(loaded[1]->toJson()), writeJson(first[1]->toJson()));
}

TEST_F(LocalSource, UnchangedRescanKeepsObjectsAndWritesNothing) {
  add(u"/m/a.mp3"_s, 100);
  add(u"/m/b.mp3"_s, 200);
  const TrackList first = load();
  QFile::remove(cache());
  const TrackList second = rescan();
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_FALSE(QFile::exists(cache())) << "nothing changed, nothing written";
  EXPECT_EQ(*reads, 2);

  discovery->found.files[1].modified = 201;
  const TrackList third = rescan();
  EXPECT_EQ(third[0], first[0]);
  EXPECT_NE(third[1], first[1]) << "one millisecond newer is read again";
  EXPECT_EQ(*reads, 3);
  EXPECT_TRUE(QFile::exists(cache()));

  QFile::remove(cache());
  rescan({u"/m/a.mp3"_s});
  EXPECT_EQ(*reads, 4) << "forced refs are read again";
  EXPECT_TRUE(QFile::exists(cache()));

  QFile::remove(cache());
  discovery->found.files.removeLast();
  EXPECT_EQ(rescan().size(), 1);
  EXPECT_TRUE(QFile::exists(cache())) << "a removed file rewrites the cache";
}

TEST_F(LocalSource, FoundCallbacksComeKeptFirstThenRead) {
  add(u"/m/a.mp3"_s, 100);
  load();
  add(u"/m/new.mp3"_s, 5);
  QList<QStringList> found;
  QList<std::pair<int, int>> progress;
  source->onFound = [&](const QStringList& refs) { found.append(refs); };
  source->onProgress = [&](int done, int total) { progress.append({done, total}); };
  rescan();
  EXPECT_EQ(found, (QList<QStringList>{{u"/m/a.mp3"_s}, {u"/m/new.mp3"_s}}));
  EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
}

struct VersionCase {
  const char* cache;
  bool scans;
  QStringList reread;
};

class CacheVersions : public LocalSource, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(CacheVersions, OldRowsAreReadAgain) {
  putCache(GetParam().cache);
  add(u"/m/a.mp3"_s, 1);
  add(u"/m/b.wav"_s, 1);
  add(u"/m/c.mp3"_s, 1);
  load();
  EXPECT_EQ(source->lastLoadScanned(), GetParam().scans);
  *reads = 0;
  QStringList found;
  source->onFound = [&](const QStringList& refs) { found += refs; };
  rescan();
  QStringList read = found.mid(found.size() - *reads);
  read.sort();
  EXPECT_EQ(read, GetParam().reread);
  EXPECT_TRUE(test::fileBytes(cache()).startsWith(R"({"v":5,)"));
}

constexpr const char* rowsV4 =
    R"({"v":4,"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"A","added":1,"art":"/x.img"},)"
    R"({"id":"local|/m/b.wav","ref":"/m/b.wav","title":"B","added":1},)"
    R"({"id":"local|/m/c.mp3","ref":"/m/c.mp3","title":"C","added":1}]})";
constexpr const char* rowsV3 =
    R"({"v":3,"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"A","added":1,"aartist":"X"},)"
    R"({"id":"local|/m/b.wav","ref":"/m/b.wav","title":"B","added":1,"tagged":false},)"
    R"({"id":"local|/m/c.mp3","ref":"/m/c.mp3","title":"C","added":1}]})";
constexpr const char* rowsV2 =
    R"({"v":2,"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"A","added":1}]})";
constexpr const char* rowsNoVersion = R"({"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"A","added":1}]})";

INSTANTIATE_TEST_SUITE_P(
    Versions, CacheVersions,
    ::testing::Values(VersionCase{rowsV4, false, {u"/m/a.mp3"_s, u"/m/b.wav"_s}},
                      VersionCase{rowsV3, false, {u"/m/a.mp3"_s, u"/m/b.wav"_s}},
                      VersionCase{rowsV2, true, {}}, VersionCase{rowsNoVersion, true, {}},
                      VersionCase{"not json at all", true, {}}, VersionCase{"[1,2]", true, {}}));

TEST_F(LocalSource, RowsAreMendedAndBadRowsSkipped) {
  putCache(R"({"v":5,"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"\ufeffA","artist":"X, x","year":0,"added":1},)"
           R"({"id":"local|/m/b.mp3","ref":"/m/b.mp3","title":"B","artist":5},7,)"
           R"({"id":"local|/m/c.mp3","ref":"/m/c.mp3","title":"C","added":1}],"marked":{"/m/v":"recording","/m/n":3}})");
  const TrackList tracks = load();
  ASSERT_EQ(tracks.size(), 2);
  EXPECT_EQ(tracks[0]->title, u"A"_s);
  EXPECT_EQ(tracks[0]->artist, u"X"_s);
  EXPECT_FALSE(tracks[0]->year);
  EXPECT_EQ(tracks[1]->title, u"C"_s);
  EXPECT_EQ(source->markedFolders(), (QMap<QString, QString>{{u"/m/v"_s, u"recording"_s}}));
  add(u"/m/a.mp3"_s, 1);
  add(u"/m/c.mp3"_s, 1);
  rescan();
  EXPECT_FALSE(test::fileBytes(cache()).contains("marked")) << "marks are written away by the first rescan";
  EXPECT_EQ(*reads, 0);
}

TEST_F(LocalSource, ADamagedCacheIsQuarantinedAndRebuilt) {
  putCache("{\"v\":5,\"tracks\":[{\"id\"");
  add(u"/m/a.mp3"_s, 1);
  EXPECT_EQ(load().size(), 1);
  EXPECT_TRUE(source->lastLoadScanned());
  EXPECT_EQ(test::fileBytes(cache() + u".corrupt"_s), "{\"v\":5,\"tracks\":[{\"id\"");
  EXPECT_TRUE(test::fileBytes(cache()).startsWith(R"({"v":5,)"));
}

TEST_F(LocalSource, OnlyTheNewSiblingIsReadAndMovedIntoPlace) {
  test::putFile(cache() + u".new"_s,
                R"({"v":5,"tracks":[{"id":"local|/m/a.mp3","ref":"/m/a.mp3","title":"A","added":1}]})");
  const TrackList tracks = load();
  EXPECT_FALSE(source->lastLoadScanned());
  EXPECT_EQ(tracks.size(), 1);
  EXPECT_TRUE(QFile::exists(cache()));
  EXPECT_FALSE(QFile::exists(cache() + u".new"_s));
}

TEST_F(LocalSource, AFailedWriteIsRetriedByTheNextRescan) {
  add(u"/m/a.mp3"_s, 1);
  ASSERT_TRUE(QDir().mkpath(cache() + u".new"_s));  // a folder where the sibling must go
  load();
  EXPECT_FALSE(QFile::exists(cache()));
  ASSERT_TRUE(QDir(cache() + u".new"_s).removeRecursively());
  rescan();
  EXPECT_TRUE(QFile::exists(cache())) << "the dirty cache is written although nothing changed";
}

TEST_F(LocalSource, ForgottenRefsLeaveOnlyWhileTheirFilesAreGone) {
  QTemporaryDir music;
  const QString present = music.filePath(u"present.mp3"_s);
  test::putFile(present, "x");
  const QString gone = music.filePath(u"gone.mp3"_s);
  add(present, 1);
  add(gone, 1);
  load();
  source->forget({present, gone});
  const TrackList after = rescan();
  ASSERT_EQ(after.size(), 1);
  EXPECT_EQ(after[0]->ref, present);
  test::putFile(gone, "x");
  EXPECT_EQ(rescan().size(), 2) << "the file came back: its ref left the forgotten set";
}

TEST_F(LocalSource, SongsOfAMissingRootAreKept) {
  add(u"/m/a.mp3"_s, 1);
  add(u"/usb/b.mp3"_s, 1);
  const TrackList first = load();
  discovery->found.files.removeLast();
  discovery->found.missingRoots = {u"/usb"_s};
  QFile::remove(cache());
  const TrackList after = rescan();
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(after[1], first[1]);
  EXPECT_FALSE(QFile::exists(cache())) << "an unplugged drive is no change";
}

TEST_F(LocalSource, ActionsAndPaths) {
  EXPECT_EQ(source->supportedActions().size(), 16u);
  auto actions = source->supportedActions();
  actions.clear();
  EXPECT_EQ(source->supportedActions().size(), 16u);
  Track t;
  t.sourceId = u"local"_s;
  EXPECT_FALSE(LocalMediaSource::isDeviceFile(t));
  t.ref = u"fsa:1/x.mp3"_s;
  EXPECT_FALSE(LocalMediaSource::isDeviceFile(t));
  t.ref = u"/m/a b.mp3"_s;
  EXPECT_TRUE(LocalMediaSource::isDeviceFile(t));
  const auto uri = test::await(source->resolvePlayableUri(makeTrack(t)));
  EXPECT_EQ(uri->toEncoded(), "file:///m/a%20b.mp3");
  EXPECT_TRUE(LocalMediaSource::absolutePath(u"$DOCS/x.mp3"_s).endsWith(u"/x.mp3"_s));
  EXPECT_FALSE(LocalMediaSource::absolutePath(u"$DOCS/x.mp3"_s).startsWith(u"$DOCS"_s));
}

}  // namespace
}  // namespace pylo
