#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/library/pins_controller.h"
#include "support/manual_timers.h"
#include "ui/kit/toast_queue.h"
#include "ui/menus/menu_runner.h"

namespace pylo {
namespace {

class PinUndoTest : public testing::Test {
 protected:
  Preferences preferences;
  PinsController pins{preferences};
  test::ManualTimers timers;
  ToastQueue toasts{timers};
};

TEST_F(PinUndoTest, UndoingAnUnpinPutsTheItemBackAtItsPlace) {
  pins.toggle(PinKind::album, "A");
  pins.toggle(PinKind::song, "s");
  pins.toggle(PinKind::artist, "B");
  MenuRunner::togglePinWithUndo(pins, &toasts, PinKind::song, "s");
  EXPECT_FALSE(pins.isPinned(PinKind::song, "s"));
  EXPECT_EQ(toasts.message(), "Unpinned from Home");
  EXPECT_EQ(toasts.actionLabel(), "Undo");
  toasts.runAction(toasts.serial());
  EXPECT_EQ(pins.indexOf(PinKind::song, "s"), 1);
}

TEST_F(PinUndoTest, UndoingAPinTakesItAwayAgain) {
  MenuRunner::togglePinWithUndo(pins, &toasts, PinKind::album, "Blue");
  EXPECT_TRUE(pins.isPinned(PinKind::album, "Blue"));
  EXPECT_EQ(toasts.message(), "Pinned to Home");
  toasts.runAction(toasts.serial());
  EXPECT_FALSE(pins.isPinned(PinKind::album, "Blue"));
}

class PlaylistRemovalTest : public testing::Test {
 protected:
  Preferences preferences;
  test::ManualTimers timers;
  PlaylistStore store{preferences};
  LibrarySettings settings{preferences};
  PlaylistsController playlists{store, settings, &timers};
  ToastQueue toasts{timers};

  static Track song(const QString& id, const QString& title) {
    Track track;
    track.id = id;
    track.title = title;
    return track;
  }
};

TEST_F(PlaylistRemovalTest, TheFirstEntryGoesAndUndoPutsItBackWhereItStood) {
  const qint64 id = playlists.createWithTracks("Road", {"a", "b", "c", "b"}).id;
  MenuRunner::removeFromPlaylistWithUndo(playlists, &toasts, id, song("b", "Bee"));
  EXPECT_EQ(playlists.byId(id)->ids, (QStringList{"a", "c", "b"})) << "only the first entry of the song";
  EXPECT_EQ(toasts.message(), "Removed \u201CBee\u201D");
  EXPECT_EQ(toasts.actionLabel(), "Undo");
  toasts.runAction(toasts.serial());
  EXPECT_EQ(playlists.byId(id)->ids, (QStringList{"a", "b", "c", "b"}));
}

TEST_F(PlaylistRemovalTest, ASongNoLongerThereOrAPlaylistGoneChangesNothing) {
  const qint64 id = playlists.createWithTracks("Road", {"a"}).id;
  MenuRunner::removeFromPlaylistWithUndo(playlists, &toasts, id, song("z", "Zed"));
  MenuRunner::removeFromPlaylistWithUndo(playlists, &toasts, id + 1, song("a", "Ay"));
  EXPECT_EQ(playlists.byId(id)->ids, QStringList{"a"});
  EXPECT_FALSE(toasts.shown());
}

}  // namespace
}  // namespace pylo
