#pragma once

#include <QList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include "core/path_keys.h"
#include "domain/library/opened_files.h"

namespace pylo {

class PlayerController;
class ToastQueue;

// What a drop on the queue brought: the audio files in their order and how many items were
// passed over (not a local file, or not audio). Folders are left out: the queue takes songs.
struct DroppedFiles {
  QList<OpenedAudio> files;
  int skipped = 0;
};
DroppedFiles dropOnQueue(const QList<QUrl>& urls);

// Each file as the library's song when it is one, else as a song from outside the library.
TrackList tracksForDroppedFiles(const QList<OpenedAudio>& files, const TrackList& songs, PathKeys keys);

// "Added 2 songs to the queue · 1 file skipped: not audio"; "Nothing in there Pylo can play" for
// a drop that brought no song.
QString droppedToastText(int queued, int skipped);

// Toasts what the drop brings, then appends the songs in one queue change (on an empty queue
// they play as the queue).
QCoro::Task<> queueDroppedFiles(PlayerController& player, ToastQueue& toasts, TrackList tracks, int skipped);

}  // namespace pylo
