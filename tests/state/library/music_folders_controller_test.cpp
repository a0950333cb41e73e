#include "state/library/music_folders_controller.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/library/audio_file_discovery.h"
#include "state/library/library_controller.h"
#include "state/wiring/music_folders_wiring.h"
#include "support/async.h"
#include "support/files.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A library source that walks the "musicFolders" setting and makes one song per audio file.
class WalkingSource : public LibrarySource {
 public:
  explicit WalkingSource(const SettingsStore& settings) : discovery_(settings) {}

  QString id() const override { return u"local"_s; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl()); }
  QCoro::Task<LibraryLoad> loadTracks() override { co_return LibraryLoad(TrackList{}); }
  QCoro::Task<LibraryLoad> rescan(QSet<QString>) override {
    ++scans;
    auto walk = discovery_.discover();
    const DiscoveryResult found = co_await std::move(walk);
    TrackList songs;
    if (found) {
      for (const DiscoveredAudio& file : found->files) {
        Track track;
        track.id = u"local|"_s + file.path;
        track.sourceId = u"local"_s;
        track.ref = file.path;
        track.title = QFileInfo(file.path).completeBaseName();
        songs.append(makeTrack(std::move(track)));
      }
    }
    co_return LibraryLoad(songs);
  }
  QCoro::Task<bool> requestAccess() override { co_return granted; }
  void forget(const QStringList&) override {}
  bool lastLoadScanned() const override { return false; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  bool granted = true;
  int scans = 0;

 private:
  PickedFoldersDiscovery discovery_;
};

class ScriptedAccess : public OpenMediaAccess {
 public:
  explicit ScriptedAccess(Expected<MediaAccessState, QString> answer) : answer_(std::move(answer)) {}
  QCoro::Task<Expected<MediaAccessState, QString>> request() override { co_return Expected<MediaAccessState, QString>(answer_); }

 private:
  Expected<MediaAccessState, QString> answer_;
};

// One run of the program over the same preferences file.
struct Session {
  explicit Session(const QString& prefsPath, std::unique_ptr<OpenMediaAccess> media = nullptr)
      : prefs(prefsPath), folders(settings, nullptr, std::move(media)) {
    test::await(prefs.load());
    wireMusicFolders(folders, library);
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  WalkingSource source{settings};
  test::ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  MusicFoldersController folders;
};

class MusicFoldersTest : public ::testing::Test {
 protected:
  QString at(const QString& relative) const { return QDir::cleanPath(dir.filePath(relative)); }
  void song(const QString& relative) { test::putFile(at(relative), "x"); }
  std::unique_ptr<Session> start(std::unique_ptr<OpenMediaAccess> media = nullptr) {
    QDir().mkpath(at(u"prefs"_s));
    return std::make_unique<Session>(at(u"prefs/preferences.json"_s), std::move(media));
  }

