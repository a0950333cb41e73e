#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "data/tools/audio_damage.h"
#include "state/tools/library_tools_controller.h"
#include "state/tools/tools_history.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QByteArray id3Block(int body) {
  QByteArray size(4, 0);
  for (int i = 3, n = body; i >= 0; --i, n >>= 7) size[i] = char(n & 0x7F);
  return QByteArray("ID3\x03\x00\x00", 6) + size + QByteArray(body, 0);
}

class LibraryToolsTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  QString music = dir.filePath(u"music"_s);
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.filePath(u"support"_s); }};
  bool historyOn = true;
  ToolsHistory history{[this] { return historyOn; }, storage};
  std::unique_ptr<LibraryToolsController> tools;
  TrackList tracks;

  void SetUp() override {
    QDir().mkpath(music);
    LibraryToolsParts parts;
    parts.history = &history;
    parts.stagingFolder = [this] { return dir.filePath(u"staging"_s); };
    parts.musicFolders = [this] { return QStringList{music}; };
    tools = std::make_unique<LibraryToolsController>(parts);
  }

  TrackPtr add(const QString& name, QString title, QString artist, qint64 ms = 10000) {
    auto t = std::make_shared<Track>();
    t->id = name;
    t->sourceId = u"local"_s;
    t->ref = music + u'/' + name;
    t->title = title;
    t->artist = artist;
    t->album = u"Album"_s;
    t->durationMs = ms;
    t->artPath = u"/covers/x.jpg"_s;
    tracks << t;
    return t;
  }

  QStringList ids(const TrackList& list) {
    QStringList out;
    for (const TrackPtr& t : list) out << t->id;
    return out;
  }

  QList<HistoryEntry> stored() { return *test::await(history.entries()); }
};

// A generated library: two byte-identical rips, one rip at 32 kbps, a file whose tag claims
// all of it, an empty file and two copies of one song in different files.
TEST_F(LibraryToolsTest, TheScanFindsDuplicatesAndHealthIssues) {
  ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                        u"sine=duration=2"_s, u"-b:a"_s, u"192k"_s, u"-y"_s, music + u"/a.mp3"_s}),
            0);
  ASSERT_TRUE(QFile::copy(music + u"/a.mp3"_s, music + u"/b.mp3"_s));
  ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                        u"sine=duration=2"_s, u"-b:a"_s, u"32k"_s, u"-y"_s, music + u"/low.mp3"_s}),
            0);
  test::putFile(music + u"/corrupt.mp3"_s, id3Block(200).left(150));
  test::putFile(music + u"/empty.mp3"_s, "");
  test::putFile(music + u"/x1.mp3"_s, "one");
  test::putFile(music + u"/x2.mp3"_s, "other");
  add(u"a.mp3"_s, u"Tone"_s, u"Maker"_s, 2000);
  add(u"b.mp3"_s, u"Tone copy"_s, u"Maker"_s, 2000);
  add(u"low.mp3"_s, u"Low"_s, u"Maker"_s);
  add(u"corrupt.mp3"_s, u"Broken"_s, u"Maker"_s);
  add(u"empty.mp3"_s, u"Empty"_s, u"Maker"_s);
  add(u"x1.mp3"_s, u"Same Song"_s, u"Band"_s, 60000);
  add(u"x2.mp3"_s, u"same song"_s, u"BAND"_s, 61000);
  auto remote = std::make_shared<Track>(*tracks.first());
  remote->id = u"radio"_s;
  remote->sourceId = u"radio"_s;
  remote->artPath.reset();
  tracks << remote;

  test::await(tools->run(tracks));
  const ToolsScan& scan = tools->scan();
  ASSERT_TRUE(scan.complete);
  EXPECT_EQ(scan.facts->size(), 7);
  EXPECT_TRUE(scan.facts->value(u"a.mp3"_s).hash);
  EXPECT_EQ(scan.facts->value(u"a.mp3"_s).hash, scan.facts->value(u"b.mp3"_s).hash);
  EXPECT_FALSE(scan.facts->value(u"low.mp3"_s).hash);

  const QList<DuplicateGroup> groups = tools->duplicates(tracks);
  ASSERT_EQ(groups.size(), 2);
  EXPECT_TRUE(groups[0].sameContent);
  EXPECT_EQ(ids(groups[0].tracks), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
  EXPECT_FALSE(groups[1].sameContent);
  EXPECT_EQ(ids(groups[1].tracks), (QStringList{u"x1.mp3"_s, u"x2.mp3"_s}));

  const QMap<HealthIssue, TrackList> report = tools->report(tracks);
  EXPECT_EQ(ids(report[HealthIssue::lowBitrate]), QStringList{u"low.mp3"_s});
  EXPECT_EQ(ids(report[HealthIssue::corruptTags]), QStringList{u"corrupt.mp3"_s});
  EXPECT_EQ(ids(report[HealthIssue::unreadable]), QStringList{u"empty.mp3"_s});
  EXPECT_EQ(ids(report[HealthIssue::missingArtwork]), QStringList{u"radio"_s});
}

