#pragma once

#include <QList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"
#include "playback/media_player.h"
#include "playback/playback_handler.h"
#include "playback/slot_keeping_shuffle_order.h"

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

// The media-session handler: it owns the media player that plays the queue, is the only way
// the queue's sources reach it, answers the desktop's media controls and publishes what they
// show. On this host no remote output connects and there is no audio-session service.
class PyloAudioHandler : public PlaybackHandler {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds indexWait{1000};
  static constexpr qint64 restartThresholdMs = 3000;

  explicit PyloAudioHandler(MediaPlayerOptions options = {},
                            TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);

  MediaPlayer& player() { return player_; }
  SlotKeepingShuffleOrder& shuffleOrder() { return shuffleOrder_; }

  // The queue's side.
  QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem> items, QList<PlayableSource> sources,
                                            int initialIndex, qint64 initialPositionMs) override;
  QCoro::Task<PlayerResult> insertQueueSource(int index, MediaItem item,
                                              PlayableSource source) override;
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int index) override;
  QCoro::Task<PlayerResult> moveQueueItem(int from, int to) override;
  QCoro::Task<PlayerResult> replaceQueueSource(int index, PlayableSource source,
                                               std::optional<MediaItem> item) override;
  void replaceQueueItems(const QHash<QString, MediaItem>& byId);
  // Names a restored song before its audio loads; an item already published stays. Until
  // the queue's audio is set, the song shows as paused at its restored place.
  void publishColdItem(const MediaItem& item);
  QCoro::Task<PlayerResult> jumpTo(int index) override;
  void queueSettled() override;
  void jumpChanged() override;
  std::optional<int> playerIndex() const override { return player_.currentIndex(); }
  bool shuffleModeOn() const override { return player_.shuffleModeEnabled(); }
  QList<int> shuffleIndices() const override { return player_.shuffleIndices(); }

  // Transport as the controller drives it.
  QCoro::Task<PlayerResult> resume() override;
  QCoro::Task<PlayerResult> playEngine() override;
  void pause() override;
  void pauseNow() override;
  QCoro::Task<PlayerResult> seekTo(qint64 positionMs, std::optional<int> index = std::nullopt) override;
  QCoro::Task<PlayerResult> advance() override;
  QCoro::Task<PlayerResult> stepBack() override;
  std::optional<int> stepBackTarget() const override;
  QCoro::Task<PlayerResult> stepTo(int index, qint64 fromMs = 0) override;
  QCoro::Task<PlayerResult> jumpToPlay(int index, qint64 fromMs) override;
  QCoro::Task<PlayerResult> setShuffleMode(bool on) override;
  void reshuffle() override;
  void placeNextBefore(std::optional<int> source) override { shuffleOrder_.placeNextBefore(source); }
  void setRepeatMode(RepeatSetting mode) override;
  RepeatSetting repeatMode() const override;
  qint64 positionNow() const override { return player_.positionMs(); }
  bool playingNow() const override { return player_.playing(); }
  std::optional<qint64> durationNow() const override { return player_.durationMs(); }
  bool readyNow() const override { return player_.processingState() == ProcessingState::ready; }
  bool completedNow() const override { return player_.processingState() == ProcessingState::completed; }
  std::optional<int> nextIndex() const override { return player_.nextIndex(); }
  int sourceCount() const override { return int(player_.sources().size()); }
  QCoro::Task<PlayerResult> setSpeed(double speed) override;
  void setVolume(double volume) override { player_.setVolume(volume); }
  void refreshControls() override;
  std::shared_ptr<TailPlayer> makeTailPlayer() override { return tails_.take(); }
  void prepareTailPlayer() override { tails_.prepare(); }
  // The start-up task that play requests wait for; its failure counts as done.
  void setReady(Done gate);

  // What the media controls ask for.
  QCoro::Task<> play();
  QCoro::Task<> stop();
  QCoro::Task<> seek(qint64 positionMs);
  QCoro::Task<> skipToNext();
  QCoro::Task<> skipToPrevious();
  // Fast-forward and rewind: the published position moved by `offsetMs`, kept within the item.
  QCoro::Task<> seekBy(qint64 offsetMs);

  // What is published.
  const QList<MediaItem>& publishedQueue() const { return queue_; }
  const std::optional<MediaItem>& publishedItem() const { return item_; }
  const PublishedPlayback& publishedState() const { return state_; }
  qint64 shownPosition() const;
  int playTurn() const override { return playTurn_; }
  bool pauseRequested() const override { return pauseRequested_; }

  // Hooks of the media session's own, installed by the wiring; empty by default. The
  // controller's hooks are those of PlaybackHandler.
  std::function<bool()> readIsLive;
  std::function<QCoro::Task<>()> onPlayFromSession;
  std::function<QCoro::Task<>(qint64 positionMs)> onSeekFromSession;
  std::function<void()> onForgetInterruptionPause;
  std::function<std::optional<qint64>()> readShownPosition;
  // Whether a queue transaction holds the queue.
  std::function<bool()> readHeld;

 signals:
  void queuePublished();
  void itemPublished();
  void statePublished();
  // The position moved other than by playing on.
  void seeked(qint64 positionMs);

 private:
  QCoro::Task<> pauseWith(bool fade);
  QCoro::Task<bool> startStands();
  QCoro::Task<> indexReaches(int index);
  void broadcastPlaybackEvent();
  void publishShuffle();
  void publishRepeat();
  void publishItem(std::optional<int> index);
  void publishQueue(QList<MediaItem> items);
  void publishState(const PublishedPlayback& next);
  bool waiting() const { return readWaiting && readWaiting(); }
  bool held() const { return readHeld && readHeld(); }
  std::optional<int> jumpingTo() const { return readJumpingTo ? readJumpingTo() : std::nullopt; }
  std::optional<int> shownIndex() const;
  PublishedProcessing shownProcessing(bool waiting);
  QList<MediaControl> controls(bool playing) const;

  TimerSource& timers_;
  SlotKeepingShuffleOrder shuffleOrder_;
  TailPlayers tails_;
  MediaPlayer player_;
  bool liveStopped_ = false;
  Done ready_;
  bool readyFlag_ = true;
  bool busyShown_ = false;
  // A restored song is named while no audio is loaded yet.
  bool coldShown_ = false;
  int playTurn_ = 0;
  bool pauseRequested_ = false;
  int pauseFades_ = 0;
  QList<MediaItem> queue_;
  std::optional<MediaItem> item_;
  PublishedPlayback state_;
  bool wasPlaying_ = false;
};

}  // namespace pylo
