#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/stores/playback_state_store.h"
#include "playback/queue_handler.h"
#include "playback/tail_player.h"

namespace pylo {

class RemoteSwitch;

// The media-session handler as the player controller drives it: the queue's side plus
// transport, levels and the player's events.
class PlaybackHandler : public QObject, public QueueHandler {
  Q_OBJECT
 public:
  using QObject::QObject;

  // A play request: fades in, and leaves the start to the controller when `holdsPlay` says so.
  virtual QCoro::Task<PlayerResult> resume() = 0;
  // A pause request, faded through `fadeOutForPause` while the player sounds.
  virtual void pause() = 0;
  // Pauses at once, without a fade.
  virtual void pauseNow() = 0;
  // Starts the player at once, without a fade and without asking `holdsPlay`.
  virtual QCoro::Task<PlayerResult> playEngine() = 0;
  // Moves to the player's next index when it has one.
  virtual QCoro::Task<PlayerResult> advance() = 0;
  // The previous index when the position is at most 3 s and there is one.
  virtual std::optional<int> stepBackTarget() const = 0;
  // Above 3 s restarts the song; otherwise the previous index, or the start when there is none.
  virtual QCoro::Task<PlayerResult> stepBack() = 0;
  // Moves to `index` at `fromMs`, playing or paused as before.
  virtual QCoro::Task<PlayerResult> stepTo(int index, qint64 fromMs = 0) = 0;
  // Moves to `index` at `fromMs` and plays; counts as a play request.
  virtual QCoro::Task<PlayerResult> jumpToPlay(int index, qint64 fromMs) = 0;
  // Seeks in `index`, or in the current item when none is given.
  virtual QCoro::Task<PlayerResult> seekTo(qint64 ms, std::optional<int> index = std::nullopt) = 0;
  virtual QCoro::Task<PlayerResult> setShuffleMode(bool on) = 0;
  // A new play order with the current entry first.
  virtual void reshuffle() = 0;
  // The next inserted source goes before `source` in the shuffled order; none means at the end.
  virtual void placeNextBefore(std::optional<int> source) = 0;
  virtual void setRepeatMode(RepeatSetting mode) = 0;
  virtual RepeatSetting repeatMode() const = 0;
  virtual qint64 positionNow() const = 0;
  virtual bool playingNow() const = 0;
  // The player has a source loaded and is not buffering.
  virtual bool readyNow() const = 0;
  // The player's processing reached the end of the list.
  virtual bool completedNow() const = 0;
  virtual std::optional<qint64> durationNow() const = 0;
  virtual std::optional<int> nextIndex() const = 0;
  // How many sources the player holds.
  virtual int sourceCount() const = 0;
  // Raised by every play and every pause request.
  virtual int playTurn() const = 0;
  // Whether the latest play or pause request was a pause.
  virtual bool pauseRequested() const = 0;
  virtual QCoro::Task<PlayerResult> setSpeed(double speed) = 0;
  virtual void setVolume(double volume) = 0;
  // Republishes the media controls' state.
  virtual void refreshControls() = 0;
  // Newer items of queue entries, by entry id: the published queue and item take them.
  virtual void replaceQueueItems(const QHash<QString, MediaItem>&) {}
  // The song being jumped to changed: republish the item unless a transaction runs.
  virtual void jumpChanged() = 0;
  // A second player for a crossfade's tail, set up as the main one; none where there is none.
  virtual std::shared_ptr<TailPlayer> makeTailPlayer() { return nullptr; }
  // A crossfade's tail is near: the next tail player may be made now.
  virtual void prepareTailPlayer() {}

  // Filled by the player controller.
  std::function<bool()> holdsPlay;
  std::function<bool()> holdsJump;
  std::function<Done()> fadeOutForPause;
  std::function<void()> fadeInForPlay;
  std::function<void()> pauseLanded;
  std::function<QCoro::Task<>()> onNext;
  std::function<QCoro::Task<>()> onPrevious;
  std::function<QCoro::Task<>()> onPushSpeed;
  std::function<QCoro::Task<bool>()> onReopenLive;
  std::function<bool()> readWaiting;
  std::function<std::optional<int>()> readJumpingTo;
  // The remote output, once the controller wired it; the local player plays while it is inactive.
  RemoteSwitch* remote = nullptr;

 signals:
  void currentIndexChanged();
  void playingChanged();
  void shuffleModeChanged();
  void loopModeChanged();
  void errorOccurred(PlayerError error);
  // The processing state became completed.
  void processingCompleted();
  // The player moved on by itself; `endedIndex` is the index of the item that ended.
  void autoAdvanced(std::optional<int> endedIndex);
  void positionChanged();
  void playbackEvent();
};

}  // namespace pylo
