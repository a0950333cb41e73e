#include "playback/playback_session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <thread>

#include "core/storage/file_ops.h"
#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/fake_playback_handler.h"
#include "playback/music_folder_source.h"
#include "playback/player_controller.h"
#include "playback/position_file.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

TrackPtr song(int i, const QString& sourceId = "local") {
  Track track;
  track.id = QString("%1:%2").arg(sourceId).arg(i);
  track.sourceId = sourceId;
  track.ref = QString::number(i);
  track.title = QString("Song %1").arg(i);
  track.artist = "Artist";
  track.durationMs = 180000;
  return makeTrack(track);
}

TrackList songs(int count, const QString& sourceId = "local") {
  TrackList out;
  for (int i = 0; i < count; ++i) out.append(song(i, sourceId));
  return out;
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList idsOf(const TrackList& tracks) {
  QStringList out;
  for (const TrackPtr& track : tracks) out.append(track->id);
  return out;
}

class PlaybackSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    registry.registerSource(local);
  }

  QString positionPath() const { return dir.filePath("position.json"); }
  void writePositionFile(const QByteArray& text) {
    QFile file(positionPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray positionFileText() const { return contentOf(positionPath()); }

  QTemporaryDir dir;
  test::FakePlaybackHandler handler;
  MediaSourceRegistry registry;
  std::shared_ptr<test::MusicFolderSource> local = std::make_shared<test::MusicFolderSource>();
  Preferences prefs;
  PlaybackStateStore store{prefs};
  PendingAudio pending{dir.filePath("support")};
  test::ManualTimers timers;
  PlayerController player{handler, registry, store, SpeedStore{}, pending, timers};
  PositionFile positionFile{dir.filePath("position.json")};
  PlaybackSession session{player, handler, store, &positionFile, timers};
};

TEST_F(PlaybackSessionTest, RestoreComesBackPausedAtTheSavedPositionAndLoadsOnFirstPlay) {
  store.save(PlaybackSnapshot{idsOf(songs(5)), 2, 42000, false, RepeatSetting::all});
  test::await(session.restore(songs(5)));
  ASSERT_EQ(player.model().entries().size(), 5);
  EXPECT_EQ(player.model().state().phase, SessionPhase::cold);
  EXPECT_EQ(player.currentIndex(), 2);
  EXPECT_EQ(player.position(), 42000);
  EXPECT_EQ(handler.repeat, RepeatSetting::all);
  // Cold: no audio opened and nothing playing.
  EXPECT_TRUE(handler.sources.isEmpty());
  EXPECT_FALSE(handler.playing);

  test::await(session.playRestored());
  EXPECT_EQ(player.model().state().phase, SessionPhase::live);
  EXPECT_EQ(handler.sources.size(), 5);
  EXPECT_EQ(handler.current, 2);
  EXPECT_EQ(handler.startPosition, 42000);
  EXPECT_TRUE(handler.playing);
}

TEST_F(PlaybackSessionTest, RestoreDropsUnknownSongsAndStartsAtTheFirstWhenTheCurrentIsGone) {
  QStringList ids = idsOf(songs(4));
  ids[1] = "local:gone";
  store.save(PlaybackSnapshot{ids, 1, 30000, false, RepeatSetting::off});
  test::await(session.restore(songs(4)));
  EXPECT_EQ(player.model().entries().size(), 3);
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_EQ(player.position(), 0);
}

TEST_F(PlaybackSessionTest, RestoreAsksOtherSourcesForSongsOutsideTheLibrary) {
  session.trackFor = [](const QString& id) { return id == "radio:9" ? song(9, "radio") : nullptr; };
  store.save(PlaybackSnapshot{{"local:0", "radio:9"}, 1, 0, false, RepeatSetting::off});
  test::await(session.restore(songs(1)));
  ASSERT_EQ(player.model().entries().size(), 2);
  EXPECT_EQ(player.currentTrack()->id, "radio:9");
}

struct PositionCase {
  const char* file;
  qint64 expected;
};

class RestoredPositionTest : public PlaybackSessionTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(RestoredPositionTest, TheExactPositionCountsOnlyForTheSameSong) {
  if (*GetParam().file) writePositionFile(GetParam().file);
  store.save(PlaybackSnapshot{idsOf(songs(3)), 1, 20000, false, RepeatSetting::off});
  test::await(session.restore(songs(3)));
  EXPECT_EQ(player.position(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoredPositionTest,
                         ::testing::Values(PositionCase{"", 20000},
                                           PositionCase{R"({"id":"local:1","pos":21234})", 21234},
                                           PositionCase{R"({"id":"local:1","pos":12.5})", 20000},
                                           PositionCase{R"({"id":"local:2","pos":21234})", 20000},
                                           PositionCase{R"({"id":1,"pos":21234})", 20000},
                                           PositionCase{"[1,2]", 20000},
                                           PositionCase{"not json", 20000}));

TEST_F(PlaybackSessionTest, ABadStoredPositionRestoresAtTheStart) {
  store.save(PlaybackSnapshot{idsOf(songs(2)), 0, -5000, false, RepeatSetting::off});
  test::await(session.restore(songs(2)));
  EXPECT_EQ(player.position(), 0);
}

TEST_F(PlaybackSessionTest, TwoQuickPlaysLeaveTheQueueLiveButPaused) {
  store.save(PlaybackSnapshot{idsOf(songs(3)), 0, 1000, false, RepeatSetting::off});
  test::await(session.restore(songs(3)));
  handler.holdCalls = true;
  QCoro::Task<> first = session.playRestored();
  ASSERT_TRUE(test::spinUntil([&] { return !handler.waiting.empty(); }));
  EXPECT_TRUE(session.restoredPlayPending());
  // The second tap (a toggle) cancels the pending play while the audio loads.
  session.cancelRestoredPlay();
  handler.holdCalls = false;
  while (!handler.waiting.empty()) handler.releaseCall();
  test::await(std::move(first));
  EXPECT_EQ(player.model().state().phase, SessionPhase::live);
  EXPECT_FALSE(handler.playing);
}

TEST_F(PlaybackSessionTest, SeekingWhileTheRestoredQueueLoadsSeeksAfterTheStart) {
  store.save(PlaybackSnapshot{idsOf(songs(3)), 1, 1000, false, RepeatSetting::off});
  test::await(session.restore(songs(3)));
  QList<std::pair<bool, bool>> starts;
  QList<qint64> seeks;
  session.startCurrentTrack = [&](SongStart start) -> QCoro::Task<> {
    starts.append({start.alreadyPositioned, start.fromStart});
    co_return;
  };
  session.seekPlayer = [&](qint64 ms) -> QCoro::Task<> {
    seeks.append(ms);
    co_return;
  };
  handler.holdCalls = true;
  QCoro::Task<> playing = session.playRestored();
  ASSERT_TRUE(test::spinUntil([&] { return !handler.waiting.empty(); }));
  test::await(session.seekFromSession(90000));
  handler.holdCalls = false;
  while (!handler.waiting.empty()) handler.releaseCall();
  test::await(std::move(playing));
  EXPECT_EQ(starts, (QList<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(seeks, QList<qint64>{90000});
}

TEST_F(PlaybackSessionTest, WithShuffleOnOnlyTheRestoredEntryIsPreparedFirst) {
  store.save(PlaybackSnapshot{idsOf(songs(6, "drive")), 3, 0, true, RepeatSetting::off});
  struct SlowSource : MediaSource {
    QString id() const override { return "drive"; }
    TrackActionSet supportedActions() const override { return {}; }
    QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
      asked.append(track->ref.toInt());
      co_return ResolveResult(QUrl("https://media.example/" + track->ref));
    }
    QList<int> asked;
  };
  auto drive = std::make_shared<SlowSource>();
  registry.registerSource(drive);
  test::await(session.restore(songs(6, "drive")));
  test::await(session.hydrate());
  EXPECT_EQ(drive->asked, QList<int>{3});
  EXPECT_EQ(player.model().state().phase, SessionPhase::live);
}

TEST_F(PlaybackSessionTest, APositionOnlyChangeIsWrittenOnceTwoSecondsAfterTheFirst) {
  test::await(player.playFromTracks(songs(3), 0));
  session.flushSnapshot();
  const auto before = timers.started().size();
  handler.position = 1500;
  session.persistSnapshot();
  handler.position = 3000;
  session.persistSnapshot();
  const std::vector<std::chrono::milliseconds> started(timers.started().begin() + before, timers.started().end());
  EXPECT_EQ(std::count(started.begin(), started.end(), PlaybackSession::snapshotDelay), 1);
  EXPECT_NE(prefs.getInt("pb.pos"), 3000);
  // The periodic position timer is pending too; a few turns reach the snapshot's.
  for (int turn = 0; turn < 4 && prefs.getInt("pb.pos") != 3000; ++turn) timers.fireNext();
  EXPECT_EQ(prefs.getInt("pb.pos"), 3000);
}

TEST_F(PlaybackSessionTest, ANewPlayingSongIsTheLastPlayedAtOnce) {
  test::await(player.playFromTracks(songs(3), 1));
  session.persistSnapshot();
  EXPECT_EQ(prefs.getString("lp.id"), "local:1");
  EXPECT_EQ(prefs.getString("lp.kind"), "local");
  EXPECT_EQ(prefs.getString("lp.title"), "Song 1");
  EXPECT_EQ(prefs.getStringList("pb.queue"), idsOf(songs(3)));
  EXPECT_EQ(prefs.getInt("pb.index"), 1);
}

TEST_F(PlaybackSessionTest, CatalogueAndCloudSongsNeverBecomeTheLastPlayed) {
  for (const char* sourceId : {"deezer", "cloudstream"}) {
    struct Named : test::MusicFolderSource {
      explicit Named(QString id) : name(std::move(id)) {}
      QString id() const override { return name; }
      QString name;
    };
    registry.registerSource(std::make_shared<Named>(sourceId));
    test::await(player.playFromTracks(songs(1, sourceId), 0));
    session.persistSnapshot();
    EXPECT_FALSE(prefs.getString("lp.id").has_value()) << sourceId;
  }
}

TEST_F(PlaybackSessionTest, RadioNeverWritesThePositionFile) {
  struct Radio : test::MusicFolderSource {
    QString id() const override { return "radio"; }
  };
  registry.registerSource(std::make_shared<Radio>());
  test::await(player.playFromTracks(songs(1, "radio"), 0));
  handler.position = 5000;
  session.persistSnapshot();
  session.flushPosition();
  session.flushAtQuit();
  ASSERT_TRUE(test::spinUntil([&] { return true; }));
  EXPECT_TRUE(positionFileText().isEmpty());
  EXPECT_EQ(prefs.getString("lp.kind"), "local");
}

TEST_F(PlaybackSessionTest, QuitWritesTheSnapshotAndTheExactPositionAtOnce) {
  test::await(player.playFromTracks(songs(3), 2));
  handler.position = 61234;
  session.flushAtQuit();
  // Written without the event loop running again.
  EXPECT_EQ(positionFileText(), R"({"id":"local:2","pos":61234})");
  EXPECT_EQ(prefs.getInt("pb.pos"), 61234);
  EXPECT_EQ(prefs.getInt("pb.index"), 2);
}

TEST_F(PlaybackSessionTest, PositionIsWrittenEveryFiveSecondsWhilePlaying) {
  test::await(player.playFromTracks(songs(2), 0));
  ASSERT_TRUE(handler.playing);
  emit handler.playingChanged();
  handler.position = 5000;
  const auto written = [&] { return positionFileText() == R"({"id":"local:0","pos":5000})"; };
  for (int turn = 0; turn < 4 && !written(); ++turn) {
    timers.fireNext();
    test::spinUntil(written, 1000);
  }
  EXPECT_TRUE(written());
  EXPECT_GE(std::count(timers.started().begin(), timers.started().end(), PlaybackSession::positionPeriod), 2);
}

// Each write of the file waits, on its background thread, until the test lets it go.
struct HeldWrites {
  explicit HeldWrites(PositionFile& file) {
    file.writeStep = [this](const QString& path, const QByteArray& bytes) {
      {
        const QMutexLocker lock(&mutex);
        written.append(QString::fromUtf8(bytes));
      }
      started.release();
      released.acquire();
      return fileops::writeFileInPlace(path, bytes);
    };
  }
  QStringList writtenSoFar() {
    const QMutexLocker lock(&mutex);
    return written;
  }

  QMutex mutex;
  QStringList written;
  QSemaphore started;
  QSemaphore released;
};

QCoro::Task<> drained(Done done) { co_await done; }

TEST(PositionFileQueue, AWaitingWriteGivesWayToANewerOne) {
  QTemporaryDir dir;
  PositionFile file(dir.filePath("position.json"));
  HeldWrites held(file);
  Done first = file.write("a", 1);
  file.write("a", 2);
  Done last = file.write("a", 3);
  EXPECT_TRUE(first.sameAs(last));
  held.released.release(2);
  test::await(drained(last));
  EXPECT_EQ(held.writtenSoFar(), (QStringList{R"({"id":"a","pos":1})", R"({"id":"a","pos":3})"}));
  EXPECT_EQ(contentOf(dir.filePath("position.json")), R"({"id":"a","pos":3})");
}

TEST(PositionFileQueue, NothingLandsAfterTheWriteAtQuit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("position.json");
  PositionFile file(path);
  HeldWrites held(file);
  file.write("a", 1);
  file.write("a", 2);
  held.started.acquire();
  // The first write is still running when the program quits, the second one waits.
  std::thread letGo([&] { held.released.release(2); });
  file.writeAtQuit("a", 9);
  letGo.join();
  test::await(drained(file.write("a", 5)));
  EXPECT_EQ(held.writtenSoFar(), QStringList{R"({"id":"a","pos":1})"});
  EXPECT_EQ(contentOf(path), R"({"id":"a","pos":9})");
}

struct AttemptCase {
  const char* name;
  bool enabled;
  bool libraryEmpty;
  bool libraryBusy;
  bool queueAfter;
  bool restoreRuns;
  bool done;
};

class SessionRestoreTest : public ::testing::TestWithParam<AttemptCase> {};

TEST_P(SessionRestoreTest, BecomesDoneOnlyOnceSomethingCouldBeRestored) {
  const AttemptCase c = GetParam();
  bool queue = false;
  int restores = 0;
  SessionRestore restore;
  restore.enabled = [&] { return c.enabled; };
  restore.libraryEmpty = [&] { return c.libraryEmpty; };
  restore.libraryBusy = [&] { return c.libraryBusy; };
  restore.hasQueue = [&] { return queue; };
  restore.restore = [&]() -> QCoro::Task<> {
    ++restores;
    queue = c.queueAfter;
    co_return;
  };
  test::await(restore.attempt());
  EXPECT_EQ(restores, c.restoreRuns ? 1 : 0) << c.name;
  EXPECT_EQ(restore.done, c.done) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionRestoreTest,
                         ::testing::Values(AttemptCase{"resume off", false, false, false, true, false, false},
                                           AttemptCase{"scan running", true, true, true, true, false, false},
                                           AttemptCase{"restored", true, false, false, true, true, true},
                                           AttemptCase{"empty and idle", true, true, false, false, true, false},
                                           AttemptCase{"library, nothing saved", true, false, false, false, true, true}));

}  // namespace
}  // namespace pylo
