#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

// An address the media player opens, with the request headers its source needs.
struct PlayableSource {
  QUrl uri;
  QMap<QString, QString> headers;
  bool operator==(const PlayableSource&) const = default;
};

// What the desktop's media controls show for one queue entry.
struct MediaItem {
  QString id;
  QString title;
  QString album;
  QString artist;
  std::optional<qint64> durationMs;
  QUrl artUri;
  bool playable = true;
  bool operator==(const MediaItem&) const = default;
};

enum class PlayerFailure {
  refusedAddress,  // not a local file nor an http(s) address
  badIndex,        // the slot is not in the list
  engine,          // the media engine failed
};

struct PlayerError {
  PlayerFailure kind = PlayerFailure::engine;
  QString message;
};

using PlayerResult = Expected<void, PlayerError>;

// The media-session side of the queue: it owns the player's source list and the published
// media items, and is the only way the queue's sources reach the player.
class QueueHandler {
 public:
  virtual ~QueueHandler() = default;

  virtual QCoro::Task<PlayerResult> insertQueueSource(int index, MediaItem item,
                                                      PlayableSource source) = 0;
  virtual QCoro::Task<PlayerResult> removeQueueItemAtIndex(int index) = 0;
  virtual QCoro::Task<PlayerResult> moveQueueItem(int from, int to) = 0;
  // Puts `source` into the slot without disturbing the current entry or its shuffle slot.
  virtual QCoro::Task<PlayerResult> replaceQueueSource(int index, PlayableSource source,
                                                       std::optional<MediaItem> item) = 0;
  virtual QCoro::Task<PlayerResult> jumpTo(int index) = 0;
  // Two empty lists stop the player.
  virtual QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem> items,
                                                    QList<PlayableSource> sources,
                                                    int initialIndex, qint64 initialPositionMs) = 0;
  // Every transaction has ended: publish the current item and index again.
  virtual void queueSettled() = 0;

  virtual std::optional<int> playerIndex() const = 0;
  virtual bool shuffleModeOn() const = 0;
  virtual QList<int> shuffleIndices() const = 0;
};

}  // namespace pylo
