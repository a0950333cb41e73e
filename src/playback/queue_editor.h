#pragma once

#include <QSet>
#include <optional>

#include "playback/player_context.h"

namespace pylo {

// The whole queue at one moment, for undoing a clear.
struct QueueSnapshot {
  TrackList tracks;
  int index = 0;
  qint64 positionMs = 0;
  bool playing = false;
};

// What one removal took out, enough to put it back.
struct RemovedRow {
  int index = 0;
  TrackPtr track;
  std::optional<qint64> positionMs;
  std::optional<QString> currentAfter;
  std::optional<int> shuffleNext;
  std::optional<int> edits;
};

// Editing the queue, with undo: a removal of the current song keeps playing what follows, and
// a put-back returns the song to its place, its shuffle slot and, when it played, its position.
class QueueEditor {
 public:
  explicit QueueEditor(PlayerContext& ctx) : ctx_(ctx) {}

  QCoro::Task<std::optional<RemovedRow>> removeAt(int index, TrackPtr track = nullptr);
  QCoro::Task<> removeTracksByIds(QSet<QString> ids);
  QCoro::Task<> clearQueue();
  QCoro::Task<> reorder(int from, int to);
  std::optional<QueueSnapshot> snapshotQueue() const;
  QCoro::Task<> restoreQueue(QueueSnapshot snapshot);
  QCoro::Task<> putBack(RemovedRow row);

  // The player moved on because the current song was removed: true once, for that move.
  bool takeRemovalAdvance();
  // A player event after a removal landed ends it.
  void notePlaybackEvent();

 private:
  enum class Removal { none, sent, landed };

  QCoro::Task<> insertNow(RemovedRow row);
  QCoro::Task<bool> insertColdBack(const RemovedRow& row);
  bool takesOver(const RemovedRow& row) const;

  PlayerContext& ctx_;
  Removal removal_ = Removal::none;
};

}  // namespace pylo
