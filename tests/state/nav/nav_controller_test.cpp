#include <QSignalSpy>
#include <gtest/gtest.h>

#include "state/nav/nav_controller.h"

namespace pylo {
namespace {

std::vector<AppScreen> screensOf(const NavController::Stack& stack) {
  std::vector<AppScreen> screens;
  for (const NavEntryPtr& entry : stack) screens.push_back(entry->screen());
  return screens;
}

std::vector<AppScreen> screensOf(const NavController& nav) { return screensOf(nav.history()); }

using S = AppScreen;

TEST(NavController, StartsOnTheHomeRootWithTheBarAndWithoutTheMiniPlayer) {
  NavController nav;
  EXPECT_EQ(nav.tab(), NavTab::home);
  EXPECT_EQ(nav.screen(), S::home);
  EXPECT_FALSE(nav.canPop());
  EXPECT_TRUE(nav.navVisible());
  EXPECT_FALSE(nav.miniVisible());
  EXPECT_FALSE(nav.stackOf(NavTab::library));
  EXPECT_EQ(nav.libraryTab(), LibraryTab::songs);
}

TEST(NavController, AnAlbumPageCarriesItsAlbumArtistWhenGiven) {
  NavController nav;
  nav.openAlbum(QStringLiteral("Greatest Hits"), QStringLiteral("Queen"));
  EXPECT_EQ(nav.current()->args().album, QStringLiteral("Greatest Hits"));
  EXPECT_EQ(nav.current()->args().albumArtist, QStringLiteral("Queen"));
  EXPECT_EQ(nav.currentEntry()->property("albumArtist").toString(), QStringLiteral("Queen"));
  nav.openAlbum(QStringLiteral("Blue"));
  EXPECT_FALSE(nav.current()->args().albumArtist.has_value());
}

TEST(NavController, PushAndPopKeepTheRoot) {
  NavController nav;
  QSignalSpy changed(&nav, &NavController::changed);
  QSignalSpy canPop(&nav, &NavController::canPopChanged);
  nav.openAlbum(QStringLiteral("Blue"));
  nav.openAlbum(QStringLiteral("Blue"));
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::album, S::album})) << "the same album twice is two pages";
  EXPECT_NE(nav.history()[1], nav.history()[2]);
  EXPECT_EQ(nav.current()->args().album, QStringLiteral("Blue"));
  EXPECT_EQ(canPop.count(), 1) << "told only when the value moved";
  nav.pop();
  nav.pop();
  nav.pop();
  EXPECT_EQ(screensOf(nav), (std::vector{S::home}));
  EXPECT_EQ(changed.count(), 4) << "a pop at the root tells nobody";
}

TEST(NavController, PagesReadTheirArgumentsFromTheirEntry) {
  NavController nav;
  nav.openPodcastShow(QStringLiteral("https://feeds.example/a"));
  EXPECT_EQ(nav.currentEntry()->property("feed").toString(), QStringLiteral("https://feeds.example/a"));
  EXPECT_FALSE(nav.currentEntry()->property("album").isValid()) << "none for another screen";
  nav.openHistory();
  EXPECT_FALSE(nav.currentEntry()->property("day").isValid());
  nav.openPicker(3);
  EXPECT_EQ(nav.currentEntry()->property("pickerPlaylistId").toLongLong(), 3);
  EXPECT_EQ(nav.currentEntry()->property("screen").toString(), QStringLiteral("picker"));
}

TEST(NavController, ARecapNamesItsMonthOrNone) {
  NavController nav;
  nav.openRecap(QStringLiteral("2025-12-01"));
  EXPECT_EQ(nav.screen(), S::recap);
  EXPECT_EQ(nav.current()->args().month, QDate(2025, 12, 1));
  EXPECT_EQ(nav.currentEntry()->property("month").toString(), QStringLiteral("2025-12-01"));
  nav.openRecap();
  EXPECT_FALSE(nav.current()->args().month);
  EXPECT_FALSE(nav.currentEntry()->property("month").isValid());
  nav.pop();
  nav.pop();
  EXPECT_EQ(screensOf(nav), (std::vector{S::home})) << "closing a recap returns where it was opened";
}

