#include "ui/library/songs_tab_state.h"

#include "ui/library/library_songs_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SongsTabStateTest : public test::LibrarySongsTest {
 protected:
  std::unique_ptr<SongsTabState> makeState() {
    SongsTabState::Hooks hooks;
    hooks.play = [this](TrackList songs, int index) {
      played = titles(songs);
      playedAt = index;
    };
    hooks.openFolders = [this] { ++foldersOpened; };
    hooks.rescan = [this] { ++rescans; };
    return std::make_unique<SongsTabState>(library, selection, LibrarySongsModel::PlayerLook{}, hooks, true);
  }

  int rowOf(SongsTabState& state, const QString& title) {
    return int(rowsOf(*state.rows()).indexOf("song:" + title));
  }

  QStringList selectedTitles() {
    QStringList out;
    for (const QString& id : selection.ids()) out.append(library.byId().value(id)->title);
    return out;
  }

  QStringList played;
  int playedAt = -1;
  int foldersOpened = 0;
  int rescans = 0;
};

TEST_F(SongsTabStateTest, APlainTapPlaysTheWholeSortedListFromTheSong) {
  load(fiveSongs());
  library.setSortKey(SortKey::artist);
  library.toggleGroupCollapsed("Amy");
  auto state = makeState();
  state->tap(rowOf(*state, "Delta"), Qt::NoModifier);
  EXPECT_EQ(played, titles(library.sortedSongs())) << "songs of folded groups included";
  EXPECT_EQ(played.at(playedAt), "Delta");
  EXPECT_FALSE(selection.active());
}

TEST_F(SongsTabStateTest, ModifiersAndLongPressGoToTheSelection) {
  load(fiveSongs());
  auto state = makeState();
  state->tap(rowOf(*state, "Bravo"), Qt::ControlModifier);
  EXPECT_TRUE(selection.ownedBy("library"));
  EXPECT_EQ(selectedTitles(), QStringList{"Bravo"});
  state->tap(rowOf(*state, "Delta"), Qt::ShiftModifier);
  EXPECT_EQ(selectedTitles(), (QStringList{"Bravo", "charlie", "Delta"})) << "the range from the anchor";
  state->tap(rowOf(*state, "charlie"), Qt::NoModifier);
  EXPECT_EQ(selectedTitles(), (QStringList{"Bravo", "Delta"})) << "a plain tap toggles inside the selection";
  state->tap(rowOf(*state, "Echo"), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(selectedTitles(), (QStringList{"Bravo", "Delta", "Echo"})) << "Ctrl with Shift is Ctrl alone";
  state->tap(rowOf(*state, "alpha"), Qt::MetaModifier);
  EXPECT_EQ(selectedTitles().size(), 4);
  state->longPress(rowOf(*state, "alpha"));
  EXPECT_EQ(selectedTitles().size(), 4) << "no long press while selecting";
  EXPECT_TRUE(played.isEmpty());
  selection.clear();
  state->longPress(rowOf(*state, "Echo"));
  EXPECT_EQ(selectedTitles(), QStringList{"Echo"});
}

TEST_F(SongsTabStateTest, ACtrlTapWhileAPlaylistSelectsStartsALibrarySelection) {
  load(fiveSongs());
  auto state = makeState();
  selection.enter(u"x"_s, SelectionController::playlistScope(3));
  state->tap(rowOf(*state, "Echo"), Qt::ControlModifier);
  EXPECT_TRUE(selection.ownedBy("library"));
  EXPECT_EQ(selectedTitles(), QStringList{"Echo"});
}

TEST_F(SongsTabStateTest, TapsOnOtherRowsDoNothingAndAGroupHeaderFolds) {
  load(fiveSongs());
  library.setSortKey(SortKey::artist);
  auto state = makeState();
  state->tap(0, Qt::NoModifier);
  EXPECT_TRUE(played.isEmpty());
  const int amy = int(rowsOf(*state->rows()).indexOf("group:Amy"));
  state->toggleGroup(amy);
  EXPECT_TRUE(library.collapsedGroups().contains("Amy"));
  state->toggleGroup(0);
  EXPECT_EQ(library.collapsedGroups().size(), 1);
}

TEST_F(SongsTabStateTest, ThePanelFollowsTheLibrarysStatus) {
  auto state = makeState();
  EXPECT_EQ(state->panel(), "loading");
  QSignalSpy panel(state.get(), &SongsTabState::panelChanged);
  load({});
  EXPECT_EQ(state->panel(), "noMusic");
  EXPECT_FALSE(state->onlyNonMusic());
  state->noMusicAction();
  EXPECT_EQ(rescans, 1) << "folders without audio: a rescan";
  rescan(fiveSongs());
  EXPECT_EQ(state->panel(), "list");
  EXPECT_GE(panel.count(), 2);
  test::await(settings.setMusicFolders({}));
  source.onDisk = {};
  test::await(library.rescan());
  EXPECT_EQ(state->panel(), "noFolders");
  state->openFolders();
  EXPECT_EQ(foldersOpened, 1);
}

TEST_F(SongsTabStateTest, TheToolbarCountsShownOfTotalUnderAFilter) {
  load(fiveSongs());
  auto state = makeState();
  EXPECT_EQ(state->countLabel(), "5 songs");
  EXPECT_FALSE(state->filterActive());
  EXPECT_EQ(state->sortLabel(), u"Title \u2191"_s);
  QSignalSpy toolbar(state.get(), &SongsTabState::toolbarChanged);
  library.cycleFilter(library.libraryView().artist, "Amy");
  EXPECT_EQ(state->countLabel(), "2 of 5 songs");
  EXPECT_TRUE(state->filterActive());
  library.setSortDesc(true);
  EXPECT_EQ(state->sortLabel(), u"Title \u2193"_s);
  EXPECT_GE(toolbar.count(), 2);
}

TEST_F(SongsTabStateTest, OnlyNonMusicLeadsToTheMusicFolders) {
  test::await(settings.setHideNonMusic(true));
  Track note;
  note.id = u"local|/m/Telegram Audio/note.ogg"_s;
  note.sourceId = u"local"_s;
  note.ref = u"/m/Telegram Audio/note.ogg"_s;
  note.title = u"note"_s;
  load({makeTrack(note)});
  auto state = makeState();
  EXPECT_EQ(state->panel(), "noMusic");
  EXPECT_TRUE(state->onlyNonMusic());
  state->noMusicAction();
  EXPECT_EQ(foldersOpened, 1);
  EXPECT_EQ(rescans, 0);
}

}  // namespace
}  // namespace pylo
