#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "playlists_fixture.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::PlaylistsTest;

TEST_F(PlaylistsTest, ANewPlaylistTakesTheCounterAtOnceAndIsWrittenThreeSecondsLater) {
  const Playlist made = controller->create(u"   "_s);
  EXPECT_EQ(made.id, 1);
  EXPECT_EQ(made.name, u"New playlist 1"_s);
  EXPECT_EQ(prefs.getInt(u"nextPlaylistId"_s), 2);
  EXPECT_FALSE(prefs.contains(u"playlists"_s));
  controller->addTrack(1, u"a"_s);  // rides along
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{3000ms}));
  EXPECT_EQ(test::writesDuring(prefs, [&] { timers.fireNext(); }), 1);
  EXPECT_EQ(prefs.getString(u"playlists"_s), uR"([{"id":1,"name":"New playlist 1","ids":["a"]}])"_s);
  controller->addTrack(1, u"b"_s);
  EXPECT_EQ(timers.pending(), 1) << "the next change after a save starts a new timer";
}

TEST_F(PlaylistsTest, FlushWritesAtOnceBehindTheTrackMemoryAndOnlyWhenSomethingChanged) {
  int memoryFlushes = 0;
  controller->beforeSave = [&] { ++memoryFlushes; };
  controller->create(u"Walk"_s);
  controller->flush();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_TRUE(prefs.contains(u"playlists"_s)) << "read right after the flush, as the backup does";
  EXPECT_EQ(test::writesDuring(prefs, [&] { controller->flush(); }), 0);
  EXPECT_EQ(memoryFlushes, 1);
  controller->dispose();
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  controller->addTrack(1, u"a"_s);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST(PlaylistsFlush, AWriteThatFailedLeavesTheChangesToBeWrittenAgain) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(u"file"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  Preferences prefs(dir.filePath(u"file/preferences.json"_s));
  test::await(prefs.load());
  test::ManualTimers timers;
  PlaylistStore store(prefs);
  LibrarySettings settings(prefs);
  PlaylistsController controller(store, settings, &timers);
  int saves = 0;
  controller.beforeSave = [&] { ++saves; };
  controller.create(u"Walk"_s);
  controller.flush();
  ASSERT_TRUE(test::spinUntil([&] { controller.flush(); return saves == 2; })) << "the failed save is never retried";
}

TEST_F(PlaylistsTest, NamesOfNewPlaylists) {
  EXPECT_EQ(controller->create(u" Mix\u2060es "_s).name, u"Mixes"_s);
  EXPECT_EQ(controller->createWithTracks(u""_s, {u"a"_s}).name, u"Imported 2"_s);
  EXPECT_EQ(controller->createFromQueue({}).name, u"Queue mix 1"_s);
  controller->remove(3);
  EXPECT_EQ(controller->createFromQueue({}).name, u"Queue mix 2"_s);
  EXPECT_EQ(settings.savedQueueCount(), 2);
  controller->rename(1, u" Mix\u2060 "_s);
  EXPECT_EQ(controller->byId(1)->name, u"Mix\u2060"_s);
  EXPECT_EQ(controller->create(u"\u2060"_s).name, u"New playlist 5"_s);
}

TEST_F(PlaylistsTest, RestoreKeepsItsIdAndMovesTheCounterPast) {
  store.setNextId(3);
  EXPECT_EQ(controller->restore(5, u" Old "_s, {u"a"_s}).name, u" Old "_s);
  EXPECT_EQ(controller->create(u"New"_s).id, 6);
  controller->flush();
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  EXPECT_EQ(test::writesDuring(prefs, [&] { EXPECT_EQ(controller->restore(5, u"Other"_s, {}).name, u" Old "_s); }), 0);
  EXPECT_EQ(told.count(), 0);
}

struct EditCase {
  const char* name;
  std::function<void(PlaylistsController&)> edit;
  QStringList after;  // the entries of playlist 1, [a, b, a] before
  bool saved;         // listeners told and a save scheduled
};

class PlaylistEdit : public PlaylistsTest, public testing::WithParamInterface<EditCase> {};

TEST_P(PlaylistEdit, ChangesTheEntriesOrReturnsEarly) {
  controller->createWithTracks(u"P"_s, {u"a"_s, u"b"_s, u"a"_s});
  controller->setCover(1, u"/c.img"_s);
  controller->flush();
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  GetParam().edit(*controller);
  EXPECT_EQ(entries(1), GetParam().after);
  EXPECT_EQ(told.count(), GetParam().saved ? 1 : 0);
  EXPECT_EQ(timers.pending(), GetParam().saved ? 1 : 0);
}

using C = PlaylistsController;
INSTANTIATE_TEST_SUITE_P(
    Table, PlaylistEdit,
    testing::Values(
        EditCase{"AddAgain", [](C& c) { c.addTrack(1, u"a"_s); }, {u"a"_s, u"b"_s, u"a"_s, u"a"_s}, true},
        EditCase{"AddToNoPlaylist", [](C& c) { c.addTrack(9, u"x"_s); }, {u"a"_s, u"b"_s, u"a"_s}, true},
        EditCase{"AppendNothing", [](C& c) { c.appendTracks(1, {}); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"AppendDoubles", [](C& c) { c.appendTracks(1, {u"c"_s, u"c"_s}); },
                 {u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"c"_s}, true},
        EditCase{"ToggleRemovesFirst", [](C& c) { c.toggleTrack(1, u"a"_s); }, {u"b"_s, u"a"_s}, true},
        EditCase{"ToggleAppends", [](C& c) { c.toggleTrack(1, u"c"_s); }, {u"a"_s, u"b"_s, u"a"_s, u"c"_s}, true},
        EditCase{"RemoveAllOccurrences", [](C& c) { c.removeTracks(1, {u"a"_s}); }, {u"b"_s}, true},
        EditCase{"RemoveNothing", [](C& c) { c.removeTracks(1, {}); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"RemoveAt", [](C& c) { c.removeTrackAt(1, 1); }, {u"a"_s, u"a"_s}, true},
        EditCase{"RemoveAtMinusOne", [](C& c) { c.removeTrackAt(1, -1); }, {u"a"_s, u"b"_s, u"a"_s}, true},
        EditCase{"RemoveAtLength", [](C& c) { c.removeTrackAt(1, 3); }, {u"a"_s, u"b"_s, u"a"_s}, true},
        EditCase{"InsertClamped", [](C& c) { c.insertTracksAt(1, {{100, u"x"_s}, {0, u"y"_s}}); },
                 {u"y"_s, u"a"_s, u"b"_s, u"a"_s, u"x"_s}, true},
        EditCase{"InsertOne", [](C& c) { c.insertTrackAt(1, -4, u"y"_s); }, {u"y"_s, u"a"_s, u"b"_s, u"a"_s}, true},
        EditCase{"InsertNothing", [](C& c) { c.insertTracksAt(1, {}); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"RemoveDuplicates", [](C& c) { EXPECT_EQ(c.removeDuplicates(1), 1); }, {u"a"_s, u"b"_s}, true},
        EditCase{"DuplicatesOfNoPlaylist", [](C& c) { EXPECT_EQ(c.removeDuplicates(9), 0); },
                 {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"SetTracks", [](C& c) { c.setTracks(1, {u"z"_s}); }, {u"z"_s}, true},
        EditCase{"RenameBlank", [](C& c) { c.rename(1, u"  "_s); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"Rename", [](C& c) { c.rename(1, u"Q"_s); }, {u"a"_s, u"b"_s, u"a"_s}, true},
        EditCase{"SameCover", [](C& c) { c.setCover(1, u"/c.img"_s); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"CoverOfNoPlaylist", [](C& c) { c.setCover(9, u"/d.img"_s); }, {u"a"_s, u"b"_s, u"a"_s}, false},
        EditCase{"Describe", [](C& c) { c.setDescription(1, u""_s); }, {u"a"_s, u"b"_s, u"a"_s}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistsTest, DuplicatesAreDroppedAfterTheirFirstOccurrence) {
  controller->createWithTracks(u"P"_s, {u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"b"_s});
  EXPECT_EQ(controller->removeDuplicates(1), 2);
  EXPECT_EQ(entries(1), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
  controller->flush();
  EXPECT_EQ(controller->removeDuplicates(1), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(PlaylistsTest, TextsAreTrimmedAndABlankFolderRemovesIt) {
  controller->create(u"P"_s);
  controller->setDescription(1, u"  slow  "_s);
  controller->setFolder(1, u" Moods "_s);
  EXPECT_EQ(controller->byId(1)->desc, u"slow"_s);
  EXPECT_EQ(controller->byId(1)->folder, u"Moods"_s);
  controller->setFolder(1, u"  "_s);
  EXPECT_EQ(controller->byId(1)->folder, std::nullopt);
}

class PlaylistCovers : public PlaylistsTest {
 protected:
  QTemporaryDir dir;
  QString covers = dir.filePath(u"covers"_s);

  QString coverFile(const QString& where) {
    QFile file(where);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return where;
  }
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(covers));
    controller->coversFolder = covers;
  }
};

TEST_F(PlaylistCovers, ACoverFileGoesWithItsLastPlaylist) {
  const QString shared = coverFile(covers + u"/p1.img"_s);
  const QString next = coverFile(covers + u"/p2.img"_s);
  controller->create(u"A"_s);
  controller->create(u"B"_s);
  controller->setCover(1, shared);
  controller->setCover(2, shared);
  controller->remove(1);
  EXPECT_TRUE(QFile::exists(shared));
  controller->setCover(2, next);
  EXPECT_FALSE(QFile::exists(shared));
  controller->setCover(2, std::nullopt);
  EXPECT_FALSE(QFile::exists(next));
}

TEST_F(PlaylistCovers, OnlyFilesInsideTheCoversFolderAreEverDeleted) {
  const QString outside = coverFile(dir.filePath(u"song.jpg"_s));
  const QString linked = covers + u"/link.img"_s;
  ASSERT_TRUE(QFile::link(outside, linked));
  const QString climbing = covers + u"/../song.jpg"_s;
  for (const QString& path : {outside, linked, climbing}) {
    const Playlist p = controller->create(u"A"_s);
    controller->setCover(p.id, path);
    controller->remove(p.id);
  }
  EXPECT_TRUE(QFile::exists(outside));
  const QString own = coverFile(covers + u"/p9.img"_s);
  controller->coversFolder.reset();
  controller->create(u"B"_s);
  controller->setCover(controller->playlists().last().id, own);
  controller->remove(controller->playlists().last().id);
  EXPECT_TRUE(QFile::exists(own)) << "with no covers folder given nothing is deleted";
}

TEST_F(PlaylistsTest, FoldersMergeLetterCaseAndSortByIt) {
  for (const QString& folder : {u"Rock"_s, u"rock"_s, u"Ambient"_s}) {
    controller->setFolder(controller->create(folder).id, folder);
  }
  controller->create(u"Loose"_s);
  EXPECT_EQ(controller->folders(), (QStringList{u"Ambient"_s, u"Rock"_s}));
  EXPECT_EQ(controller->inFolder(u"rock"_s).size(), 1);
  EXPECT_EQ(controller->inFolder(std::nullopt).first().name, u"Loose"_s);
}

TEST_F(PlaylistsTest, CollapsingAFolderIsASettingNotAPlaylistSave) {
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  controller->toggleFolder(u"Rock"_s);
  EXPECT_TRUE(controller->isCollapsed(u"Rock"_s));
  EXPECT_EQ(settings.collapsedPlaylistFolders(), QStringList{u"Rock"_s});
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(timers.pending(), 0);
  controller->toggleFolder(u"Rock"_s);
  EXPECT_FALSE(controller->isCollapsed(u"Rock"_s));
}

TEST_F(PlaylistsTest, RenamingAndDeletingAFolderCarryItsCollapsedState) {
  for (const QString& name : {u"A"_s, u"B"_s}) controller->setFolder(controller->create(name).id, u"Rock"_s);
  controller->toggleFolder(u"Rock"_s);
  controller->toggleFolder(u"Jazz"_s);
  controller->flush();
  controller->renameFolder(u"Rock"_s, u"  "_s);
  controller->renameFolder(u"Rock"_s, u" Rock "_s);
  EXPECT_EQ(timers.pending(), 0);
  controller->renameFolder(u"Rock"_s, u" Stone "_s);
  EXPECT_EQ(controller->folders(), QStringList{u"Stone"_s});
  EXPECT_EQ(controller->collapsedFolders(), (QStringList{u"Jazz"_s, u"Stone"_s}));
  controller->deleteFolder(u"Stone"_s);
  EXPECT_EQ(controller->playlists().size(), 2);
  EXPECT_TRUE(controller->folders().isEmpty());
  EXPECT_EQ(controller->collapsedFolders(), QStringList{u"Jazz"_s});
}

TEST_F(PlaylistsTest, AtStartRecordsNoPlaylistHoldsAreDroppedUnlessPlaylistsWereSetAside) {
  store.saveMissing({{u"missing:kept"_s, test::missingSong(u"K"_s)}, {u"missing:gone"_s, test::missingSong(u"G"_s)}});
  controller->createWithTracks(u"P"_s, {u"missing:kept"_s});
  prefs.setString(u"playlists.corrupt"_s, u"x"_s);
  restart();
  EXPECT_EQ(store.loadMissing().size(), 2);
  prefs.remove(u"playlists.corrupt"_s);
  restart();
  const MissingSongMap left = store.loadMissing();
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(left[0].first, u"missing:kept"_s);
}

TEST_F(PlaylistsTest, AtStartExpiredVideoSiteDataIsStrippedAndWritten) {
  MissingSong old = test::missingSong(u"V"_s);
  old.source = ImportSource::youtube;
  old.sourceId = u"vid"_s;
  old.at = 0;
  store.saveMissing({{u"missing:v"_s, old}});
  controller->createWithTracks(u"P"_s, {u"missing:v"_s});
  restart();
  EXPECT_FALSE(store.loadMissing()[0].second.holdsYoutubeData());
  EXPECT_FALSE(controller->missingFor(u"missing:v"_s)->holdsYoutubeData());
}

}  // namespace
}  // namespace pylo
