#pragma once

#include <QSet>
#include <optional>

#include "core/async/completion.h"
#include "playback/player_context.h"

namespace pylo {

// How one song is added to the queue.
struct AddOptions {
  // Added by the app itself (autoplay): it gives way to the user's own queue work.
  bool byApp = false;
  // Right after the current song, else at the end.
  bool next = false;
  // Jump to it once it is in.
  bool play = false;
};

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

// Adding one song and editing the queue, with undo: adds and put-backs run one after another;
// a removal of the current song keeps playing what follows.
class QueueEditor {
 public:
  explicit QueueEditor(PlayerContext& ctx);

  QCoro::Task<bool> add(TrackPtr track, AddOptions options = {});
  QCoro::Task<> addToQueue(TrackPtr track);
  QCoro::Task<> playNext(TrackPtr track);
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
  struct NewEntry {
    QueueEntryPtr entry;
    PlayableSource source;
  };

  QCoro::Task<bool> addNow(TrackPtr track, AddOptions options);
  QCoro::Task<std::optional<bool>> addCold(const TrackPtr& track, AddOptions options);
  // A queue entry for `track`: a pending one on the placeholder clip when `standIn`, else
  // with its resolved source; none when it could not be resolved.
  QCoro::Task<std::optional<NewEntry>> newEntry(TrackPtr track, bool standIn, QString failure);
  void placeInOrder(bool placeNext);
  QCoro::Task<> insertNow(RemovedRow row);
  QCoro::Task<bool> insertColdBack(const RemovedRow& row);
  bool takesOver(const RemovedRow& row) const;

  PlayerContext& ctx_;
  // The end of the last queued add or put-back.
  Done addChain_;
  Removal removal_ = Removal::none;
};

}  // namespace pylo
