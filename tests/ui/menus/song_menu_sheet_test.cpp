#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/theme/pylo_type.h"
#include "state/library/pins_controller.h"
#include "state/library/song_marks_controller.h"
#include "ui/menus/song_menu_sheet_state.h"
#include "support/menu_facts.h"

namespace pylo {
namespace {

using test::factsFor;
using test::localActions;

TEST(SongMenuLayout, ALocalSongOffersTheQuickActionsTheOptionsAndTheDeleteRow) {
  TrackMenuFacts facts = factsFor(localActions());
  facts.albumArtist = "Various";
  const SongMenuLayout layout = songMenuLayout(facts, {.queueIndex = 2});
  EXPECT_TRUE(layout.rating);
  EXPECT_EQ(labelsOf(layout.quick), (QStringList{"Remove", "Next", "Queue", "Playlist", "Share"}));
  EXPECT_EQ(layout.quick[3].action, MenuActions::choosePlaylist);
  EXPECT_EQ(layout.quick[3].after, SheetRow::After::stay) << "the chooser stands on the sheet, which stays";
  EXPECT_TRUE(layout.more);
  EXPECT_EQ(labelsOf(layout.options),
            (QStringList{"Go to artist", "Go to album", "Go to album artist", "Details", "Display poster", "Edit song"}));
  EXPECT_TRUE(layout.options.last().chevron);
  ASSERT_EQ(layout.remove.size(), 1);
  EXPECT_EQ(layout.remove[0].label, "Delete from device");
  EXPECT_TRUE(layout.remove[0].danger);
}

TEST(SongMenuLayout, ASourceThatAllowsNothingShowsOnlyTheHeader) {
  TrackMenuFacts facts = factsFor({});
  facts.moveFiles = false;
  const SongMenuLayout layout = songMenuLayout(facts, {});
  EXPECT_FALSE(layout.rating);
  EXPECT_TRUE(layout.quick.isEmpty());
  EXPECT_FALSE(layout.more);
  EXPECT_TRUE(layout.options.isEmpty());
  EXPECT_TRUE(layout.remove.isEmpty());
}

TEST(SongMenuLayout, WithBothPagesHiddenOnlyTheAlbumArtistRemainsAndNoDividerStands) {
  TrackMenuFacts facts = factsFor({TrackAction::browseLibrary});
  facts.albumArtist = "Various";
  const SongMenuLayout layout = songMenuLayout(facts, {.hideAlbum = true, .hideArtist = true});
  EXPECT_EQ(labelsOf(layout.options), QStringList{"Go to album artist"});
  EXPECT_FALSE(layout.more);
  facts.albumArtist = "Ann";
  EXPECT_TRUE(songMenuLayout(facts, {.hideAlbum = true, .hideArtist = true}).options.isEmpty())
      << "an album artist equal to the artist offers nothing more";
}

TEST(SongMenuLayout, AnExternalFileHasNoBrowsingAndNoDelete) {
  const SongMenuLayout layout = songMenuLayout(factsFor({TrackAction::queue, TrackAction::fileDetails,
                                                         TrackAction::songRecord, TrackAction::share}),
                                               {});
  EXPECT_EQ(labelsOf(layout.quick), (QStringList{"Next", "Queue", "Share"}));
  EXPECT_EQ(labelsOf(layout.options), (QStringList{"Details", "Edit song"}));
  EXPECT_TRUE(layout.remove.isEmpty());
}

TEST(EditSongRows, HoldTheEditsTheMarksThePinAndTheMove) {
  EXPECT_EQ(labelsOf(editSongRows(factsFor(localActions()))),
            (QStringList{"Edit tags", "Edit info", "Fill in details", "Find lyrics", "Edit lyrics", "Change artwork",
                         "Add a note", "Never play", "-", "Pin to Home", "Move to folder"}));
  TrackMenuFacts facts = factsFor({TrackAction::songRecord});
  facts.hasNote = true;
  facts.neverPlay = true;
  const SheetRows rows = editSongRows(facts);
  EXPECT_EQ(labelsOf(rows), (QStringList{"Edit note", "Allow in shuffle"}));
  EXPECT_TRUE(rows[0].accent && rows[1].accent);
  EXPECT_EQ(rows[1].after, SheetRow::After::stay);
}

TEST(EditSongRows, EditTagsFollowsTheTagsActionAndFillInDetailsTheFileTags) {
  TrackMenuFacts unwritable = factsFor({TrackAction::editFileTags});
  unwritable.canEditTags = false;  // a format whose tags cannot be written
  const SheetRows tagsOnly = editSongRows(unwritable);
  ASSERT_EQ(labelsOf(tagsOnly), QStringList{"Edit tags"});
  EXPECT_EQ(tagsOnly[0].action, MenuActions::editTags);
  EXPECT_EQ(tagsOnly[0].after, SheetRow::After::closeAll);
  TrackMenuFacts facts = factsFor({});
  facts.canEditTags = true;
  const SheetRows fileTags = editSongRows(facts);
  EXPECT_EQ(labelsOf(fileTags), (QStringList{"Edit info", "Fill in details", "Change artwork"}));
  EXPECT_EQ(fileTags[1].action, MenuActions::fillDetails);
  EXPECT_EQ(fileTags[1].after, SheetRow::After::closeAll);
}

struct QuickCase {
  const char* name;
  QList<double> widths;
  double width;
  bool oneRow;
};

class QuickRowRule : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickRowRule, StandsInOneRowWhenEveryLabelFitsItsSlot) {
  EXPECT_EQ(quickRowFits(GetParam().widths, GetParam().width), GetParam().oneRow);
}

INSTANTIATE_TEST_SUITE_P(Widths, QuickRowRule,
                         testing::Values(QuickCase{"none", {}, 10, true},
                                         QuickCase{"fiveShortOnAWideSheet", {30, 30, 30, 30, 30}, 480, true},
                                         QuickCase{"exactlyTheSlot", {92, 92, 92, 92, 92}, 480, true},
                                         QuickCase{"oneLongLabel", {30, 30, 93, 30, 30}, 480, false},
                                         QuickCase{"aNarrowSheet", {40, 40, 40, 40}, 170, false}),
                         [](const testing::TestParamInfo<QuickCase>& info) { return std::string(info.param.name); });

TEST(QuickRowRule, MeasuresTheLabelsAtTheQuickRowsType) {
  const QList<double> widths = quickLabelWidths(PyloTextContext{}, {"Next", "A much longer label here"});
  ASSERT_EQ(widths.size(), 2);
  EXPECT_GT(widths[0], 0);
  EXPECT_GT(widths[1], widths[0]);
}

class SongSheetStateTest : public testing::Test {
 protected:
  SongSheetLive live() {
    SongSheetLive reach;
    reach.marks = &marks;
    reach.pins = &pins;
    reach.liked = [this] { return liked; };
    reach.toggleLike = [this] { liked = !liked; };
    return reach;
  }
  SongSheetHooks hooks() {
    SongSheetHooks given;
    given.run = [this](const QString& action) { calls.append(action); };
    given.close = [this] { calls.append("close"); };
    given.closeAll = [this] { calls.append("closeAll"); };
    given.openEditSheet = [this] { calls.append("edit sheet"); };
    return given;
  }

