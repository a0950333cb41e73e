#pragma once

#include <QAbstractItemModel>
#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/library/library_songs.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/library/group_player.h"

namespace pylo::test {

// A real library controller over a fake source, with the artist marks, for the album and
// artist screens' states.
struct GroupsLibrary {
  GroupsLibrary() { await(settings.setMusicFolders({QStringLiteral("/m")})); }

  void load(const TrackList& songs) {
    source.cached = songs;
    source.onDisk = songs;
    source.loadScanned = true;
    await(library.init());
  }
  void rescan(const TrackList& songs) {
    source.onDisk = songs;
    await(library.rescan());
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  FakeLibrarySource source;
  ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  ArtistMarksStore marksStore{prefs};
  ArtistMarksController marks{marksStore};
};

// A player that notes what it was asked.
struct NotedPlayer {
  struct Call {
    QString kind;  // "play" or "shuffle"
    QStringList titles;
    int index = 0;
    std::optional<bool> shuffle;
  };

  GroupPlayer hooks() {
    GroupPlayer out;
    out.playFrom = [this](const TrackList& tracks, int index, std::optional<bool> shuffle) {
      calls.append({QStringLiteral("play"), titlesOf(tracks), index, shuffle});
    };
    out.shuffle = [this](const TrackList& tracks) { calls.append({QStringLiteral("shuffle"), titlesOf(tracks)}); };
    out.currentId = [this] { return currentId; };
    out.songPlaying = [this] { return playing; };
    return out;
  }

  QList<Call> calls;
  QString currentId;
  bool playing = false;
};

// The values of one role, row by row.
inline QStringList roleTexts(const QAbstractItemModel& model, const QByteArray& role) {
  const int key = model.roleNames().key(role, -1);
  QStringList out;
  for (int i = 0; i < model.rowCount(); ++i) out.append(model.data(model.index(i, 0), key).toString());
  return out;
}

}  // namespace pylo::test
