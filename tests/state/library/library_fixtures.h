#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "core/async/completion.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/library/media_source.h"
#include "state/library/library_hooks.h"
#include "state/library/library_scan.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo::test {

inline TrackPtr fileSong(const QString& path, const QString& title, const QString& artist = {},
                         const QString& album = {}) {
  Track track;
  track.id = QStringLiteral("local|") + path;
  track.sourceId = QStringLiteral("local");
  track.ref = path;
  track.title = title;
  track.artist = artist;
  track.album = album;
  return makeTrack(std::move(track));
}

// A library source whose scans finish when the test says so.
class FakeLibrarySource : public LibrarySource {
 public:
  QString id() const override { return QStringLiteral("local"); }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl()); }

  QCoro::Task<LibraryLoad> loadTracks() override {
    ++loads;
    co_return LibraryLoad(cached);
  }
  QCoro::Task<LibraryLoad> rescan(QSet<QString> forceRefs) override {
    rescans.append(forceRefs);
    if (holdScans) {
      const Completion<LibraryLoad> gate = scanGate;
      co_return co_await gate;
    }
    co_return fail ? LibraryLoad(Unexpected<LibraryError>{
                         LibraryError{LibraryFailure::discovery, QStringLiteral("no such folder")}})
                   : LibraryLoad(onDisk);
  }
  QCoro::Task<bool> requestAccess() override { co_return granted; }
  void forget(const QStringList& refs) override { forgotten += refs; }
  bool lastLoadScanned() const override { return loadScanned; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  void releaseScan() {
    Completion<LibraryLoad> gate = std::exchange(scanGate, {});
    gate.complete(LibraryLoad(onDisk));
  }

  TrackList cached, onDisk;
  bool loadScanned = false;
  bool granted = true;
  bool fail = false;
  bool holdScans = false;
  int loads = 0;
  QList<QSet<QString>> rescans;
  QStringList forgotten;
  Completion<LibraryLoad> scanGate;
};

// Three songs in two folders under the music folder "/m": A (Zed, Alpha), B (amy), c (Amy, Alpha).
inline void fillThreeSongs(FakeLibrarySource& source) {
  source.cached = {fileSong(QStringLiteral("/m/a.mp3"), QStringLiteral("Cached"))};
  source.onDisk = {fileSong(QStringLiteral("/m/a.mp3"), QStringLiteral("A"), QStringLiteral("Zed"),
                            QStringLiteral("Alpha")),
                   fileSong(QStringLiteral("/m/x/b.mp3"), QStringLiteral("B"), QStringLiteral("amy")),
                   fileSong(QStringLiteral("/m/x/c.mp3"), QStringLiteral("c"), QStringLiteral("Amy"),
                            QStringLiteral("Alpha"))};
}

// The library's scan over a fake source, for the tests of the parts that read it.
struct ScanBench {
  ScanBench() {
    test::await(settings.setMusicFolders({QStringLiteral("/m")}));
    fillThreeSongs(source);
    hooks.nowMs = [this] { return nowMs; };
  }

  // Loads the songs on disk in one pass that scanned.
  void loadOnDisk() {
    source.loadScanned = true;
    source.cached = source.onDisk;
    test::await(scan.init());
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  FakeLibrarySource source;
  test::ManualTimers timers;
  LibraryHooks hooks;
  qint64 nowMs = 1'000'000'000;
  int notified = 0;
  int revised = 0;
  // What the scan's listeners hear; a test may replace it.
  std::function<void()> notify = [this] { ++notified; };
  LibraryScan scan{settings, source, true, timers, hooks, [this] { notify(); }, [this] { ++revised; }};
};

}  // namespace pylo::test
