#include "state/library/library_scan.h"

#include <gtest/gtest.h>

#include "state/library/library_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::fileSong;

class LibraryScanTest : public ::testing::Test, public test::ScanBench {};

TEST_F(LibraryScanTest, FirstStartFromCacheRescansAtOnce) {
  QList<LibraryStatus> seen;
  notify = [&] { seen.append(scan.status()); };
  test::await(scan.init());
  EXPECT_EQ(seen, (QList<LibraryStatus>{LibraryStatus::scanning, LibraryStatus::ready, LibraryStatus::scanning,
                                        LibraryStatus::ready}));
  EXPECT_EQ(source.rescans.size(), 1);
  EXPECT_EQ(scan.tracks().size(), 3);
  EXPECT_EQ(settings.lastScanAt(), nowMs);
}

TEST_F(LibraryScanTest, FirstStartThatScannedDoesNotScanAgain) {
  loadOnDisk();
  EXPECT_TRUE(source.rescans.isEmpty());
  EXPECT_EQ(settings.lastScanAt(), nowMs);
  EXPECT_EQ(scan.status(), LibraryStatus::ready);
}

TEST_F(LibraryScanTest, NoFoldersEndsWithoutAskingAndLaterEmptiesTheSongs) {
  test::await(settings.setMusicFolders({}));
  test::await(scan.init());
  EXPECT_EQ(scan.status(), LibraryStatus::noFolders);
  EXPECT_EQ(source.loads, 0);
  test::await(settings.setMusicFolders({u"/m"_s}));
  test::await(scan.rescan());
  EXPECT_EQ(scan.tracks().size(), 3);
  test::await(settings.setMusicFolders({}));
  test::await(scan.rescan());
  EXPECT_EQ(scan.status(), LibraryStatus::noFolders);
  EXPECT_TRUE(scan.tracks().isEmpty());
  EXPECT_TRUE(scan.byId().isEmpty());
}

TEST_F(LibraryScanTest, AccessRefusedStopsAtPermissionDenied) {
  source.granted = false;
  test::await(scan.init());
  EXPECT_EQ(scan.status(), LibraryStatus::permissionDenied);
  test::await(scan.rescan());
  EXPECT_TRUE(source.rescans.isEmpty());
}

TEST_F(LibraryScanTest, RescansDuringAPassShareOneMorePass) {
  source.loadScanned = true;
  test::await(scan.init());
  source.holdScans = true;
  auto first = scan.rescan({u"a"_s});
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 1; }));
  auto second = scan.rescan({u"b"_s});
  auto third = scan.rescan({u"c"_s});
  source.releaseScan();
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 2; }));
  source.releaseScan();
  test::await(std::move(second));
  test::await(std::move(third));
  test::await(std::move(first));
  EXPECT_EQ(source.rescans.size(), 2);
  EXPECT_EQ(source.rescans[1], (QSet<QString>{u"b"_s, u"c"_s}));
}

TEST_F(LibraryScanTest, AFailedScanKeepsTheSongsAndTheScanTime) {
  loadOnDisk();
  nowMs += 5000;
  source.fail = true;
  test::await(scan.rescan());
  EXPECT_EQ(scan.status(), LibraryStatus::ready);
  EXPECT_EQ(scan.tracks().size(), 3);
  EXPECT_EQ(settings.lastScanAt(), nowMs - 5000);
}

struct ResumeCase {
  const char* name;
  std::optional<qint64> scannedAgoMs;
  bool rescans;
};

