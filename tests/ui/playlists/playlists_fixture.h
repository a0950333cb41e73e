#pragma once

#include <QHash>
#include <QStringList>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "domain/library/missing_song.h"
#include "state/library/favorites_controller.h"
#include "state/library/pins_controller.h"
#include "state/library/selection_controller.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "support/manual_timers.h"
#include "ui/kit/toast_queue.h"

namespace pylo::test {

inline TrackPtr playlistSong(const QString& id, const QString& title, qint64 ms = 180'000,
                             const QString& source = QStringLiteral("local")) {
  Track track;
  track.id = id;
  track.sourceId = source;
  track.ref = id;
  track.title = title;
  track.artist = QStringLiteral("Artist of ") + title;
  track.album = QStringLiteral("Album");
  track.durationMs = ms;
  return makeTrack(std::move(track));
}

// Two placeholder ids of the stored form.
inline const QString missingA = QStringLiteral("missing:") + QString(32, u'a');
inline const QString missingB = QStringLiteral("missing:") + QString(32, u'b');

inline MissingSong missingSong(const QString& title, const QString& artist, qint64 ms = 0) {
  MissingSong song;
  song.title = title;
  song.artist = artist;
  song.durationMs = ms;
  return song;
}

// The real playlists, likes, pins and selection over one preferences store, with the songs of
// a pretend library.
struct PlaylistsWorld {
  PlaylistsWorld() { playlists.nowMs = [] { return qint64(1'700'000'000'000); }; }

  void addSongs(const TrackList& tracks) {
    for (const TrackPtr& track : tracks) songs.insert(track->id, track);
  }
  TrackPtr trackFor(const QString& id) const { return songs.value(id); }

  Preferences prefs;
  LibrarySettings settings{prefs};
  ManualTimers timers;
  PlaylistStore store{prefs};
  PlaylistsController playlists{store, settings, &timers};
  FavoritesStore favoritesStore{prefs, QStringLiteral("likedIds"), QStringLiteral("likedSnapshots")};
  FavoritesController favorites{favoritesStore};
  PinsController pins{prefs};
  SelectionController selection;
  ManualTimers toastTimers;
  ToastQueue toasts{toastTimers};
  QHash<QString, TrackPtr> songs;
};

}  // namespace pylo::test
