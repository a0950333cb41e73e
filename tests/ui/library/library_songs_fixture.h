#pragma once

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/library/selection_controller.h"
#include "ui/library/library_songs_model.h"

namespace pylo::test {

// A song in the music folder "/m" with its artist and album.
inline TrackPtr librarySong(const QString& name, const QString& artist, const QString& album = {},
                            qint64 durationMs = 180000) {
  Track track;
  track.id = QStringLiteral("local|/m/") + name + QStringLiteral(".mp3");
  track.sourceId = QStringLiteral("local");
  track.ref = QStringLiteral("/m/") + name + QStringLiteral(".mp3");
  track.title = name;
  track.artist = artist;
  track.album = album;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

// The library over a fake source, loaded from the songs the test gives, and a selection.
class LibrarySongsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({QStringLiteral("/m")}));
    library.nowMs = [this] { return nowMs; };
  }

  void load(const TrackList& songs) {
    source.onDisk = songs;
    source.cached = songs;
    source.loadScanned = true;
    test::await(library.init());
  }

  // A rescan that finds these songs.
  void rescan(const TrackList& songs) {
    source.onDisk = songs;
    test::await(library.rescan());
  }

  // Five songs: Delta (Bo), alpha (Amy, X), Echo (Amy, Y), charlie (Cy, X), Bravo (Bo, Y).
  static TrackList fiveSongs() {
    return {librarySong("Delta", "Bo", {}, 200000), librarySong("alpha", "Amy", "X", 100000),
            librarySong("Echo", "Amy", "Y", 300000), librarySong("charlie", "Cy", "X", 400000),
            librarySong("Bravo", "Bo", "Y", 500000)};
  }

  std::unique_ptr<LibrarySongsModel> makeModel(LibrarySongsModel::PlayerLook look = {}) {
    auto model = std::make_unique<LibrarySongsModel>(library, selection, std::move(look));
    QObject::connect(&library, &LibraryController::changed, model.get(), &LibrarySongsModel::libraryChanged);
    QObject::connect(&selection, &SelectionController::changed, model.get(), &LibrarySongsModel::selectionChanged);
    return model;
  }

  // Each row as its kind, with the title of a song or group: "toolbar", "song:Bravo", "group:Amy".
  static QStringList rowsOf(const LibrarySongsModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex at = model.index(row);
      const QString kind = model.data(at, LibrarySongsModel::KindRole).toString();
      if (kind == QStringLiteral("song"))
        out.append(kind + QLatin1Char(':') + model.data(at, LibrarySongsModel::TitleRole).toString());
      else if (kind == QStringLiteral("group"))
        out.append(kind + QLatin1Char(':') + model.data(at, LibrarySongsModel::GroupTitleRole).toString());
      else
        out.append(kind);
    }
    return out;
  }

  static QStringList titles(const TrackList& songs) {
    QStringList out;
    for (const TrackPtr& song : songs) out.append(song->title);
    return out;
  }

  static QStringList songRows(const QStringList& titles) {
    QStringList out{QStringLiteral("toolbar")};
    for (const QString& title : titles) out.append(QStringLiteral("song:") + title);
    return out;
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  FakeLibrarySource source;
  ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  SelectionController selection;
  qint64 nowMs = 1'000'000'000;
};

}  // namespace pylo::test