class ResumeRescan : public LibraryScanTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeRescan, RescansOnlyAfterAMinute) {
  source.loadScanned = true;
  test::await(scan.init());
  if (GetParam().scannedAgoMs)
    test::await(prefs.setInt(u"lastScanAt"_s, nowMs - *GetParam().scannedAgoMs));
  else
    test::await(prefs.remove(u"lastScanAt"_s));
  test::await(scan.maybeRescanOnResume());
  EXPECT_EQ(source.rescans.size(), GetParam().rescans ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeRescan,
                         ::testing::Values(ResumeCase{"recent", 30'000, false}, ResumeCase{"old", 61'000, true},
                                           ResumeCase{"never", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryScanTest, ResumeAsksTheWatchWhenOneIsInstalled) {
  loadOnDisk();
  bool changedFiles = false;
  int asked = 0;
  hooks.changedSinceLastScan = [&]() -> QCoro::Task<bool> {
    ++asked;
    co_return changedFiles;
  };
  test::await(scan.maybeRescanOnResume());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(source.rescans.isEmpty());
  changedFiles = true;
  test::await(scan.maybeRescanOnResume());
  EXPECT_EQ(source.rescans.size(), 1);
}

TEST_F(LibraryScanTest, ExcludedFolderHidesOnlyItsOwnSongs) {
  test::await(settings.setExcludedFolders({u"/m/x"_s}));
  source.onDisk.append(fileSong(u"/m/x/deeper/d.mp3"_s, u"D"_s));
  test::await(scan.init());
  QStringList titles;
  for (const TrackPtr& track : scan.tracks()) titles.append(track->title);
  EXPECT_EQ(titles, (QStringList{u"A"_s, u"D"_s}));
  EXPECT_EQ(scan.byId().size(), 2);
  EXPECT_EQ(scan.folderCounts().at(u"/m/x"_s), 2);
  test::await(settings.setExcludedFolders({}));
  scan.refreshFolderFilter();
  EXPECT_EQ(scan.tracks().size(), 4);
}

TEST_F(LibraryScanTest, FolderCountsKeepTheOrderOfFirstAppearance) {
  source.onDisk = {fileSong(u"/m/z/1.mp3"_s, u"1"_s), fileSong(u"/m/a/2.mp3"_s, u"2"_s),
                   fileSong(u"/m/z/3.mp3"_s, u"3"_s), fileSong(u"/m/k/4.mp3"_s, u"4"_s)};
  test::await(scan.init());
  const OrderedMap<int> counts = scan.folderCounts();
  EXPECT_EQ(counts.keys(), (QStringList{u"/m/z"_s, u"/m/a"_s, u"/m/k"_s}));
  EXPECT_EQ(counts.at(u"/m/z"_s), 2);
  EXPECT_EQ(counts.at(u"/m/a"_s), 1);
}

TEST_F(LibraryScanTest, ScanCountIsThrottled) {
  loadOnDisk();
  source.holdScans = true;
  auto running = scan.rescan();
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 1; }));
  EXPECT_FALSE(scan.scanStatus().hasScanCount());
  EXPECT_EQ(scanStatusLabel(scan.scanStatus()), u"Scanning…"_s);
  EXPECT_EQ(scan.scanStatus().songsFound(), 3);
  const int before = notified;
  source.onFound({u"/m/a.mp3"_s});
  source.onFound({u"/m/b.mp3"_s});
  source.onProgress(2, 10);
  EXPECT_EQ(notified - before, 1);
  EXPECT_EQ(scan.scanStatus().songsFound(), 2);
  EXPECT_EQ(scan.progressDone(), 2);
  EXPECT_EQ(scan.progressTotal(), 10);
  EXPECT_TRUE(timers.fireNext());
  EXPECT_EQ(notified - before, 2);
  EXPECT_TRUE(timers.fireNext());
  EXPECT_EQ(notified - before, 2);
  EXPECT_EQ(scanStatusLabel(scan.scanStatus()), u"Scanning… 2 songs found so far"_s);
  source.releaseScan();
  test::await(std::move(running));
  EXPECT_FALSE(scan.scanStatus().hasScanCount());
  EXPECT_EQ(scan.progressTotal(), 0);
}

TEST_F(LibraryScanTest, FoundSongsInHiddenFoldersAreNotCounted) {
  loadOnDisk();
  test::await(settings.setExcludedFolders({u"/m/x"_s}));
  source.holdScans = true;
  auto running = scan.rescan();
  ASSERT_TRUE(test::spinUntil([&] { return source.rescans.size() == 1; }));
  source.onFound({u"/m/a.mp3"_s, u"/m/x/b.mp3"_s, u"/m/x/c.mp3"_s});
  EXPECT_EQ(scan.scanStatus().songsFound(), 1);
  source.releaseScan();
  test::await(std::move(running));
}

TEST_F(LibraryScanTest, ForgetHandsRefsToTheSource) {
  loadOnDisk();
  const int before = notified;
  scan.forget({});
  EXPECT_EQ(notified, before);
  scan.forget({scan.tracks().first()});
  EXPECT_EQ(source.forgotten, QStringList{u"/m/a.mp3"_s});
  EXPECT_EQ(scan.tracks().size(), 2);
  EXPECT_FALSE(scan.byId().contains(u"local|/m/a.mp3"_s));
  EXPECT_EQ(notified, before + 1);
}

TEST_F(LibraryScanTest, EveryRaiseOfTheRevisionIsPassedOn) {
  loadOnDisk();
  EXPECT_EQ(revised, scan.revision());
  const qint64 before = scan.revision();
  scan.refilter();
  scan.setFolderAsAlbum(true);
  scan.setFolderAsAlbum(true);
  scan.bumpRevision();
  EXPECT_EQ(scan.revision(), before + 3);
  EXPECT_EQ(revised, scan.revision());
  EXPECT_TRUE(settings.folderAsAlbum());
  scan.noteExternalChange();
  EXPECT_EQ(scan.externalChanges(), 1);
  EXPECT_EQ(scan.revision(), before + 3);
}

}  // namespace
}  // namespace pylo
