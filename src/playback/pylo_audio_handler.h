#pragma once

#include <QHash>
#include <QList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"
#include "playback/media_player.h"
#include "playback/play_order.h"
#include "playback/playback_handler.h"
#include "playback/queue_sources.h"
#include "playback/session_publisher.h"
#include "playback/session_transport.h"
#include "playback/slot_keeping_shuffle_order.h"

namespace pylo {

// The media-session handler: it owns the media player that plays the queue, is the only way
// the queue's sources reach it, answers the desktop's media controls and publishes what they
// show. On this host no remote output connects and there is no audio-session service. Its
// parts: the sources (QueueSources), the play order (PlayOrder), play and pause (SessionTransport),
// what is published (SessionPublisher) and the spare players for crossfade tails (TailPlayers).
class PyloAudioHandler : public PlaybackHandler {
  Q_OBJECT
 public:
  explicit PyloAudioHandler(MediaPlayerOptions options = {},
                            TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);

  MediaPlayer& player() { return player_; }
  SlotKeepingShuffleOrder& shuffleOrder() { return order_.shuffleOrder(); }

  // The queue's side.
  QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem> items, QList<PlayableSource> sources,
                                            int initialIndex, qint64 initialPositionMs) override;
  QCoro::Task<PlayerResult> insertQueueSource(int index, MediaItem item,
                                              PlayableSource source) override;
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int index) override;
  QCoro::Task<PlayerResult> moveQueueItem(int from, int to) override;
  QCoro::Task<PlayerResult> replaceQueueSource(int index, PlayableSource source,
                                               std::optional<MediaItem> item) override;
  void replaceQueueItems(const QHash<QString, MediaItem>& byId) override { published_.replaceItems(byId); }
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
  QCoro::Task<PlayerResult> advance() override { return order_.advance(); }
  QCoro::Task<PlayerResult> stepBack() override { return order_.stepBack(); }
  std::optional<int> stepBackTarget() const override { return order_.stepBackTarget(); }
  QCoro::Task<PlayerResult> stepTo(int index, qint64 fromMs = 0) override;
  QCoro::Task<PlayerResult> jumpToPlay(int index, qint64 fromMs) override;
  QCoro::Task<PlayerResult> setShuffleMode(bool on) override;
  void reshuffle() override { order_.reshuffle(); }
  void placeNextBefore(std::optional<int> source) override { order_.placeNextBefore(source); }
  void setRepeatMode(RepeatSetting mode) override { order_.setRepeatMode(mode); }
  RepeatSetting repeatMode() const override { return order_.repeatMode(); }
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
  // The equalizer's effects, on this player and the tails made from now on.
  void setEffects(const AudioEffects& effects) {
    player_.setEffects(effects);
    tails_.setEffects(effects);
  }
  // The sound output of this player and of the tails made from now on.
  void setAudioDevice(const QString& name) {
    player_.setAudioDevice(name);
    tails_.setAudioDevice(name);
  }
  // The start-up task that play requests wait for; its failure counts as done.
  void setReady(Done gate) { transport_.setReady(std::move(gate)); }

  // What the media controls ask for.
  QCoro::Task<> play();
  QCoro::Task<> stop();
  QCoro::Task<> seek(qint64 positionMs);
  QCoro::Task<> skipToNext();
  QCoro::Task<> skipToPrevious();
  // Fast-forward and rewind: the published position moved by `offsetMs`, kept within the item.
  QCoro::Task<> seekBy(qint64 offsetMs);

  // What is published.
  const QList<MediaItem>& publishedQueue() const { return published_.queue(); }
  const std::optional<MediaItem>& publishedItem() const { return published_.item(); }
  const PublishedPlayback& publishedState() const { return published_.state(); }
  qint64 shownPosition() const { return published_.shownPosition(); }
  int playTurn() const override { return transport_.playTurn(); }
  bool pauseRequested() const override { return transport_.pauseRequested(); }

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
  // Moves to `index` at `fromMs` and starts the player unless the controller holds the jump.
  QCoro::Task<PlayerResult> moveAndStart(int index, qint64 fromMs);
  void broadcastPlaybackEvent();

  TailPlayers tails_;
  MediaPlayer player_;
  PlayOrder order_;
  QueueSources sources_;
  SessionTransport transport_;
  SessionPublisher published_;
  bool wasPlaying_ = false;
};

}  // namespace pylo
