#pragma once

#include <QHash>
#include <QMap>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/ordered_map.h"
#include "domain/library/media_source.h"
#include "domain/library/non_music_rules.h"
#include "domain/library/song_view.h"
#include "state/library/library_hooks.h"
#include "state/library/library_status.h"

namespace pylo {

class SettingsStore;
class TimerSource;
class PendingTimer;

// Drives the library source through the first load and every rescan (one pass at a time), keeps
// the visible songs (minus hidden folders and non-music) and the counters that tell the views,
// groups and searches when they are stale.
class LibraryScan {
 public:
  // `notify` tells the listeners; `revised` runs on every raise of the revision.
  LibraryScan(SettingsStore& store, LibrarySource& source, bool pickedFolders, TimerSource& timers,
              const LibraryHooks& hooks, std::function<void()> notify, std::function<void()> revised);
  ~LibraryScan();
  LibraryScan(const LibraryScan&) = delete;
  LibraryScan& operator=(const LibraryScan&) = delete;

  LibraryStatus status() const { return status_; }
  const TrackList& tracks() const { return tracks_; }
  const QHash<QString, TrackPtr>& byId() const { return byId_; }
  const SongKeyIndex& keys() const { return keys_; }
  qint64 revision() const { return revision_; }
  const NonMusicRules& nonMusic() const { return nonMusic_; }
  int progressDone() const { return progressDone_; }
  int progressTotal() const { return progressTotal_; }
  qint64 externalChanges() const { return externalChanges_; }
  ScanStatus scanStatus() const;

  QCoro::Task<> init();
  QCoro::Task<> rescan(QSet<QString> forceRefs = {});
  QCoro::Task<> maybeRescanOnResume();
  bool needsFolders() const;
  bool answered() const;
  void forget(const TrackList& songs);
  void refreshFolderFilter();
  void refilter();
  void noteExternalChange() { ++externalChanges_; }
  void bumpRevision();
  // The songs another source brings into the library (a media server's), after the local ones;
  // an empty list takes that source's songs out again.
  void join(const QString& sourceId, const TrackList& songs);
  bool folderAsAlbum() const;
  void setFolderAsAlbum(bool value);
  OrderedMap<int> folderCounts() const;
  QList<NonMusicGroup> nonMusicGroups(bool visibleOnly) const;

 private:
  void setStatus(LibraryStatus status) { status_ = status; }
  void setTracks(const TrackList& list);
  NonMusicRules readNonMusic() const;
  std::function<bool(const QString& ref)> onShow(const NonMusicRules& rules) const;
  void watchProgress();
  void progressChanged();
  void startScanCount();
  void endScanCount();
  void writeLastScanAt();

  Done startPass(bool first);
  QCoro::Task<> runPass(bool first, Done done);
  QCoro::Task<> passes(bool first);
  QCoro::Task<bool> loadFirst();
  QCoro::Task<> rescanIfChanged();

  SettingsStore& store_;
  LibrarySource& source_;
  bool pickedFolders_ = false;
  TimerSource& timers_;
  const LibraryHooks& hooks_;
  std::function<void()> notify_;
  std::function<void()> revised_;

  LibraryStatus status_ = LibraryStatus::loading;
  TrackList allTracks_;
  QMap<QString, TrackList> joined_;
  TrackList tracks_;
  QHash<QString, TrackPtr> byId_;
  SongKeyIndex keys_;
  qint64 revision_ = 0;
  NonMusicRules nonMusic_ = NonMusicRules::off();
  int progressDone_ = 0;
  int progressTotal_ = 0;
  std::optional<qsizetype> foundCount_;
  // Which found files count, judged by the folder rules as the pass began.
  std::optional<std::function<bool(const QString& ref)>> passShows_;
  qint64 externalChanges_ = 0;
  std::optional<Done> pass_;
  bool rescanAgain_ = false;
  QSet<QString> forceRefs_;
  std::unique_ptr<PendingTimer> progressTimer_;
  bool progressDirty_ = false;
};

}  // namespace pylo
