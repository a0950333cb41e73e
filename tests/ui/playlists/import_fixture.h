#pragma once

#include <QHash>
#include <gtest/gtest.h>
#include <memory>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "support/manual_timers.h"

namespace pylo::test {

inline TrackPtr libraryTrack(const QString& id, const QString& title, const QString& artist, qint64 durationMs = 0) {
  auto track = std::make_shared<Track>();
  track->id = id;
  track->title = title;
  track->artist = artist;
  track->durationMs = durationMs;
  return track;
}

inline MissingSong missingRow(const QString& title, const QString& artist, QStringList candidates = {},
                              qint64 durationMs = 0) {
  MissingSong song;
  song.title = title;
  song.artist = artist;
  song.durationMs = durationMs;
  song.candidates = std::move(candidates);
  return song;
}

// A real playlists controller over an in-memory preferences store, and a library of tracks
// that a test may change.
class PlaylistsFixture : public testing::Test {
 protected:
  TrackPtr trackFor(const QString& id) const { return library.value(id); }
  std::function<TrackPtr(const QString&)> lookup() {
    return [this](const QString& id) { return trackFor(id); };
  }
  void addTracks(std::initializer_list<TrackPtr> tracks) {
    for (const TrackPtr& track : tracks) library.insert(track->id, track);
  }

  Preferences prefs;
  PlaylistStore store{prefs};
  LibrarySettings settings{prefs};
  ManualTimers timers;
  PlaylistsController playlists{store, settings, &timers};
  QHash<QString, TrackPtr> library;
};

}  // namespace pylo::test