TEST(NavController, KaraokeAndTheLyricsEditorArePagesOfTheirSong) {
  NavController nav;
  nav.openNow();
  nav.openKaraoke(QStringLiteral("local|a.mp3"));
  EXPECT_EQ(nav.screen(), S::karaoke);
  EXPECT_EQ(nav.currentEntry()->property("trackId").toString(), QStringLiteral("local|a.mp3"));
  nav.openLyricsEditor(QStringLiteral("local|a.mp3"), true);
  EXPECT_EQ(nav.currentEntry()->property("screen").toString(), QStringLiteral("lyricsEditor"));
  EXPECT_TRUE(nav.currentEntry()->property("startInSync").toBool());
  nav.pop();
  EXPECT_EQ(nav.screen(), S::karaoke) << "closing the editor returns to karaoke";
  nav.pop();
  EXPECT_EQ(nav.screen(), S::now);
}

TEST(NavController, EntriesTakeIncreasingIdsAndNameThemselves) {
  NavController nav;
  nav.openArtist(QStringLiteral("Nina"));
  const NavEntryPtr artist = nav.current();
  nav.openQueue();
  EXPECT_GT(nav.current()->id(), artist->id());
  EXPECT_EQ(artist->toString(), QStringLiteral("NavEntry#%1(artist)").arg(artist->id()));
}

TEST(NavController, BackOnTheHomeRootLeavesAndOnAnotherRootGoesHome) {
  NavController nav;
  QSignalSpy changed(&nav, &NavController::changed);
  EXPECT_FALSE(nav.handleSystemBack(true));
  EXPECT_EQ(changed.count(), 0);
  nav.chooseTab(NavTab::library);
  EXPECT_TRUE(nav.handleSystemBack(true));
  EXPECT_EQ(nav.tab(), NavTab::home);
}

TEST(NavController, BackFromTheQueueClosesTheEmptyQueuesPlayerToo) {
  for (const bool queueHasEntries : {false, true}) {
    NavController nav;
    nav.openAlbum(QStringLiteral("A"));
    nav.openNow();
    nav.openQueue();
    EXPECT_TRUE(nav.handleSystemBack(queueHasEntries));
    EXPECT_EQ(screensOf(nav), queueHasEntries ? (std::vector{S::home, S::album, S::now})
                                              : (std::vector{S::home, S::album}));
  }
}

TEST(NavController, BackStepsAreAskedNewestFirstBeforeThePop) {
  NavController nav;
  nav.openAlbum(QStringLiteral("A"));
  std::vector<int> asked;
  const int older = nav.addBackStep([&asked] { asked.push_back(1); return true; });
  const int newer = nav.addBackStep([&asked] { asked.push_back(2); return false; });
  EXPECT_TRUE(nav.handleSystemBack(true));
  EXPECT_EQ(asked, (std::vector{2, 1}));
  EXPECT_EQ(nav.screen(), S::album) << "a consuming step ends the chain";
  nav.removeBackStep(older);
  nav.removeBackStep(newer);
  EXPECT_TRUE(nav.handleSystemBack(true));
  EXPECT_EQ(nav.screen(), S::home);
}

TEST(NavController, TheQueueGoesBeforeTheBackSteps) {
  NavController nav;
  bool asked = false;
  nav.addBackStep([&asked] { asked = true; return true; });
  nav.openQueue();
  EXPECT_TRUE(nav.handleSystemBack(true));
  EXPECT_FALSE(asked);
  EXPECT_EQ(nav.screen(), S::home);
}

TEST(NavController, APageOverThePlayerKeepsTheChromeOfThePageBeneath) {
  NavController nav;
  nav.openNow();
  nav.openArtist(QStringLiteral("X"));
  EXPECT_EQ(nav.chromeScreen(), S::home);
  nav.openNow();
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::now})) << "the player comes back instead of a second one";
  const NavEntryPtr now = nav.current();
  QSignalSpy changed(&nav, &NavController::changed);
  nav.openNow();
  EXPECT_EQ(nav.current(), now);
  EXPECT_EQ(changed.count(), 0);
}