  Preferences preferences;
  SongMarksStore store{preferences};
  SongMarksController marks{store};
  PinsController pins{preferences};
  bool liked = false;
  QStringList calls;
};

TEST_F(SongSheetStateTest, RowsCloseTheirSheetBeforeTheirActionAndEditSongStacksTheNextSheet) {
  SongMenuSheetState state(factsFor(localActions()), {}, {.title = "Song"}, live(), hooks());
  state.choose(MenuActions::playNext);
  state.choose(MenuActions::editSong);
  state.choose("nothing");
  EXPECT_EQ(calls, (QStringList{"close", "playNext", "edit sheet"}));
}

TEST_F(SongSheetStateTest, ASharedSongClosesEverySheetOnlyWhenTheShareWentThrough) {
  SongMenuSheetState state(factsFor(localActions()), {}, {.title = "Song"}, live(), hooks());
  state.shareFinished(true);
  EXPECT_TRUE(calls.isEmpty()) << "a share started elsewhere";
  state.choose(MenuActions::share);
  state.shareFinished(false);
  EXPECT_EQ(calls, QStringList{"share"});
  state.choose(MenuActions::share);
  state.shareFinished(true);
  EXPECT_EQ(calls, (QStringList{"share", "share", "closeAll"}));
}

TEST_F(SongSheetStateTest, TheRatingAndNeverPlayLineFollowTheMarks) {
  SongMenuSheetState state(factsFor(localActions()), {}, {.title = "Song"}, live(), hooks());
  QSignalSpy changed(&state, &SongMenuSheetState::marksChanged);
  EXPECT_EQ(state.stars(), -1);
  state.setStars(8);
  EXPECT_EQ(marks.starsFor("t1"), 8);
  EXPECT_EQ(state.stars(), 8);
  marks.setNeverPlay("t1", true);
  EXPECT_TRUE(state.neverPlay());
  state.clearStars();
  EXPECT_EQ(state.stars(), -1);
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(SongSheetStateTest, NeverPlayInTheEditSheetTurnsIntoAllowInShuffleWithoutClosing) {
  SongMenuSheetState menu(factsFor(localActions()), {}, {.title = "Song"}, live(), hooks());
  SongSheetHooks editHooks = hooks();
  editHooks.run = [this](const QString& action) {
    calls.append(action);
    marks.setNeverPlay("t1", action == QLatin1String(MenuActions::neverPlayOn));
  };
  EditSongSheetState edit(factsFor(localActions()), {.title = "Song"}, live(), editHooks);
  QSignalSpy rebuilt(&edit, &EditSongSheetState::rowsChanged);
  edit.choose(MenuActions::neverPlayOn);
  EXPECT_EQ(calls, QStringList{"neverPlay:on"}) << "the sheet stays open";
  EXPECT_TRUE(labelsOf(edit.rows()).contains("Allow in shuffle"));
  EXPECT_TRUE(menu.neverPlay()) << "the song menu below shows the never-played line";
  EXPECT_EQ(rebuilt.count(), 1);
}

TEST_F(SongSheetStateTest, ThePinRowTogglesQuietlyAndRebuilds) {
  EditSongSheetState edit(factsFor(localActions()), {.title = "Song"}, live(), hooks());
  edit.choose(MenuActions::pin);
  EXPECT_TRUE(pins.isPinned(PinKind::song, "t1"));
  EXPECT_TRUE(labelsOf(edit.rows()).contains("Unpin from Home"));
  EXPECT_TRUE(calls.isEmpty());
  marks.setNote("t1", "remember");
  EXPECT_TRUE(labelsOf(edit.rows()).contains("Edit note"));
  edit.choose(MenuActions::move);
  EXPECT_EQ(calls, (QStringList{"closeAll", "move"}));
}

TEST_F(SongSheetStateTest, TheLikeButtonFollowsTheLikedLists) {
  SongMenuSheetState state(factsFor(localActions()), {}, {.title = "Song"}, live(), hooks());
  EXPECT_EQ(state.likeLabel(), "Like");
  state.toggleLike();
  EXPECT_TRUE(liked);
}

}  // namespace
}  // namespace pylo
