#include "ui/library/library_screen_state.h"

#include <QSignalSpy>

#include "playback/queue_edit_fixture.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/library/library_tabs.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "ui/kit/toast_queue.h"
#include "ui/library/playlists_tab_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The library of three songs (A by Zed, B by amy, c by Amy) over a real player.
class LibraryScreenStateTest : public QueueEditTest {
 protected:
  void SetUp() override {
    QueueEditTest::SetUp();
    test::await(settings.setMusicFolders({u"/m"_s}));
    fillThreeSongs(source);
    source.loadScanned = true;
    source.cached = source.onDisk;
    test::await(library.init());
    library.setSortKey(SortKey::title);
    player = make();
    const auto liked = [this] {
      return filedTracks(favorites, library.byId(), {}, [](const QString&) { return TrackPtr{}; });
    };
    state = std::make_unique<LibraryScreenState>(library, liked, selection, nav, *player, toasts);
  }

  void TearDown() override {
    state.reset();
    QueueEditTest::TearDown();
  }

  QString idOf(const QString& title) {
    for (const TrackPtr& track : library.tracks())
      if (track->title == title) return track->id;
    return {};
  }

  QStringList queueTitles() {
    QStringList out;
    for (const TrackPtr& track : player->queue()) out.append(track->title);
    return out;
  }

  Preferences libraryPrefs;
  SettingsStore settings{libraryPrefs};
  FakeLibrarySource source;
  LibraryController library{settings, source, true, &timers};
  FavoritesStore favoritesStore{libraryPrefs, u"likedIds"_s, u"likedSnapshots"_s};
  FavoritesController favorites{favoritesStore};
  SelectionController selection;
  NavController nav;
  ToastQueue toasts{timers};
  PlayerController* player = nullptr;
  std::unique_ptr<LibraryScreenState> state;
};

TEST_F(LibraryScreenStateTest, ShufflingAnEmptyTabTellsSoAndLeavesTheQueue) {
  nav.setTab(LibraryTab::playlists);
  state->shuffleTab();
  EXPECT_EQ(toasts.message(), u"Nothing here to shuffle yet"_s);
  EXPECT_FALSE(player->hasQueue());
}

TEST_F(LibraryScreenStateTest, ShufflingTheSongsTabPlaysItsFilteredSongsShuffled) {
  library.cycleFilter(library.libraryView().artist, u"Zed"_s);
  state->shuffleTab();
  ASSERT_TRUE(spinUntil([&] { return player->hasQueue(); }));
  EXPECT_EQ(queueTitles(), (QStringList{u"A"_s}));
  EXPECT_TRUE(player->shuffleOn());
  EXPECT_FALSE(toasts.shown());
}

TEST_F(LibraryScreenStateTest, SelectSongsOnAnotherTabOpensAnEmptySelectionOnTheSongsTab) {
  nav.setTab(LibraryTab::albums);
  EXPECT_EQ(state->tabIndex(), 1);
  state->selectSongs();
  EXPECT_EQ(nav.libraryTab(), LibraryTab::songs);
  EXPECT_TRUE(selection.ownedBy(u"library"_s));
  EXPECT_TRUE(state->barShown());
  EXPECT_EQ(state->bar()->count(), 0);
  EXPECT_EQ(state->bar()->countText(), u"0 songs selected"_s);
  EXPECT_TRUE(selection.active()) << "an empty selection opened this way stays open";
}

TEST_F(LibraryScreenStateTest, TheBarHidesOffTheSongsTabAndComesBackWithTheSameSelection) {
  state->selectSongs();
  selection.toggle(idOf(u"B"_s));
  QSignalSpy shown(state.get(), &LibraryScreenState::barShownChanged);
  nav.setTab(LibraryTab::playlists);
  EXPECT_FALSE(state->barShown());
  EXPECT_TRUE(selection.ownedBy(u"library"_s));
  nav.setTab(LibraryTab::songs);
  EXPECT_TRUE(state->barShown());
  EXPECT_EQ(selection.ids(), (QStringList{idOf(u"B"_s)}));
  EXPECT_GE(shown.count(), 2);
}

