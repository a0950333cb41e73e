#include "state/library/library_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/recent_search_store.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr fileSong(const QString& path, const QString& title, const QString& artist = {}, const QString& album = {}) {
  Track track;
  track.id = u"local|"_s + path;
  track.sourceId = u"local"_s;
  track.ref = path;
  track.title = title;
  track.artist = artist;
  track.album = album;
  return makeTrack(std::move(track));
}

// A library source whose scans finish when the test says so.
class FakeSource : public LibrarySource {
 public:
  QString id() const override { return u"local"_s; }
  TrackActions supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl()); }

  QCoro::Task<LibraryLoad> loadTracks() override {
    ++loads;
    co_return LibraryLoad(cached);
  }
  QCoro::Task<LibraryLoad> rescan(QSet<QString> forceRefs) override {
    rescans.append(forceRefs);
    if (holdScans) {
      const Completion<LibraryLoad> gate = scanGate;
      co_return co_await gate;
    }
    co_return fail ? LibraryLoad(Unexpected<LibraryError>{LibraryError{LibraryFailure::discovery, u"no such folder"_s}}) : LibraryLoad(onDisk);
  }
  QCoro::Task<bool> requestAccess() override { co_return granted; }
  void forget(const QStringList& refs) override { forgotten += refs; }
  bool lastLoadScanned() const override { return loadScanned; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  void releaseScan() {
    Completion<LibraryLoad> gate = std::exchange(scanGate, {});
    gate.complete(LibraryLoad(onDisk));
  }

  TrackList cached, onDisk;
  bool loadScanned = false;
  bool granted = true;
  bool fail = false;
  bool holdScans = false;
  int loads = 0;
  QList<QSet<QString>> rescans;
  QStringList forgotten;
  Completion<LibraryLoad> scanGate;
};

class LibraryControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({u"/m"_s}));
    source.cached = {fileSong(u"/m/a.mp3"_s, u"Cached"_s)};
    source.onDisk = {fileSong(u"/m/a.mp3"_s, u"A"_s, u"Zed"_s, u"Alpha"_s),
                     fileSong(u"/m/x/b.mp3"_s, u"B"_s, u"amy"_s), fileSong(u"/m/x/c.mp3"_s, u"c"_s, u"Amy"_s, u"Alpha"_s)};
    controller.nowMs = [this] { return nowMs; };
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  FakeSource source;
  test::ManualTimers timers;
  LibraryController controller{settings, source, true, &timers};
  qint64 nowMs = 1'000'000'000;
};

TEST_F(LibraryControllerTest, FirstStartFromCacheRescansAtOnce) {
  QList<LibraryStatus> seen;
  QObject::connect(&controller, &LibraryController::changed, [&] { seen.append(controller.status()); });
  test::await(controller.init());
  EXPECT_EQ(seen, (QList<LibraryStatus>{LibraryStatus::scanning, LibraryStatus::ready, LibraryStatus::scanning,
                                        LibraryStatus::ready}));
  EXPECT_EQ(source.rescans.size(), 1);
  EXPECT_EQ(controller.tracks().size(), 3);
  EXPECT_EQ(settings.lastScanAt(), nowMs);
}

TEST_F(LibraryControllerTest, FirstStartThatScannedDoesNotScanAgain) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  EXPECT_TRUE(source.rescans.isEmpty());
  EXPECT_EQ(settings.lastScanAt(), nowMs);
  EXPECT_EQ(controller.status(), LibraryStatus::ready);
}

TEST_F(LibraryControllerTest, NoFoldersEndsWithoutAskingAndLaterEmptiesTheSongs) {
  test::await(settings.setMusicFolders({}));
  test::await(controller.init());
  EXPECT_EQ(controller.status(), LibraryStatus::noFolders);
  EXPECT_EQ(source.loads, 0);
  test::await(settings.setMusicFolders({u"/m"_s}));
  test::await(controller.rescan());
  EXPECT_EQ(controller.tracks().size(), 3);
  test::await(settings.setMusicFolders({}));
  test::await(controller.rescan());
  EXPECT_EQ(controller.status(), LibraryStatus::noFolders);
  EXPECT_TRUE(controller.tracks().isEmpty());
}

TEST_F(LibraryControllerTest, AccessRefusedStopsAtPermissionDenied) {
  source.granted = false;
  test::await(controller.init());
  EXPECT_EQ(controller.status(), LibraryStatus::permissionDenied);
  test::await(controller.rescan());
  EXPECT_TRUE(source.rescans.isEmpty());
}

