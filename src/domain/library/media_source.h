#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <set>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/track.h"

namespace pylo {

// What a source lets the user do with one of its tracks, in this declaration order.
enum class TrackAction {
  queue,
  playlist,
  pin,
  browseLibrary,
  editFileTags,
  editLyrics,
  fileDetails,
  songRecord,
  poster,
  findElsewhere,
  cloudBackup,
  moveFile,
  ringtone,
  deleteFile,
  share,
  listenTogether,
  trim,
};
inline constexpr int trackActionCount = int(TrackAction::trim) + 1;

using TrackActionSet = std::set<TrackAction>;

// Every member, in declaration order.
TrackActionSet allTrackActions();

enum class ResolveFailure {
  badReference,   // the track's reference does not parse
  signInLoading,  // the source's remembered account is still loading
  unavailable,    // the source cannot reach the song now
};

struct ResolveError {
  ResolveFailure kind = ResolveFailure::unavailable;
  QString message;
};

using ResolveResult = Expected<QUrl, ResolveError>;

// The owner of a kind of tracks: it names the actions they allow and turns one into the
// address the player plays. Callers bound resolvePlayableUri with their own time limit.
class MediaSource {
 public:
  virtual ~MediaSource() = default;
  virtual QString id() const = 0;
  virtual TrackActionSet supportedActions() const = 0;
  virtual QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) = 0;
};

// Marks a source whose tracks resolve without a network fetch.
class InstantMediaSource {
 public:
  virtual ~InstantMediaSource() = default;
};

enum class LibraryFailure {
  discovery,   // the music folders could not be listed
  tagReading,  // a tag-reading worker failed other than by running out of time
};

struct LibraryError {
  LibraryFailure kind = LibraryFailure::discovery;
  QString message;
};

using LibraryLoad = Expected<TrackList, LibraryError>;

// The source that owns the scanned library. Only the library controller calls it.
class LibrarySource : public MediaSource {
 public:
  // The library from the source's cache when it has one, else from a full scan.
  virtual QCoro::Task<LibraryLoad> loadTracks() = 0;
  // Scans again; `forceRefs` are read again even when their files look unchanged. On a
  // failure the source keeps the list it had.
  virtual QCoro::Task<LibraryLoad> rescan(QSet<QString> forceRefs = {}) = 0;
  virtual QCoro::Task<bool> requestAccess() = 0;
  // These refs leave the library; a later rescan hides them while their files are missing.
  virtual void forget(const QStringList& refs) = 0;
  // True when the last loadTracks found no usable cache and scanned.
  virtual bool lastLoadScanned() const = 0;
  // The file marks kept with the library (folder → mark).
  virtual QMap<QString, QString> markedFolders() const = 0;

  // During a rescan: the refs of the unchanged tracks first, then each batch of new reads.
  std::function<void(const QStringList& refs)> onFound;
  // Tag reading progress in files.
  std::function<void(int done, int total)> onProgress;
};

struct UnknownSource {
  QString message;
};

// The sources by id, in registration order. Filled during start-up, only read afterwards.
class MediaSourceRegistry {
 public:
  // Stores the source under its id, replacing an earlier one with the same id.
  std::shared_ptr<MediaSource> registerSource(std::shared_ptr<MediaSource> source);

  Expected<std::shared_ptr<MediaSource>, UnknownSource> of(const QString& id) const;
  Expected<std::shared_ptr<MediaSource>, UnknownSource> forTrack(const Track& track) const;
  bool isInstant(const Track& track) const;
  // Empty when no source has the track's source id.
  TrackActionSet actionsFor(const Track& track) const;

  QStringList ids() const;

 private:
  std::shared_ptr<MediaSource> find(const QString& id) const;

  QList<std::shared_ptr<MediaSource>> sources_;
};

}  // namespace pylo
