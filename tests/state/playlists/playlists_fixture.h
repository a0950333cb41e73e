#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "support/manual_timers.h"

namespace pylo::test {

// A controller over an in-memory store, its save timer driven by hand.
class PlaylistsTest : public testing::Test {
 protected:
  Preferences prefs;
  ManualTimers timers;
  PlaylistStore store{prefs};
  LibrarySettings settings{prefs};
  std::unique_ptr<PlaylistsController> controller = make();

  std::unique_ptr<PlaylistsController> make() {
    return std::make_unique<PlaylistsController>(store, settings, &timers);
  }
  // The controller again over what is stored now, as at the next start.
  void restart() {
    store.save(controller->playlists());
    controller = make();
  }
  QStringList entries(qint64 id) const { return controller->byId(id).value_or(Playlist{}).ids; }
};

inline MissingSong missingSong(const QString& title, const QStringList& candidates = {}) {
  return MissingSong{.title = title, .artist = QStringLiteral("Artist"), .candidates = candidates};
}

}  // namespace pylo::test