TEST_F(LibraryControllerTest, RescansDuringAPassShareOneMorePass) {
  source.loadScanned = true;
  test::await(controller.init());
  source.holdScans = true;
  auto first = controller.rescan({u"a"_s});
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 1; }));
  auto second = controller.rescan({u"b"_s});
  auto third = controller.rescan({u"c"_s});
  source.releaseScan();
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 2; }));
  source.releaseScan();
  test::await(std::move(second));
  test::await(std::move(third));
  test::await(std::move(first));
  EXPECT_EQ(source.rescans.size(), 2);
  EXPECT_EQ(source.rescans[1], (QSet<QString>{u"b"_s, u"c"_s}));
}

TEST_F(LibraryControllerTest, AFailedScanKeepsTheSongsAndTheScanTime) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  nowMs += 5000;
  source.fail = true;
  test::await(controller.rescan());
  EXPECT_EQ(controller.status(), LibraryStatus::ready);
  EXPECT_EQ(controller.tracks().size(), 3);
  EXPECT_EQ(settings.lastScanAt(), nowMs - 5000);
}

struct ResumeCase {
  const char* name;
  std::optional<qint64> scannedAgoMs;
  bool rescans;
};

class ResumeRescan : public LibraryControllerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeRescan, RescansOnlyAfterAMinute) {
  source.loadScanned = true;
  test::await(controller.init());
  if (GetParam().scannedAgoMs)
    test::await(prefs.setInt(u"lastScanAt"_s, nowMs - *GetParam().scannedAgoMs));
  else
    test::await(prefs.remove(u"lastScanAt"_s));
  test::await(controller.maybeRescanOnResume());
  EXPECT_EQ(source.rescans.size(), GetParam().rescans ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeRescan,
                         ::testing::Values(ResumeCase{"recent", 30'000, false}, ResumeCase{"old", 61'000, true},
                                           ResumeCase{"never", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryControllerTest, ExcludedFolderHidesOnlyItsOwnSongs) {
  test::await(settings.setExcludedFolders({u"/m/x"_s}));
  source.onDisk.append(fileSong(u"/m/x/deeper/d.mp3"_s, u"D"_s));
  test::await(controller.init());
  QStringList titles;
  for (const TrackPtr& track : controller.tracks()) titles.append(track->title);
  EXPECT_EQ(titles, (QStringList{u"A"_s, u"D"_s}));
  EXPECT_EQ(controller.folderCounts().at(u"/m/x"_s), 2);
  test::await(settings.setExcludedFolders({}));
  controller.refreshFolderFilter();
  EXPECT_EQ(controller.tracks().size(), 4);
}

TEST_F(LibraryControllerTest, FolderCountsKeepTheOrderOfFirstAppearance) {
  source.onDisk = {fileSong(u"/m/z/1.mp3"_s, u"1"_s), fileSong(u"/m/a/2.mp3"_s, u"2"_s),
                   fileSong(u"/m/z/3.mp3"_s, u"3"_s), fileSong(u"/m/k/4.mp3"_s, u"4"_s)};
  test::await(controller.init());
  const OrderedMap<int> counts = controller.folderCounts();
  EXPECT_EQ(counts.keys(), (QStringList{u"/m/z"_s, u"/m/a"_s, u"/m/k"_s}));
  EXPECT_EQ(counts.at(u"/m/z"_s), 2);
  EXPECT_EQ(counts.at(u"/m/a"_s), 1);
}

TEST_F(LibraryControllerTest, ScanStatusLabel) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned just now"_s);
  nowMs += 59 * 60'000;
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned 59m ago"_s);
  nowMs += 66 * 60'000;
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs \u00B7 scanned 2h ago"_s);
  test::await(prefs.remove(u"lastScanAt"_s));
  EXPECT_EQ(controller.scanStatusLabel(), u"3 songs"_s);
}

TEST_F(LibraryControllerTest, ScanCountIsThrottled) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  source.holdScans = true;
  auto scan = controller.rescan();
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 1; }));
  EXPECT_FALSE(controller.hasScanCount());
  EXPECT_EQ(controller.scanStatusLabel(), u"Scanning…"_s);
  EXPECT_EQ(controller.songsFound(), 3);
  QSignalSpy changes(&controller, &LibraryController::changed);
  source.onFound({u"/m/a.mp3"_s});
  source.onFound({u"/m/b.mp3"_s});
  source.onProgress(2, 10);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(controller.songsFound(), 2);
  EXPECT_TRUE(timers.fireNext());
  EXPECT_EQ(changes.count(), 2);
  EXPECT_TRUE(timers.fireNext());
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(controller.scanStatusLabel(), u"Scanning… 2 songs found so far"_s);
  source.releaseScan();
  test::await(std::move(scan));
  EXPECT_FALSE(controller.hasScanCount());
}