TEST(NavController, TellsOfTheChromeOnlyWhenItMoved) {
  NavController nav;
  QSignalSpy chrome(&nav, &NavController::chromeChanged);
  nav.openNow();
  nav.openQueue();
  EXPECT_EQ(chrome.count(), 0) << "the chrome stays that of the home page";
  nav.chooseTab(NavTab::more);
  EXPECT_EQ(chrome.count(), 1);
  EXPECT_EQ(nav.property("chromeScreen").toString(), QStringLiteral("more"));
}

TEST(NavController, MiniPlayerShowsOnBarScreensOtherThanHomeAndLibrary) {
  NavController nav;
  nav.chooseTab(NavTab::library);
  EXPECT_FALSE(nav.miniVisible());
  nav.openAlbum(QStringLiteral("A"));
  EXPECT_TRUE(nav.miniVisible());
  nav.openUtil(S::folders);
  EXPECT_FALSE(nav.navVisible());
  EXPECT_FALSE(nav.miniVisible());
}

TEST(NavController, LeavingATabDropsItsUtilityPagesAndKeepsTheRest) {
  NavController nav;
  nav.chooseTab(NavTab::library);
  nav.openAlbum(QStringLiteral("A"));
  nav.openNow();
  nav.chooseTab(NavTab::search);
  nav.chooseTab(NavTab::library);
  EXPECT_EQ(screensOf(nav), (std::vector{S::library, S::album}));
  EXPECT_EQ(nav.visitedTabs(), (QList{NavTab::home, NavTab::library, NavTab::search}));
}

TEST(NavController, ARailPageIsDroppedOnATabSwitchAndAPlainOneStays) {
  for (const bool fromRail : {true, false}) {
    NavController nav;
    nav.openUtil(S::settings, fromRail);
    nav.openAlbum(QStringLiteral("A"));
    nav.chooseTab(NavTab::more);
    nav.chooseTab(NavTab::home);
    EXPECT_EQ(screensOf(nav), fromRail ? (std::vector{S::home}) : (std::vector{S::home, S::settings, S::album}));
  }
}

TEST(NavController, RetappingTheTabGoesToItsRootThenScrollsToTheTop) {
  NavController nav;
  nav.openAlbum(QStringLiteral("A"));
  nav.openArtist(QStringLiteral("B"));
  QSignalSpy top(&nav, &NavController::scrollToTop);
  QSignalSpy changed(&nav, &NavController::changed);
  nav.chooseTab(NavTab::home);
  EXPECT_EQ(screensOf(nav), (std::vector{S::home}));
  EXPECT_EQ(top.count(), 0);
  EXPECT_EQ(changed.count(), 1);
  nav.chooseTab(NavTab::home);
  EXPECT_EQ(top.count(), 1);
  EXPECT_EQ(changed.count(), 1) << "the scroll is the only answer at the root";
}

TEST(NavController, TabsKeepTheirStacksAcrossSwitches) {
  NavController nav;
  nav.openAlbum(QStringLiteral("A"));
  nav.chooseTab(QStringLiteral("library"));
  nav.openArtist(QStringLiteral("B"));
  nav.chooseTab(QStringLiteral("home"));
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::album}));
  EXPECT_EQ(screensOf(*nav.stackOf(NavTab::library)), (std::vector{S::library, S::artist}));
}

TEST(NavController, GoSearchCutsTheStackAndAsksForTheField) {
  NavController nav;
  nav.chooseTab(NavTab::search);
  nav.openAlbum(QStringLiteral("A"));
  nav.chooseTab(NavTab::home);
  QSignalSpy focus(&nav, &NavController::focusSearch);
  nav.goSearch();
  EXPECT_EQ(nav.tab(), NavTab::search);
  EXPECT_EQ(screensOf(nav), (std::vector{S::search}));
  EXPECT_EQ(focus.count(), 1);
}

TEST(NavController, GoLibraryStoresItsTab) {
  NavController nav;
  QSignalSpy libraryTab(&nav, &NavController::libraryTabChanged);
  nav.goLibrary(LibraryTab::albums);
  EXPECT_EQ(nav.tab(), NavTab::library);
  EXPECT_EQ(nav.libraryTab(), LibraryTab::albums);
  EXPECT_EQ(libraryTab.count(), 1);
}

TEST(NavController, OpenUtilTwiceLeavesOnePage) {
  NavController nav;
  nav.openUtil(QStringLiteral("settings"));
  nav.openUtil(QStringLiteral("settings"));
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::settings}));
  nav.openUtil(QStringLiteral("no such page"));
  EXPECT_EQ(nav.history().size(), 2u);
}

