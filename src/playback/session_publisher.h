#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

#include "core/stores/playback_state_store.h"
#include "playback/media_player.h"
#include "playback/queue_handler.h"

namespace pylo {

// What the desktop's media controls are told about the transport.
enum class PublishedProcessing { idle, loading, buffering, ready, completed };

enum class MediaAction { skipToPrevious, play, pause, skipToNext };

struct MediaControl {
  QString icon;
  QString label;
  MediaAction action = MediaAction::play;
  bool operator==(const MediaControl&) const = default;
};

struct PublishedPlayback {
  PublishedProcessing processing = PublishedProcessing::idle;
  bool playing = false;
  QList<MediaControl> controls;
  QList<int> compactIndices{0, 1, 2};
  qint64 updatePositionMs = 0;
  qint64 bufferedPositionMs = 0;
  double speed = 1.0;
  std::optional<int> queueIndex;
  RepeatSetting repeat = RepeatSetting::off;
  bool shuffle = false;
  bool operator==(const PublishedPlayback&) const = default;
};

// What the media controls show: the queue of items, the current item and the transport state.
// Each is published only when it changed; while a queue transaction holds the queue the shown
// index stays where it was.
class SessionPublisher : public QObject {
  Q_OBJECT
 public:
  // What the publisher asks of the handler's hooks; each may be empty.
  struct Reads {
    std::function<bool()> waiting;
    std::function<bool()> held;
    std::function<std::optional<int>()> jumpingTo;
    std::function<std::optional<qint64>()> shownPosition;
    // A pause stopped a live stream.
    std::function<bool()> liveStopped;
  };

  SessionPublisher(const MediaPlayer& player, Reads reads, QObject* parent = nullptr);

  const QList<MediaItem>& queue() const { return queue_; }
  const std::optional<MediaItem>& item() const { return item_; }
  const PublishedPlayback& state() const { return state_; }
  qint64 shownPosition() const;

  // A new list: the busy and restored latches restart, and the item at `start` is current.
  void installList(QList<MediaItem> items, std::optional<int> start);
  void insertItem(int index, MediaItem item);
  void removeItem(int index);
  void moveItem(int from, int to);
  void replaceItem(int index, MediaItem item);
  // Items whose id is in `byId` are replaced, the current one too.
  void replaceItems(const QHash<QString, MediaItem>& byId);
  // Names a restored song before its audio loads; an item already published stays. Until the
  // queue's audio is set, the song shows as paused at its restored place. True when named.
  bool publishColdItem(const MediaItem& item);
  // The item at `index` (or of the pending jump) becomes current.
  void publishItem(std::optional<int> index);
  // The same, except while the queue is held.
  void publishItemUnlessHeld(std::optional<int> index) {
    if (!held()) publishItem(index);
  }
  // Republishes the transport state from the player.
  void broadcast();
  // The last queue transaction ended.
  void settled();
  void publishShuffle();
  void publishRepeat(RepeatSetting repeat);
  // The busy and restored latches end, as on a stop.
  void forgetLatches();
  void publishStopped();

 signals:
  void queuePublished();
  void itemPublished();
  void statePublished();

 private:
  bool waiting() const { return reads_.waiting && reads_.waiting(); }
  bool held() const { return reads_.held && reads_.held(); }
  std::optional<int> jumpingTo() const { return reads_.jumpingTo ? reads_.jumpingTo() : std::nullopt; }
  std::optional<int> shownIndex() const;
  PublishedProcessing shownProcessing(bool waiting);
  void publishQueue(QList<MediaItem> items);
  void publishState(const PublishedPlayback& next);

  const MediaPlayer& player_;
  Reads reads_;
  QList<MediaItem> queue_;
  std::optional<MediaItem> item_;
  PublishedPlayback state_;
  bool busyShown_ = false;
  // A restored song is named while no audio is loaded yet.
  bool coldShown_ = false;
};

// The three controls: previous, play or pause, next.
QList<MediaControl> mediaControls(bool playing);

}  // namespace pylo