TEST_F(LibraryControllerTest, ForgetHandsRefsToTheSource) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  QSignalSpy changes(&controller, &LibraryController::changed);
  controller.forget({});
  EXPECT_EQ(changes.count(), 0);
  controller.forget({controller.tracks().first()});
  EXPECT_EQ(source.forgotten, QStringList{u"/m/a.mp3"_s});
  EXPECT_EQ(controller.tracks().size(), 2);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(LibraryControllerTest, TheLibraryViewStartsFromTheSavedSortAndSavesOnlyItsOwnChanges) {
  test::await(settings.setSortKey(u"year"_s));
  test::await(settings.setSortDesc(true));
  LibraryController reopened{settings, source, true, &timers};
  EXPECT_EQ(reopened.sortKey(), SortKey::year);
  EXPECT_TRUE(reopened.sortDesc());
  reopened.setSortDesc(false, &reopened.libraryView());
  EXPECT_FALSE(settings.sortDesc());
  reopened.setSortKey(SortKey::artist, &reopened.searchView());
  reopened.setSortDesc(true, &reopened.searchView());
  EXPECT_EQ(settings.sortKey(), u"year"_s);
  EXPECT_FALSE(settings.sortDesc());
  EXPECT_EQ(reopened.searchView().sortKey(), SortKey::artist);
}

TEST_F(LibraryControllerTest, SortedSongsAreHeldUntilAnInputChanges) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  const TrackList& first = controller.sortedSongs();
  EXPECT_EQ(&first, &controller.sortedSongs());
  controller.setSortKey(SortKey::artist);
  EXPECT_EQ(settings.sortKey(), u"artist"_s);
  const TrackList sorted = controller.sortedSongs();
  ASSERT_EQ(sorted.size(), 3);
  EXPECT_EQ(sorted[0]->title, u"B"_s);
  EXPECT_TRUE(controller.groupedSort());
  const auto groups = controller.songGroups();
  ASSERT_EQ(groups.size(), 3);
  EXPECT_EQ(groups[0].header, u"amy"_s);
}

TEST_F(LibraryControllerTest, FiltersCycleAndSave) {
  FilterMap& artists = controller.libraryView().artist;
  controller.cycleFilter(artists, u"X"_s);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::keep);
  controller.cycleFilter(artists, u"X"_s);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::hide);
  controller.saveCurrentFilter(u"  Mine "_s);
  controller.cycleFilter(artists, u"X"_s);
  EXPECT_TRUE(artists.isEmpty());
  controller.saveCurrentFilter(u"Empty"_s);
  controller.saveCurrentFilter(u"   "_s);
  ASSERT_EQ(controller.savedFilters().size(), 1);
  EXPECT_EQ(controller.savedFilters()[0].name, u"Mine"_s);
  controller.applySavedFilter(controller.savedFilters()[0]);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::hide);
  controller.libraryView().tag.set(u"T"_s, FilterMode::keep);
  QSignalSpy changes(&controller, &LibraryController::changed);
  controller.clearTagFilter(u"T"_s);
  controller.clearTagFilter(u"T"_s);
  EXPECT_EQ(changes.count(), 1);
  controller.deleteSavedFilter(u"Mine"_s);
  EXPECT_TRUE(controller.savedFilters().isEmpty());
}

TEST_F(LibraryControllerTest, GroupsAndFolderAsAlbum) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  EXPECT_EQ(controller.albums().size(), 2);
  const qint64 before = controller.revision();
  controller.setFolderAsAlbum(true);
  EXPECT_GT(controller.revision(), before);
  const auto albums = controller.albums();
  ASSERT_EQ(albums.size(), 2);
  EXPECT_EQ(albums[1].name, u"x"_s);
  controller.setAlbumSort(AlbumSortKey::songs, true);
  EXPECT_EQ(controller.albumSortKey(), AlbumSortKey::songs);
  controller.setAlbumSort(AlbumSortKey::name);
  EXPECT_TRUE(controller.albumSortDesc());
  EXPECT_TRUE(controller.artistByName(u"Amy"_s));
  EXPECT_FALSE(controller.artistByName(u"AMY"_s));
}