TEST_F(LibraryToolsTest, ALibraryWithoutLocalFilesCompletesAtOnce) {
  auto remote = std::make_shared<Track>();
  remote->sourceId = u"radio"_s;
  test::await(tools->run({remote}));
  EXPECT_TRUE(tools->scan().complete);
  EXPECT_EQ(tools->scan().total, 0);
}

TEST_F(LibraryToolsTest, CancelReturnsToIdleAndKeepsNothing) {
  for (int i = 0; i < 120; ++i) {
    test::putFile(music + u"/f%1.mp3"_s.arg(i), "x");
    add(u"f%1.mp3"_s.arg(i), u"T"_s, u"A"_s);
  }
  QCoro::Task<> running = tools->run(tracks);
  ASSERT_TRUE(tools->scan().running);
  tools->cancel();
  EXPECT_FALSE(tools->scan().running);
  EXPECT_FALSE(tools->scan().complete);
  test::await(std::move(running));
  EXPECT_FALSE(tools->scan().complete);
  EXPECT_TRUE(tools->scan().facts->isEmpty());
}

QByteArray stacked() { return id3Block(20) + id3Block(30) + QByteArray("AUDIO"); }

TEST_F(LibraryToolsTest, TheRepairPassRepairsRecordsAndHasTheFileReadAgain) {
  test::putFile(music + u"/s.mp3"_s, stacked());
  test::putFile(music + u"/fine.mp3"_s, id3Block(20) + "AUDIO");
  const TrackPtr damaged = add(u"s.mp3"_s, u"Stacked"_s, u"Maker"_s);
  add(u"fine.mp3"_s, u"Fine"_s, u"Maker"_s);
  TrackList asked;
  QSet<QString> reread;
  test::await(tools->repairDamaged(
      tracks,
      [&](TrackList songs) -> QCoro::Task<bool> {
        asked = songs;
        co_return true;
      },
      [&](QSet<QString> refs) -> QCoro::Task<> {
        reread = refs;
        co_return;
      }));
  const RepairScan& r = tools->repair();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.damaged, 1);
  EXPECT_EQ(r.repaired, 1);
  EXPECT_EQ(ids(asked), QStringList{u"s.mp3"_s});
  EXPECT_EQ(reread, QSet<QString>{damaged->ref});
  EXPECT_EQ(test::fileBytes(music + u"/s.mp3"_s), id3Block(20) + "AUDIO");
  const QList<HistoryEntry> rows = stored();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].change, HistoryChange::repaired);
  EXPECT_EQ(rows[0].detail, u"stackedId3"_s);
  EXPECT_EQ(rows[0].file, u"s.mp3"_s);
}

TEST_F(LibraryToolsTest, ARefusedPermissionTouchesNothing) {
  test::putFile(music + u"/s.mp3"_s, stacked());
  add(u"s.mp3"_s, u"Stacked"_s, u"Maker"_s);
  test::await(tools->repairDamaged(tracks, [](TrackList) -> QCoro::Task<bool> { co_return false; }, {}));
  EXPECT_TRUE(tools->repair().declined);
  EXPECT_EQ(tools->repair().repaired, 0);
  EXPECT_EQ(test::fileBytes(music + u"/s.mp3"_s), stacked());
}

TEST_F(LibraryToolsTest, NothingDamagedAsksNothing) {
  test::putFile(music + u"/fine.mp3"_s, id3Block(20) + "AUDIO");
  add(u"fine.mp3"_s, u"Fine"_s, u"Maker"_s);
  bool asked = false;
  test::await(tools->repairDamaged(tracks, [&](TrackList) -> QCoro::Task<bool> {
    asked = true;
    co_return true;
  }, {}));
  EXPECT_TRUE(tools->repair().finished);
  EXPECT_EQ(tools->repair().damaged, 0);
  EXPECT_FALSE(asked);
}