TEST(NavController, ForgetTrimsTheCurrentTopAndAnotherTabFromTheMatch) {
  NavController nav;
  nav.chooseTab(NavTab::library);
  nav.openPlaylist(7);
  nav.openAlbum(QStringLiteral("A"));
  nav.chooseTab(NavTab::home);
  nav.openPlaylist(7);
  nav.openArtist(QStringLiteral("B"));
  nav.openPlaylist(7);
  const auto playlist7 = [](const NavEntry& entry) { return entry.args().playlistId == 7; };
  nav.forget(playlist7);
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::playlist, S::artist})) << "only the top is tested here";
  EXPECT_EQ(screensOf(*nav.stackOf(NavTab::library)), (std::vector{S::library}));
  QSignalSpy changed(&nav, &NavController::changed);
  nav.forget([](const NavEntry&) { return false; });
  EXPECT_EQ(changed.count(), 0);
}

TEST(NavController, ClosedRemovesThePageAndThoseAboveButNeverARoot) {
  NavController nav;
  nav.openAlbum(QStringLiteral("A"));
  const NavEntryPtr album = nav.current();
  nav.openArtist(QStringLiteral("B"));
  QSignalSpy changed(&nav, &NavController::changed);
  nav.closed(nav.history().front().get());
  NavEntry stranger(S::album);
  nav.closed(&stranger);
  EXPECT_EQ(changed.count(), 0);
  nav.closed(album.get());
  EXPECT_EQ(screensOf(nav), (std::vector{S::home}));
}

TEST(NavController, CloseQueueRemovesOnlyTheQueueWhileItHasSongs) {
  NavController nav;
  nav.openNow();
  nav.openNow();
  nav.openQueue();
  nav.closeQueue(true);
  EXPECT_EQ(screensOf(nav), (std::vector{S::home, S::now}));
  nav.closeQueue(true);
  EXPECT_EQ(screensOf(nav), (std::vector{S::home}));
  nav.closeQueue(false);
  EXPECT_EQ(screensOf(nav), (std::vector{S::home}));
}

TEST(NavController, LeaveOnlyPopsItsOwnScreen) {
  NavController nav;
  nav.openNow();
  nav.leave(S::queue);
  EXPECT_EQ(nav.screen(), S::now);
  nav.leave(QStringLiteral("now"));
  EXPECT_EQ(nav.screen(), S::home);
}

TEST(NavController, TheLikedSongsListIsPlaylistMinusOne) {
  NavController nav;
  nav.openPlaylist(-1);
  EXPECT_EQ(nav.selectedPlaylistId(), -1);
  nav.openAlbum(QStringLiteral("A"));
  EXPECT_FALSE(nav.selectedPlaylistId());
}

TEST(NavController, SelectTabAlwaysCutsToTheRootAndTells) {
  NavController nav;
  nav.goSocial();
  nav.openProfile(QStringLiteral("@ann"));
  QSignalSpy changed(&nav, &NavController::changed);
  nav.goSocial();
  EXPECT_EQ(screensOf(nav), (std::vector{S::social}));
  nav.goSocial();
  EXPECT_EQ(changed.count(), 2);
}

TEST(NavEntry, BarAndUtilityScreensAreTheListedOnes) {
  int bars = 0;
  int utilities = 0;
  for (int i = 0; i < appScreenCount; ++i) {
    bars += isBarScreen(AppScreen(i));
    utilities += isUtilityScreen(AppScreen(i));
    EXPECT_EQ(appScreenNamed(nameOf(AppScreen(i))), AppScreen(i));
  }
  EXPECT_EQ(bars, 26);
  EXPECT_EQ(utilities, 5);
  // A media server's songs page and the catalogue's pages keep the bar, like the library's own pages.
  for (AppScreen screen : {AppScreen::serverSongs, AppScreen::discover, AppScreen::catalogueArtist, AppScreen::catalogueAlbum})
    EXPECT_TRUE(isBarScreen(screen)) << nameOf(screen).toStdString();
  EXPECT_FALSE(appScreenNamed(QStringLiteral("nowhere")));
}

}  // namespace
}  // namespace pylo
