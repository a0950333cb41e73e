#include "state/library/favorites_controller.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/track_actions_fixture.h"
#include "ui/library/library_screen_state.h"

namespace pylo {
namespace {

using namespace test;

// The library's selection bar over a real container, its file actions running in the test's
// engine.
class LibraryFileActionsTest : public TrackActionsTest {
 protected:
  std::unique_ptr<LibraryScreenState> screen() {
    return std::make_unique<LibraryScreenState>(library(), [this] { return filedTracksOf(*services); },
                                                services->selection(), services->nav(), player(), screens.toasts,
                                                scope());
  }
  QStringList field(const SelectionBarState& bar, const QString& name) {
    QStringList out;
    for (const QVariant& action : bar.actions()) out.append(action.toMap().value(name).toString());
    return out;
  }
  SelectionController& selection() { return services->selection(); }
};

TEST_F(LibraryFileActionsTest, TheBarOffersPlaylistEditMoveDeleteAndTheTagFillAfterTheQueue) {
  auto state = screen();
  const SelectionBarState& bar = *state->bar();
  EXPECT_EQ(field(bar, u"label"_s),
            (QStringList{"Queue", "Playlist", "Edit", "Move", "Delete", "Fill in missing details"}));
  EXPECT_EQ(field(bar, u"menuLabel"_s), (QStringList{"Add to queue", "Add to playlist…", "Edit info…", "Move to folder…",
                                                      "Delete…", "Fill in missing details…"}));
  EXPECT_EQ(field(bar, u"danger"_s), (QStringList{"false", "false", "false", "false", "true", "false"}));
}

TEST_F(LibraryFileActionsTest, MovingIsLeftOutWhereTheHostCannotMoveFiles) {
  host.moveFiles = false;
  auto state = screen();
  EXPECT_EQ(field(*state->bar(), u"label"_s),
            (QStringList{"Queue", "Playlist", "Edit", "Delete", "Fill in missing details"}));
}

TEST_F(LibraryFileActionsTest, DeletingTheSelectionEndsItOnlyWhenFilesWent) {
  files.trashes = false;
  auto state = screen();
  SelectionBarState& bar = *state->bar();
  state->selectSongs();
  selection().toggle(song(u"alpha.wav"_s)->id);
  selection().toggle(song(u"charlie.wav"_s)->id);
  bar.runAction(4);
  EXPECT_EQ(waitForPanel().value(u"title"_s).toString(), "Delete 2 songs?");
  dismiss();
  settle();
  EXPECT_EQ(selection().ids().size(), 2) << "a declined delete keeps the selection";

  bar.runAction(4);
  waitForPanel();
  answer(true);
  EXPECT_TRUE(spinUntil([&] { return !selection().active(); }));
  EXPECT_EQ(files.deleted.size(), 2);
  EXPECT_EQ(library().tracks().size(), 1);
}

TEST_F(LibraryFileActionsTest, MovingTheSelectionAsksForAFolder) {
  auto state = screen();
  state->selectSongs();
  selection().toggle(song(u"bravo.wav"_s)->id);
  chooser.answers = {elsewhere.path()};
  state->bar()->runAction(3);
  EXPECT_TRUE(spinUntil([&] { return !selection().active(); }));
  EXPECT_EQ(files.movedTo, elsewhere.path());
  EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(u"bravo.wav"_s)));
}

TEST_F(LibraryFileActionsTest, ShufflingThePlaylistsTabPlaysTheLikedSongsAndThoseOfEveryPlaylist) {
  auto state = screen();
  services->toggleTrackLike(*song(u"alpha.wav"_s));
  services->playlists().createWithTracks(u"Road trip"_s, {song(u"charlie.wav"_s)->id, song(u"alpha.wav"_s)->id});
  services->nav().setTab(LibraryTab::playlists);
  state->shuffleTab();
  ASSERT_TRUE(spinUntil([&] { return player().queue().size() == 2; }));
  QStringList played;
  for (const TrackPtr& track : player().queue()) played.append(track->id);
  played.sort();
  QStringList filed{song(u"alpha.wav"_s)->id, song(u"charlie.wav"_s)->id};
  filed.sort();
  EXPECT_EQ(played, filed) << "each filed song once, the unfiled one left out";
  EXPECT_TRUE(player().shuffleOn());
}

}  // namespace
}  // namespace pylo