TEST_F(LibraryControllerTest, SearchCachesFollowTheirKeys) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  QString note;
  controller.noteFor = [&](const QString& id) { return id.endsWith(u"b.mp3"_s) ? note : QString(); };
  EXPECT_TRUE(controller.searchSongsBest(u"wedding"_s).isEmpty());
  note = u"wedding song"_s;
  EXPECT_TRUE(controller.searchSongsBest(u"wedding"_s).isEmpty());
  controller.noteExternalChange();
  EXPECT_EQ(controller.searchSongsBest(u"wedding"_s).size(), 1);

  const auto& albums = controller.searchAlbums(u"alpha"_s);
  EXPECT_EQ(albums.size(), 1);
  controller.noteExternalChange();
  EXPECT_EQ(&albums, &controller.searchAlbums(u"alpha"_s));
  EXPECT_TRUE(controller.searchAlbums(u"   "_s).isEmpty());
  EXPECT_EQ(controller.searchArtists(u"amy"_s).size(), 2);
  EXPECT_EQ(controller.searchSongsSorted(u"amy"_s).size(), 2);

  controller.lyricIds = [&](const QString&) { return QSet<QString>{controller.tracks().first()->id}; };
  controller.setSearchLyrics(true);
  const SongPositions& best = controller.searchSongsBest(u"zzzz"_s);
  ASSERT_EQ(best.size(), 1);
}

TEST_F(LibraryControllerTest, SortedSearchFollowsTheViewsOrderAndFilters) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  const auto titles = [](const SongPositions& songs) {
    QStringList out;
    for (const TrackPtr& song : songs) out.append(song->title);
    return out;
  };
  // "a" is in every song's texts: A (Zed, Alpha), B (amy), c (Amy, Alpha).
  EXPECT_EQ(titles(controller.searchSongsSorted(u"a"_s)), (QStringList{u"A"_s, u"B"_s, u"c"_s}));
  controller.searchView().setSortDesc(true);
  EXPECT_EQ(titles(controller.searchSongsSorted(u"a"_s)), (QStringList{u"c"_s, u"B"_s, u"A"_s}));
  controller.searchView().artist.set(u"Zed"_s, FilterMode::hide);
  EXPECT_EQ(titles(controller.searchSongsSorted(u"a"_s)), (QStringList{u"c"_s, u"B"_s}));
  // Another view given for one call orders by its own choices.
  SongView picker;
  picker.setSortKey(SortKey::artist);
  EXPECT_EQ(titles(controller.searchSongsSorted(u"alpha"_s, &picker)), (QStringList{u"c"_s, u"A"_s}));
  EXPECT_EQ(titles(controller.searchSongsBest(u"a"_s)), (QStringList{u"A"_s, u"B"_s, u"c"_s}));
}

TEST_F(LibraryControllerTest, RecentSearchesPersistThroughTheStore) {
  RecentSearchStore store(prefs);
  controller.loadRecentSearches(&store);
  controller.rememberSearch(u"ab"_s);
  controller.rememberSearch(u"AB"_s);
  controller.rememberSearch(u"x"_s);
  EXPECT_EQ(controller.recentSearches(), QStringList{u"AB"_s});
  EXPECT_EQ(store.load(), QStringList{u"AB"_s});
  controller.clearRecentSearches();
  EXPECT_TRUE(store.load().isEmpty());
}

TEST_F(LibraryControllerTest, AutoplayAndRecentlyAdded) {
  source.loadScanned = true;
  source.cached = source.onDisk;
  test::await(controller.init());
  controller.playable = [](const QString&) { return false; };
  const TrackPtr candidate = controller.autoplayCandidate({});
  ASSERT_TRUE(candidate);
  EXPECT_EQ(candidate->title, u"A"_s);
  QSet<QString> all;
  for (const TrackPtr& track : controller.tracks()) all.insert(track->id);
  EXPECT_FALSE(controller.autoplayCandidate(all));
  EXPECT_EQ(controller.recentlyAdded(1).size(), 1);
}

}  // namespace
}  // namespace pylo
