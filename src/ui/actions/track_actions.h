#pragma once

#include <QPointer>
#include <QObject>
#include <QQmlEngine>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "data/media/media_ops.h"
#include "domain/library/track.h"


namespace pylo {

class AppServices;

// Who started an operation: the container, the engine whose dialogs and toasts it uses, and
// the screen object that asked. Once that object is gone the operation stops quietly.
struct ActionScope {
  AppServices* services = nullptr;
  QPointer<QQmlEngine> engine;
  QPointer<QObject> caller;

  bool shown() const { return services && engine && caller; }
};

// The operations on one song or a list of songs that every menu, sheet and selection bar
// calls, so a song behaves the same wherever it is acted on.
class TrackActions {
 public:
  // Sharing, files and their runners: track_actions.cpp.
  static QCoro::Task<bool> shareTrack(ActionScope scope, TrackPtr track);
  static QCoro::Task<bool> deleteTracks(ActionScope scope, TrackList tracks);
  // Copies found as duplicates go to the desktop's trash after one question, so a wrong pick
  // can be undone; without a trash it asks as deleteTracks does.
  static QCoro::Task<bool> trashCopies(ActionScope scope, TrackList tracks);
  static QCoro::Task<bool> moveToFolder(ActionScope scope, TrackList tracks);
  static QCoro::Task<> revealFile(ActionScope scope, TrackPtr track);

  // Adds the songs that are not there yet to a playlist: the one the chooser sheet gives when
  // `playlistId` is none, a new one when it is -1, else that one. True once a playlist was
  // chosen (whether or not anything was added): playlist_actions.cpp.
  static QCoro::Task<bool> addToPlaylist(ActionScope scope, TrackList tracks,
                                         std::optional<qint64> playlistId = std::nullopt);

  // Tag and artwork editing: tag_edits.cpp.
  static QCoro::Task<> editInfo(ActionScope scope, TrackPtr track);
  static QCoro::Task<bool> editInfoBulk(ActionScope scope, TrackList tracks);
  static QCoro::Task<> changeArtwork(ActionScope scope, TrackPtr track);

  // The runners every file operation reports through. `runOk` shows a failure in an error
  // dialog titled `title` (naming the song when `songs` holds exactly one) while the screen
  // is shown, and only logs it once the screen is gone; `unattended` only logs. A failure
  // answers false.
  using Operation = std::function<QCoro::Task<MediaOpsResult<bool>>()>;
  using Step = std::function<QCoro::Task<MediaOpsResult<void>>()>;
  static QCoro::Task<bool> runOk(ActionScope scope, Operation action, QString title, TrackList songs = {});
  static QCoro::Task<bool> unattended(Operation action);
  // A step without an answer through `runOk`: true once it completed.
  static QCoro::Task<bool> run(ActionScope scope, Step action, TrackList songs, QString title);
  // Whether the files may be changed; a refusal is told in a toast.
  static QCoro::Task<bool> writeAllowed(ActionScope scope, TrackList tracks);
  // The library reads the songs' files again, and the queue and the media controls take the
  // tracks it read.
  static QCoro::Task<> reread(AppServices& services, TrackList tracks);
};

}  // namespace pylo
