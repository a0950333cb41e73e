#pragma once

#include <memory>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "support/manual_timers.h"

namespace pylo::test {

// The library of three songs (A by Zed, B by amy, c by Amy) with the smart playlists, the
// playlists and the likes over one preferences store.
class SmartFixture : public testing::Test {
 protected:
  void SetUp() override {
    await(settings.setMusicFolders({QStringLiteral("/m")}));
    fillThreeSongs(source);
    source.loadScanned = true;
    source.cached = source.onDisk;
    await(library.init());
    smart = std::make_unique<SmartPlaylistsController>(smartStore, [this] {
      SmartContext context;
      context.now = QDateTime::currentDateTime();
      for (const QString& id : favorites.idsNewestFirst()) context.liked.insert(id);
      return context;
    });
  }

  QString idOf(const QString& title) {
    for (const TrackPtr& track : library.tracks())
      if (track->title == title) return track->id;
    return {};
  }

  SmartPlaylist withRules(QList<SmartRule> rules, bool all = true) {
    SmartPlaylist playlist = smart->create();
    playlist = playlist.copyWith({.rules = std::move(rules), .matchAll = all});
    smart->update(playlist);
    return playlist;
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  FakeLibrarySource source;
  ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  FavoritesStore favoritesStore{prefs, QStringLiteral("likedIds"), QStringLiteral("likedSnapshots")};
  FavoritesController favorites{favoritesStore};
  PlaylistStore playlistStore{prefs};
  PlaylistsController playlists{playlistStore, settings, &timers};
  SmartPlaylistStore smartStore{prefs};
  std::unique_ptr<SmartPlaylistsController> smart;
  NavController nav;
};

}  // namespace pylo::test