TEST_F(LibraryToolsTest, TheCoversPassWritesWhatItFindsAndRecordsTheMisses) {
  for (const QString& name : {u"a.mp3"_s, u"b.mp3"_s, u"c.ogg"_s}) {
    test::putFile(music + u'/' + name, "x");
    add(name, name, u"Maker"_s)->artPath;
  }
  TrackList bare;
  for (TrackPtr& t : tracks) {
    auto copy = std::make_shared<Track>(*t);
    copy->artPath.reset();
    bare << copy;
  }
  QStringList written;
  QSet<QString> reread;
  test::await(tools->fillMissingCovers(
      bare, [](const Track& t) { return !t.ref.endsWith(u".ogg"_s); },
      [](TrackPtr t) -> QCoro::Task<std::optional<FoundCover>> {
        if (t->id == u"b.mp3"_s) co_return std::nullopt;
        co_return FoundCover{"bytes", u"image/jpeg"_s};
      },
      [](TrackList) -> QCoro::Task<bool> { co_return true; },
      [&](TrackPtr t, FoundCover) -> QCoro::Task<Expected<void, QString>> {
        written << t->id;
        co_return Expected<void, QString>();
      },
      [&](QSet<QString> refs) -> QCoro::Task<> {
        reread = refs;
        co_return;
      }));
  const CoverScan& c = tools->covers();
  EXPECT_TRUE(c.finished);
  EXPECT_EQ(c.missing, 2);
  EXPECT_EQ(c.added, 1);
  ASSERT_TRUE(c.firstMiss);
  EXPECT_EQ(c.firstMiss->id, u"b.mp3"_s);
  EXPECT_EQ(written, QStringList{u"a.mp3"_s});
  EXPECT_EQ(reread.size(), 1);
  ASSERT_EQ(stored().size(), 1);
  EXPECT_EQ(stored()[0].change, HistoryChange::coverAdded);
}

TEST_F(LibraryToolsTest, WithTheHistoryOffNothingIsRecorded) {
  historyOn = false;
  test::putFile(music + u"/s.mp3"_s, stacked());
  add(u"s.mp3"_s, u"Stacked"_s, u"Maker"_s);
  test::await(tools->repairDamaged(tracks, {}, {}));
  EXPECT_EQ(tools->repair().repaired, 1);
  EXPECT_TRUE(stored().isEmpty());
}

FixStep step(FixStepKind kind, std::function<Expected<bool, QString>()> answer, std::function<void()> onStop = {}) {
  return FixStep{kind, [answer]() -> QCoro::Task<Expected<bool, QString>> { co_return answer(); }, 1, onStop};
}

TEST_F(LibraryToolsTest, FixAllRecordsEachStepsOutcomeAndGoesOnAfterAFailure) {
  test::await(tools->runFixAll({step(FixStepKind::duplicates, [] { return true; }),
                                step(FixStepKind::repair, [] { return Expected<bool, QString>(Unexpected{u"boom"_s}); }),
                                step(FixStepKind::covers, [] { return false; })},
                               [] { return true; }));
  const FixAllRun& run = tools->fixAll();
  EXPECT_FALSE(run.running);
  EXPECT_FALSE(run.stopped);
  EXPECT_EQ(run.outcomes.value(FixStepKind::duplicates), FixStepOutcome::done);
  EXPECT_EQ(run.outcomes.value(FixStepKind::repair), FixStepOutcome::failed);
  EXPECT_EQ(run.outcomes.value(FixStepKind::covers), FixStepOutcome::skipped);
  ASSERT_EQ(run.errors.size(), 1);
  EXPECT_EQ(run.errors[0].second, u"boom"_s);
}

TEST_F(LibraryToolsTest, FixAllStopsBeforeTheNextStepOnceTheScreenIsGone) {
  int asked = 0;
  test::await(tools->runFixAll({step(FixStepKind::duplicates, [] { return true; }), step(FixStepKind::repair, [] { return true; })},
                               [&] { return ++asked == 1; }));
  EXPECT_TRUE(tools->fixAll().stopped);
  EXPECT_EQ(tools->fixAll().outcomes.size(), 1);
}

TEST_F(LibraryToolsTest, StoppingFixAllStopsTheStepsOwnPass) {
  Done never;
  bool stopped = false;
  FixStep hanging{FixStepKind::covers,
                  [never]() -> QCoro::Task<Expected<bool, QString>> {
                    co_await never;
                    co_return true;
                  },
                  1, [&] { stopped = true; }};
  QCoro::Task<> run = tools->runFixAll({hanging}, [] { return true; });
  test::settle();
  ASSERT_EQ(tools->fixAll().currentStep(), FixStepKind::covers);
  tools->stopFixAll();
  test::await(std::move(run));
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(tools->fixAll().stopped);
  EXPECT_TRUE(tools->fixAll().outcomes.isEmpty());
  never.complete({});
  test::settle();
}

}  // namespace
}  // namespace pylo
