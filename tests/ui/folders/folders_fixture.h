#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/library/audio_file_discovery.h"
#include "data/library/local_media_source.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/music_folders_wiring.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo::test {

using namespace Qt::StringLiterals;

// The real source, counted: every rescan the library asks for passes through here.
class CountingSource : public LibrarySource {
 public:
  explicit CountingSource(LibrarySource& inner) : inner_(inner) {}
  QString id() const override { return inner_.id(); }
  TrackActionSet supportedActions() const override { return inner_.supportedActions(); }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override { return inner_.resolvePlayableUri(track); }
  QCoro::Task<LibraryLoad> loadTracks() override {
    pass();
    return inner_.loadTracks();
  }
  QCoro::Task<LibraryLoad> rescan(QSet<QString> forceRefs) override {
    ++rescans;
    pass();
    return inner_.rescan(std::move(forceRefs));
  }
  QCoro::Task<bool> requestAccess() override { return inner_.requestAccess(); }
  void forget(const QStringList& refs) override { inner_.forget(refs); }
  bool lastLoadScanned() const override { return inner_.lastLoadScanned(); }
  QMap<QString, QString> markedFolders() const override { return inner_.markedFolders(); }

  int rescans = 0;

 private:
  void pass() {
    inner_.onFound = onFound;
    inner_.onProgress = onProgress;
  }
  LibrarySource& inner_;
};

inline TagReadOptions titlesFromNames() {
  TagReadOptions options;
  options.readFile = [](const DiscoveredAudio& file, CoverSaver&) {
    ParsedTrack track = untaggedTrack(file);
    track.title = QFileInfo(file.path).completeBaseName();
    track.tagged = true;
    return track;
  };
  return options;
}

inline ino_t inodeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A library over real folders, read with file names for titles: "music" holds the folders a
// and b and a Recordings area of two folders; "other" one more song.
class FoldersLibrary : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    music = home.filePath(u"music"_s);
    other = home.filePath(u"other"_s);
    for (const QString& file : {u"music/a/one.mp3"_s, u"music/a/two.mp3"_s, u"music/b/three.mp3"_s,
                                u"music/Recordings/2021/memo.mp3"_s, u"music/Recordings/2022/call.mp3"_s,
                                u"music/Recordings/2022/talk.mp3"_s, u"other/four.mp3"_s})
      test::putFile(home.filePath(file), "x");
  }

  void load(const QStringList& folders) {
    wireMusicFolders(musicFolders, library);
    test::await(store.setMusicFolders(folders));
    test::await(library.init());
  }

  QStringList titles() const {
    QStringList names;
    for (const TrackPtr& track : library.tracks()) names.append(track->title);
    names.sort();
    return names;
  }

  void waitForScans() {
    ASSERT_TRUE(test::spinUntil([this] { return library.status() == LibraryStatus::ready; }));
    test::settle();
  }

  QTemporaryDir home;
  QTemporaryDir support;
  QString music, other;
  Preferences prefs;
  SettingsStore store{prefs};
  SettingsController settings{store};
  LocalMediaSource local{std::make_shared<PickedFoldersDiscovery>(store), support.path(), titlesFromNames()};
  CountingSource source{local};
  LibraryController library{store, source, true};
  MusicFoldersController musicFolders{store};
};

}  // namespace pylo::test
