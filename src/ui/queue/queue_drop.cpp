#include "ui/queue/queue_drop.h"

#include <QFileInfo>

#include "data/library/audio_file_discovery.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

DroppedFiles dropOnQueue(const QList<QUrl>& urls) {
  DroppedFiles out;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) {
      ++out.skipped;
      continue;
    }
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    if (info.isDir()) continue;
    if (!isAudioFileName(path)) {
      ++out.skipped;
      continue;
    }
    out.files.append(OpenedAudio{url.toString(QUrl::FullyEncoded), info.fileName(), path});
  }
  return out;
}

TrackList tracksForDroppedFiles(const QList<OpenedAudio>& files, const TrackList& songs, PathKeys keys) {
  TrackList out;
  out.reserve(files.size());
  for (const OpenedAudio& file : files) {
    const TrackPtr song = matchOpenedFile(songs, file, keys);
    out.append(song ? song : makeTrack(externalTrack(file)));
  }
  return out;
}

QString droppedToastText(int queued, int skipped) {
  const L& words = L::of();
  QString text = queued > 0 ? words.dropQueued(queued) : words.dropNothing();
  if (skipped > 0) text += QStringLiteral(" · ") + words.dropSkipped(skipped);
  return text;
}

QCoro::Task<> queueDroppedFiles(PlayerController& player, ToastQueue& toasts, TrackList tracks, int skipped) {
  if (tracks.isEmpty() && skipped == 0) co_return;
  toasts.show(droppedToastText(int(tracks.size()), skipped));
  QCoro::Task<> adding = player.addAllToQueue(std::move(tracks));
  co_await std::move(adding);
}

}  // namespace pylo
