#include "state/library/library_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_fixtures.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LibraryControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({u"/m"_s}));
    test::fillThreeSongs(source);
    controller.nowMs = [this] { return nowMs; };
  }

  void loadOnDisk() {
    source.loadScanned = true;
    source.cached = source.onDisk;
    test::await(controller.init());
  }

  static QStringList titles(const TrackList& songs) {
    QStringList out;
    for (const TrackPtr& song : songs) out.append(song->title);
    return out;
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  test::FakeLibrarySource source;
  test::ManualTimers timers;
  LibraryController controller{settings, source, true, &timers};
  qint64 nowMs = 1'000'000'000;
};

TEST_F(LibraryControllerTest, TheScansStepsReachTheListeners) {
  QList<LibraryStatus> seen;
  QObject::connect(&controller, &LibraryController::changed, [&] { seen.append(controller.status()); });
  test::await(controller.init());
  EXPECT_EQ(seen, (QList<LibraryStatus>{LibraryStatus::scanning, LibraryStatus::ready, LibraryStatus::scanning,
                                        LibraryStatus::ready}));
  EXPECT_EQ(controller.byId().size(), controller.tracks().size());
}

TEST_F(LibraryControllerTest, ScanStatusLabel) {
  loadOnDisk();
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned just now"_s);
  nowMs += 59 * 60'000;
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned 59m ago"_s);
  nowMs += 66 * 60'000;
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned 2h ago"_s);
  test::await(prefs.remove(u"lastScanAt"_s));
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs"_s);
  EXPECT_FALSE(controller.hasScanCount());
  EXPECT_EQ(controller.songsFound(), 3);
}

TEST_F(LibraryControllerTest, EveryPartsChangeReachesTheListeners) {
  loadOnDisk();
  QSignalSpy changes(&controller, &LibraryController::changed);
  controller.forget({controller.tracks().first()});
  controller.setSortKey(SortKey::artist);
  controller.setAlbumSort(AlbumSortKey::year);
  controller.setSearchLyrics(true);
  controller.rememberSearch(u"amy"_s);
  EXPECT_EQ(changes.count(), 5);
}

TEST_F(LibraryControllerTest, ATagChangeRaisesTheRevisionAndRefiltersTheHeldList) {
  loadOnDisk();
  QSet<QString> tagged;
  controller.tagsOf = [&](const QString& id) { return tagged.contains(id) ? QStringList{u"T"_s} : QStringList(); };
  controller.libraryView().tag.set(u"T"_s, FilterMode::keep);
  EXPECT_TRUE(controller.sortedSongs().isEmpty());
  tagged.insert(controller.tracks().last()->id);
  const qint64 before = controller.revision();
  controller.noteTagsChanged();
  EXPECT_EQ(controller.revision(), before + 1);
  EXPECT_EQ(titles(controller.sortedSongs()), QStringList{u"c"_s});
}

TEST_F(LibraryControllerTest, TheHooksOnTheControllerReachItsParts) {
  loadOnDisk();
  controller.starsFor = [](const QString& id) -> std::optional<int> {
    if (id.endsWith(u"b.mp3"_s)) return 8;
    return std::nullopt;
  };
  controller.noteFor = [](const QString& id) { return id.endsWith(u"a.mp3"_s) ? u"first dance"_s : QString(); };
  controller.playable = [](const QString& id) { return !id.endsWith(u"b.mp3"_s); };
  controller.setSortKey(SortKey::rating);
  EXPECT_EQ(controller.sortedSongs().first()->title, u"B"_s);
  ASSERT_EQ(controller.searchSongs(u"dance"_s).size(), 1);
  EXPECT_EQ(controller.searchSongs(u"dance"_s)[0]->title, u"A"_s);
  const TrackPtr next = controller.autoplayCandidate({});
  ASSERT_TRUE(next);
  EXPECT_NE(next->title, u"B"_s);
  controller.lyricIds = [&](const QString&) { return QSet<QString>{controller.tracks().last()->id}; };
  controller.setSearchLyrics(true);
  ASSERT_EQ(controller.searchSongsBest(u"zzzz"_s).size(), 1);
  EXPECT_EQ(controller.searchSongsBest(u"zzzz"_s)[0]->title, u"c"_s);
}

TEST_F(LibraryControllerTest, SortedSearchUsesTheSearchViewUnlessGivenAnother) {
  loadOnDisk();
  controller.searchView().setSortDesc(true);
  const auto sorted = [](const SongPositions& songs) {
    QStringList out;
    for (const TrackPtr& song : songs) out.append(song->title);
    return out;
  };
  EXPECT_EQ(sorted(controller.searchSongsSorted(u"a"_s)), (QStringList{u"c"_s, u"B"_s, u"A"_s}));
  EXPECT_EQ(sorted(controller.searchSongsSorted(u"a"_s, &controller.pickerView())),
            (QStringList{u"A"_s, u"B"_s, u"c"_s}));
}

TEST_F(LibraryControllerTest, GroupsFollowFolderAsAlbum) {
  loadOnDisk();
  // "Alpha" of Zed and "Alpha" of Amy are two albums.
  EXPECT_EQ(controller.albums().size(), 3);
  const qint64 before = controller.revision();
  controller.setFolderAsAlbum(true);
  EXPECT_GT(controller.revision(), before);
  ASSERT_EQ(controller.albums().size(), 3);
  EXPECT_EQ(controller.albums()[1].name, u"x"_s);
  EXPECT_EQ(controller.searchAlbums(u"x"_s).size(), 1);
}

}  // namespace
}  // namespace pylo