TEST_F(LibraryScreenStateTest, SelectAllThenNoneThenDone) {
  SelectionBarState& bar = *state->bar();
  state->selectSongs();
  selection.toggle(u"local|/elsewhere.mp3"_s);
  ASSERT_TRUE(bar.selectAllShown());
  EXPECT_EQ(bar.selectAllText(), u"Select all"_s);
  bar.toggleAll();
  EXPECT_EQ(selection.ids(), (QStringList{idOf(u"A"_s), idOf(u"B"_s), idOf(u"c"_s)}))
      << "the list's songs in its order replace the selection";
  EXPECT_TRUE(bar.allSelected());
  EXPECT_EQ(bar.selectAllText(), u"Select none"_s);
  EXPECT_EQ(bar.countText(), u"3 songs selected"_s);
  bar.toggleAll();
  EXPECT_FALSE(selection.active());
  EXPECT_FALSE(bar.shown());
  state->selectSongs();
  selection.toggle(idOf(u"c"_s));
  bar.done();
  EXPECT_FALSE(selection.active());
}

TEST_F(LibraryScreenStateTest, NothingSelectableWhileTheOwnSongsAreHidden) {
  library.cycleFilter(library.libraryView().source, u"pylo"_s);
  library.cycleFilter(library.libraryView().source, u"pylo"_s);
  state->selectSongs();
  EXPECT_FALSE(state->bar()->selectAllShown());
}

TEST_F(LibraryScreenStateTest, AddToQueueAddsTheSelectionInListOrderAndEndsIt) {
  test::await(player->playFromTracks(songs("local", 1), 0));
  SelectionBarState& bar = *state->bar();
  ASSERT_EQ(bar.actions().size(), 1);
  EXPECT_EQ(bar.actions().first().toMap().value(u"menuLabel"_s), u"Add to queue"_s);
  EXPECT_EQ(bar.actions().first().toMap().value(u"label"_s), u"Queue"_s);
  state->selectSongs();
  selection.toggle(idOf(u"c"_s));
  selection.toggle(idOf(u"A"_s));
  QSignalSpy changes(player, &PlayerController::changed);
  bar.runAction(0);
  ASSERT_TRUE(spinUntil([&] { return player->queue().size() == 3; }));
  EXPECT_EQ(queueTitles(), (QStringList{u"Song 0"_s, u"A"_s, u"c"_s}));
  EXPECT_EQ(changes.count(), 1) << "one queue change for the whole selection";
  EXPECT_FALSE(selection.active());
}

TEST_F(LibraryScreenStateTest, AnActionWithNoSongLeftDoesNothing) {
  state->selectSongs();
  selection.toggle(u"local|/gone.mp3"_s);
  state->bar()->runAction(0);
  spinUntil([] { return false; }, 50);
  EXPECT_FALSE(player->hasQueue());
  EXPECT_EQ(selection.ids(), (QStringList{u"local|/gone.mp3"_s}));
}

TEST_F(LibraryScreenStateTest, TheMenuTakesInTheClickedRowAndRemembersWhatSelectAllMeant) {
  SelectionBarState& bar = *state->bar();
  state->selectSongs();
  selection.toggle(idOf(u"A"_s));
  bar.openMenuFor(idOf(u"B"_s));
  EXPECT_EQ(selection.ids(), (QStringList{idOf(u"A"_s), idOf(u"B"_s)}));
  EXPECT_FALSE(bar.menuSelectsNone());
  bar.menuToggleAll();
  EXPECT_TRUE(bar.allSelected());
  bar.openMenuFor(idOf(u"A"_s));
  EXPECT_EQ(selection.ids().size(), 3) << "a selected row stays selected";
  EXPECT_TRUE(bar.menuSelectsNone());
  bar.menuToggleAll();
  EXPECT_FALSE(selection.active());
}

