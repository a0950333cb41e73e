#pragma once

#include <QPointer>
#include <QObject>
#include <QQmlEngine>
#include <qcoro/qcorotask.h>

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
  static QCoro::Task<bool> moveToFolder(ActionScope scope, TrackList tracks);
  static QCoro::Task<> revealFile(ActionScope scope, TrackPtr track);

  // Tag and artwork editing: tag_edits.cpp.
  static QCoro::Task<> editInfo(ActionScope scope, TrackPtr track);
  static QCoro::Task<bool> editInfoBulk(ActionScope scope, TrackList tracks);
  static QCoro::Task<> changeArtwork(ActionScope scope, TrackPtr track);
};

}  // namespace pylo