  QTemporaryDir dir;
};

TEST_F(MusicFoldersTest, AddsAChosenFolderAndCountsItsSongs) {
  song(u"Music/a.mp3"_s);
  song(u"Music/Rock/b.flac"_s);
  song(u"Music/cover.jpg"_s);
  const auto run = start();
  QSignalSpy changes(&run->folders, &MusicFoldersController::changed);
  const AddFolderResult added = test::await(run->folders.addChosen(QUrl::fromLocalFile(at(u"Music"_s)).toString()));
  EXPECT_EQ(added, (AddFolderResult{AddFolderOutcome::added, u"Music"_s, 2}));
  EXPECT_EQ(run->folders.musicFolders(), QStringList{at(u"Music"_s)});
  EXPECT_EQ(run->library.tracks().size(), 2);
  EXPECT_EQ(changes.size(), 1);
}

TEST_F(MusicFoldersTest, ACancelledDialogChangesNothing) {
  const auto run = start();
  EXPECT_EQ(test::await(run->folders.addChosen({})), AddFolderResult{});
  EXPECT_TRUE(run->folders.musicFolders().isEmpty());
  EXPECT_EQ(run->source.scans, 0);
}

struct RefusedCase {
  const char* name;
  const char* chosen;  // "@" stands for the test's folder
  AddFolderOutcome outcome;
  const char* shownName;
};

class MusicFoldersRefused : public MusicFoldersTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MusicFoldersRefused, AddsNothing) {
  song(u"file.mp3"_s);
  const auto run = start();
  const QString chosen = QString::fromUtf8(GetParam().chosen).replace(u"@"_s, at({}));
  const AddFolderResult result = test::await(run->folders.addChosen(chosen));
  EXPECT_EQ(result.outcome, GetParam().outcome);
  EXPECT_EQ(result.name, QString::fromUtf8(GetParam().shownName).replace(u"@"_s, at({})));
  EXPECT_TRUE(run->folders.musicFolders().isEmpty());
  EXPECT_EQ(run->source.scans, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicFoldersRefused,
    ::testing::Values(RefusedCase{"Relative", "Music", AddFolderOutcome::noPath, "Music"},
                      RefusedCase{"Remote", "smb://server/music", AddFolderOutcome::noPath, "smb://server/music"},
                      RefusedCase{"Missing", "@/gone", AddFolderOutcome::notOnDevice, "gone"},
                      RefusedCase{"AFile", "@/file.mp3", AddFolderOutcome::notOnDevice, "file.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicFoldersTest, TheSameFolderIsListedOnce) {
  song(u"Music/a.mp3"_s);
  ASSERT_TRUE(QFile::link(at(u"Music"_s), at(u"Linked"_s)));
  const auto run = start();
  test::await(run->folders.addChosen(at(u"Music"_s)));
  for (const QString& again : {at(u"Music"_s) + u"/"_s, at(u"Music/Rock/.."_s), at(u"Linked"_s)}) {
    const AddFolderResult result = test::await(run->folders.addChosen(again));
    EXPECT_EQ(result.outcome, AddFolderOutcome::alreadyAdded) << again.toStdString();
    EXPECT_EQ(result.count, 1);
  }
  EXPECT_EQ(run->folders.musicFolders(), QStringList{at(u"Music"_s)});
  EXPECT_EQ(run->source.scans, 4);  // each attempt still rescans
}

TEST_F(MusicFoldersTest, PathsThroughDotDotAreStoredResolved) {
  song(u"Music/a.mp3"_s);
  song(u"Other/b.mp3"_s);
  const auto run = start();
  const AddFolderResult result = test::await(run->folders.addChosen(at(u"Music/../Other"_s)));
  EXPECT_EQ(result, (AddFolderResult{AddFolderOutcome::added, u"Other"_s, 1}));
  EXPECT_EQ(run->folders.musicFolders(), QStringList{at(u"Other"_s)});
  ASSERT_EQ(run->library.tracks().size(), 1);
  EXPECT_EQ(run->library.tracks()[0]->ref, at(u"Other/b.mp3"_s));
}

TEST_F(MusicFoldersTest, NestedFoldersAreBothListedAndTheirSongsCountedOnce) {
  song(u"Music/a.mp3"_s);
  song(u"Music/Rock/b.mp3"_s);
  const auto run = start();
  test::await(run->folders.addChosen(at(u"Music/Rock"_s)));
  const AddFolderResult outer = test::await(run->folders.addChosen(at(u"Music"_s)));
  EXPECT_EQ(outer, (AddFolderResult{AddFolderOutcome::added, u"Music"_s, 2}));
  EXPECT_EQ(run->folders.musicFolders(), (QStringList{at(u"Music/Rock"_s), at(u"Music"_s)}));
  EXPECT_EQ(run->library.tracks().size(), 2);
}

TEST_F(MusicFoldersTest, RemovingAFolderRescansWithoutIt) {
  song(u"A/a.mp3"_s);
  song(u"B/b.mp3"_s);
  const auto run = start();
  test::await(run->folders.addChosen(at(u"A"_s)));
  test::await(run->folders.addChosen(at(u"B"_s)));
  ASSERT_EQ(run->library.tracks().size(), 2);
  QSignalSpy changes(&run->folders, &MusicFoldersController::changed);
  test::await(run->folders.removeMusicFolder(at(u"A"_s)));
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(run->folders.musicFolders(), QStringList{at(u"B"_s)});
  ASSERT_TRUE(test::spinUntil([&] { return run->library.tracks().size() == 1; }));
  test::await(run->folders.removeMusicFolder(at(u"B"_s)));
  ASSERT_TRUE(test::spinUntil([&] { return run->library.status() == LibraryStatus::noFolders; }));
  EXPECT_TRUE(run->library.tracks().isEmpty());
}

TEST_F(MusicFoldersTest, AFolderThatWentMissingStaysListed) {
  song(u"Drive/a.mp3"_s);
  const auto run = start();
  test::await(run->folders.addChosen(at(u"Drive"_s)));
  ASSERT_TRUE(QDir(at(u"Drive"_s)).removeRecursively());
  test::await(run->library.rescan());
  EXPECT_EQ(run->folders.musicFolders(), QStringList{at(u"Drive"_s)});
  EXPECT_EQ(run->library.status(), LibraryStatus::ready);
}

TEST_F(MusicFoldersTest, FoldersOutliveARestart) {
  song(u"Music/a.mp3"_s);
  {
    const auto first = start();
    test::await(first->folders.addChosen(at(u"Music"_s)));
  }
  const auto second = start();
  EXPECT_EQ(second->folders.musicFolders(), QStringList{at(u"Music"_s)});
  test::await(second->library.init());
  EXPECT_EQ(second->library.tracks().size(), 1);
}

class PickedFoldersTest : public MusicFoldersTest {
 protected:
  void SetUp() override {
    run = start();
    test::await(run->settings.setPickedMusicFolders(
        {uR"({"uri":"u1","path":"/p/one"})"_s, u"broken"_s, uR"({"uri":"u2","path":"/p/two/","name":"Two"})"_s}));
  }
  std::unique_ptr<Session> run;
};

TEST_F(PickedFoldersTest, ReadsTheReadableEntries) {
  const QList<PickedFolder>& folders = run->folders.folders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0].path, u"/p/one"_s);
  EXPECT_EQ(folders[1].path, u"/p/two"_s);
  EXPECT_EQ(run->folders.rootAt(u"/p/two"_s)->uri, u"u2"_s);
  EXPECT_FALSE(run->folders.rootAt(u"/p/two/sub"_s));
  EXPECT_TRUE(run->folders.fromPicked(u"/p/two/sub/a.mp3"_s));
  EXPECT_FALSE(run->folders.fromPicked(u"/p/two/../three/a.mp3"_s));
  EXPECT_EQ(test::await(run->folders.add()), AddFolderResult{});
}

TEST_F(PickedFoldersTest, RemovingWritesTheRestFiltersAndRescans) {
  test::await(run->settings.setMusicFolders({at({})}));
  const PickedFolder one = run->folders.folders()[0];
  QSignalSpy changes(&run->folders, &MusicFoldersController::changed);
  test::await(run->folders.remove(one));
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(run->settings.pickedMusicFolders(), QStringList{uR"({"uri":"u2","path":"/p/two","name":"Two"})"_s});
  EXPECT_EQ(run->folders.folders().size(), 1);
  EXPECT_TRUE(test::spinUntil(
      [&] { return run->source.scans == 1 && run->library.status() == LibraryStatus::ready; }));
}

TEST_F(PickedFoldersTest, RemovingWhileAccessIsDeniedDoesNotRescan) {
  test::await(run->settings.setMusicFolders({u"/p"_s}));
  run->source.granted = false;
  test::await(run->library.init());
  ASSERT_EQ(run->library.status(), LibraryStatus::permissionDenied);
  test::await(run->folders.remove(run->folders.folders()[0]));
  EXPECT_EQ(run->folders.folders().size(), 1);
  EXPECT_EQ(run->source.scans, 0);
}

TEST_F(PickedFoldersTest, SongsInCountsTheFolderAndBelow) {
  EXPECT_EQ(run->folders.songsIn(run->folders.folders()[0]), 0);
  song(u"Music/a.mp3"_s);
  song(u"Music/Rock/b.mp3"_s);
  song(u"MusicMore/c.mp3"_s);
  test::await(run->settings.setMusicFolders({at(u"Music"_s), at(u"MusicMore"_s)}));
  test::await(run->library.rescan());
  EXPECT_EQ(run->folders.songsIn(PickedFolder{u"u"_s, at(u"Music"_s), {}, false}), 2);
  EXPECT_EQ(run->folders.songsIn(PickedFolder{u"u"_s, at(u"Music/Rock"_s), {}, false}), 1);
}

struct AccessCase {
  const char* name;
  std::optional<MediaAccessState> state;  // none: the request failed
  bool granted;
};

class GrantAccess : public MusicFoldersTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(GrantAccess, RescansOnlyWhenGranted) {
  const auto answer = GetParam().state ? Expected<MediaAccessState, QString>(*GetParam().state)
                                       : Expected<MediaAccessState, QString>(Unexpected<QString>{u"no portal"_s});
  const auto run = start(std::make_unique<ScriptedAccess>(answer));
  test::await(run->settings.setMusicFolders({at({})}));
  EXPECT_EQ(test::await(run->folders.grantAccess()), GetParam().granted);
  const auto scanned = [&] { return run->source.scans > 0 && run->library.status() == LibraryStatus::ready; };
  EXPECT_EQ(test::spinUntil(scanned, GetParam().granted ? 5000 : 100), GetParam().granted);
}

INSTANTIATE_TEST_SUITE_P(Cases, GrantAccess,
                         ::testing::Values(AccessCase{"Granted", MediaAccessState::granted, true},
                                           AccessCase{"Denied", MediaAccessState::denied, false},
                                           AccessCase{"Blocked", MediaAccessState::blocked, false},
                                           AccessCase{"Failed", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