TEST_F(LibraryScreenStateTest, TheBarsTopLineFollowsItsWidth) {
  SelectionBarState& bar = *state->bar();
  state->selectSongs();
  QSignalSpy top(&bar, &SelectionBarState::topChanged);
  bar.setWidth(1000);
  EXPECT_FALSE(bar.stacked());
  const double oneLine = bar.topHeight();
  bar.setWidth(120);
  EXPECT_TRUE(bar.stacked());
  EXPECT_EQ(bar.buttonRows(), 2);
  EXPECT_GT(bar.topHeight(), oneLine);
  bar.setWidth(120);
  EXPECT_EQ(top.count(), 2) << "told only when the layout moved";
}

TEST_F(LibraryScreenStateTest, TabsAndTheirHints) {
  EXPECT_EQ(state->tabNames(), (QStringList{u"songs"_s, u"albums"_s, u"artists"_s, u"playlists"_s}));
  EXPECT_EQ(state->tabLabels(), (QStringList{u"Songs"_s, u"Albums"_s, u"Artists"_s, u"Playlists"_s}));
  EXPECT_EQ(state->tabHint(1), u"Tab 2 of 4"_s);
  EXPECT_TRUE(state->hasAnySongs());
}

TEST(LibraryScreenProgress, IsTheShareOfTheLengthPlayed) {
  EXPECT_DOUBLE_EQ(LibraryScreenState::progressOf(30000, 120000), 0.25);
  EXPECT_DOUBLE_EQ(LibraryScreenState::progressOf(5000, 0), 0) << "an unknown length shows an empty bar";
  EXPECT_DOUBLE_EQ(LibraryScreenState::progressOf(200000, 120000), 1);
  EXPECT_DOUBLE_EQ(LibraryScreenState::progressOf(-5, 120000), 0);
}

TEST(LibraryTabSwitch, TheOldBodyLeavesAwayFromTheNewTabAndTheNewOneComesFromIt) {
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchOpacity(0), 1);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchShift(0, 1), 0);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchOpacity(0.5), 0);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchShift(0.49999, 1), -12 * (1 - LibraryScreenState::switchOpacity(0.49999)));
  EXPECT_LT(LibraryScreenState::switchShift(0.25, 1), 0) << "moving to a later tab, the old body goes left";
  EXPECT_GT(LibraryScreenState::switchShift(0.75, 1), 0) << "and the new one comes from the right";
  EXPECT_LT(LibraryScreenState::switchShift(0.75, -1), 0);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchOpacity(1), 1);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchShift(1, -1), 0);
}

TEST(LibraryTabSwitch, ASecondSwitchStartsFromTheMirroredPoint) {
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchStart(1), 0) << "a switch from rest starts at the beginning";
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchStart(0.7), 0.3);
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchOpacity(LibraryScreenState::switchStart(0.7)),
                   LibraryScreenState::switchOpacity(0.7))
      << "the body on screen fades out from the opacity it has";
  EXPECT_DOUBLE_EQ(LibraryScreenState::switchStart(0.2), 0.2) << "a first half goes on where it is";
}

TEST_F(LibraryScreenStateTest, TheLikedRowCountsTheLikesThatResolve) {
  PlaylistStore playlistStore{libraryPrefs};
  PlaylistsController playlists{playlistStore, settings};
  SmartPlaylistStore smartStore{libraryPrefs};
  SmartPlaylistsController smart{smartStore, {}};
  PlaylistsTabState tab(library, favorites, playlists, smart, [](const QString&) { return TrackPtr(); });
  EXPECT_EQ(tab.likedLine(), u"Tap the heart on a song"_s);
  QSignalSpy liked(&tab, &PlaylistsTabState::likedChanged);
  const TrackPtr a = library.byId().value(idOf(u"A"_s));
  favorites.toggle(a->id, *a);
  EXPECT_EQ(tab.likedCount(), 1);
  EXPECT_EQ(tab.likedLine(), u"1 track"_s);
  favorites.toggle(u"local|/gone.mp3"_s, *fileSong(u"/gone.mp3"_s, u"gone"_s));
  EXPECT_EQ(tab.likedCount(), 1) << "a local song gone from the library does not count";
  EXPECT_EQ(liked.count(), 1);
}

}  // namespace
}  // namespace pylo
