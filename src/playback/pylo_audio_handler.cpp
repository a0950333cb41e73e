#include "playback/pylo_audio_handler.h"

#include <algorithm>

namespace pylo {

PyloAudioHandler::PyloAudioHandler(MediaPlayerOptions options, TimerSource& timers, QObject* parent)
    : PlaybackHandler(parent),
      tails_(options),
      player_(std::move(options)),
      order_(player_),
      sources_(player_, order_.shuffleOrder(), timers),
      transport_(player_, *this, [this] { return readIsLive && readIsLive(); }, [this] { refreshControls(); }),
      published_(player_, SessionPublisher::Reads{
                              .waiting = [this] { return readWaiting && readWaiting(); },
                              .held = [this] { return readHeld && readHeld(); },
                              .jumpingTo = [this] { return readJumpingTo ? readJumpingTo() : std::nullopt; },
                              .shownPosition = [this] { return readShownPosition ? readShownPosition() : std::nullopt; },
                              .liveStopped = [this] { return transport_.liveStopped(); },
                          }) {
  connect(&published_, &SessionPublisher::queuePublished, this, &PyloAudioHandler::queuePublished);
  connect(&published_, &SessionPublisher::itemPublished, this, &PyloAudioHandler::itemPublished);
  connect(&published_, &SessionPublisher::statePublished, this, &PyloAudioHandler::statePublished);
  connect(&player_, &MediaPlayer::processingStateChanged, this, [this] {
    broadcastPlaybackEvent();
    if (player_.processingState() == ProcessingState::completed) emit processingCompleted();
  });
  connect(&player_, &MediaPlayer::durationChanged, this, &PyloAudioHandler::broadcastPlaybackEvent);
  connect(&player_, &MediaPlayer::positionChanged, this, &PyloAudioHandler::positionChanged);
  connect(&player_, &MediaPlayer::positionDiscontinuity, this,
          [this](DiscontinuityReason reason, std::optional<int> previous) {
            broadcastPlaybackEvent();
            if (reason == DiscontinuityReason::seek) emit seeked(player_.positionMs());
            if (reason == DiscontinuityReason::autoAdvance) emit autoAdvanced(previous);
          });
  connect(&player_, &MediaPlayer::playingChanged, this, [this] {
    if (player_.playing() != wasPlaying_) {
      wasPlaying_ = player_.playing();
      refreshControls();
    }
    emit playingChanged();
  });
  connect(&player_, &MediaPlayer::currentIndexChanged, this, [this] {
    published_.publishItemUnlessHeld(player_.currentIndex());
    broadcastPlaybackEvent();
    emit currentIndexChanged();
  });
  connect(&player_, &MediaPlayer::shuffleModeChanged, this, [this] {
    published_.publishShuffle();
    emit shuffleModeChanged();
  });
  connect(&player_, &MediaPlayer::loopModeChanged, this, [this] {
    published_.publishRepeat(order_.repeatMode());
    emit loopModeChanged();
  });
  connect(&player_, &MediaPlayer::errorOccurred, this, &PyloAudioHandler::errorOccurred);
}

// ---- the queue's side ----

QCoro::Task<PlayerResult> PyloAudioHandler::setQueueSources(QList<MediaItem> items,
                                                            QList<PlayableSource> sources,
                                                            int initialIndex, qint64 initialPositionMs) {
  transport_.forgetLiveStop();
  const bool empty = items.isEmpty();
  const int start = empty ? 0 : std::clamp(initialIndex, 0, int(items.size()) - 1);
  published_.installList(std::move(items), empty ? std::nullopt : std::optional<int>(start));
  if (empty) {
    QCoro::Task<PlayerResult> clearing = sources_.install({}, 0, 0);
    co_return co_await std::move(clearing);
  }
  QCoro::Task<PlayerResult> setting = sources_.install(std::move(sources), start, initialPositionMs);
  const PlayerResult result = co_await std::move(setting);
  if (onPushSpeed) {
    QCoro::Task<> pushing = onPushSpeed();
    co_await std::move(pushing);
  }
  co_return PlayerResult(result);
}

QCoro::Task<PlayerResult> PyloAudioHandler::insertQueueSource(int index, MediaItem item,
                                                              PlayableSource source) {
  published_.insertItem(index, std::move(item));
  return sources_.insert(index, std::move(source));
}

QCoro::Task<PlayerResult> PyloAudioHandler::removeQueueItemAtIndex(int index) {
  published_.removeItem(index);
  return sources_.removeAt(index);
}

QCoro::Task<PlayerResult> PyloAudioHandler::moveQueueItem(int from, int to) {
  published_.moveItem(from, to);
  return sources_.move(from, to);
}

QCoro::Task<PlayerResult> PyloAudioHandler::replaceQueueSource(int index, PlayableSource source,
                                                               std::optional<MediaItem> item) {
  if (item) published_.replaceItem(index, std::move(*item));
  return sources_.replace(index, std::move(source));
}

void PyloAudioHandler::publishColdItem(const MediaItem& item) {
  if (published_.publishColdItem(item)) broadcastPlaybackEvent();
}

QCoro::Task<PlayerResult> PyloAudioHandler::jumpTo(int index) { return moveAndStart(index, 0); }

QCoro::Task<PlayerResult> PyloAudioHandler::jumpToPlay(int index, qint64 fromMs) {
  // A pause still fading out is called off; otherwise the jump is no new play turn.
  transport_.callOffPauseFade();
  return moveAndStart(index, fromMs);
}

QCoro::Task<PlayerResult> PyloAudioHandler::moveAndStart(int index, qint64 fromMs) {
  if (index < 0 || index >= publishedQueue().size()) co_return PlayerResult();
  QCoro::Task<PlayerResult> seeking = player_.seek(fromMs, index);
  const PlayerResult sought = co_await std::move(seeking);
  if (!sought) co_return PlayerResult(sought);
  if (!player_.playing() && !(holdsJump && holdsJump())) playEngine();
  co_return PlayerResult();
}

void PyloAudioHandler::queueSettled() { published_.settled(); }

void PyloAudioHandler::jumpChanged() {
  published_.publishItemUnlessHeld(player_.currentIndex());
  refreshControls();
}

// ---- transport ----

QCoro::Task<PlayerResult> PyloAudioHandler::resume() { return transport_.resume(); }

QCoro::Task<PlayerResult> PyloAudioHandler::playEngine() { return transport_.playEngine(); }

void PyloAudioHandler::pause() {
  if (onForgetInterruptionPause) onForgetInterruptionPause();
  transport_.pause(true);
}

void PyloAudioHandler::pauseNow() { transport_.pause(false); }

QCoro::Task<PlayerResult> PyloAudioHandler::seekTo(qint64 positionMs, std::optional<int> index) {
  return player_.seek(positionMs, index);
}

QCoro::Task<PlayerResult> PyloAudioHandler::stepTo(int index, qint64 fromMs) {
  return player_.seek(fromMs, index);
}

QCoro::Task<PlayerResult> PyloAudioHandler::setShuffleMode(bool on) {
  order_.setShuffleMode(on);
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> PyloAudioHandler::setSpeed(double speed) {
  player_.setSpeed(speed);
  co_return PlayerResult();
}

// ---- the media controls' requests ----

QCoro::Task<> PyloAudioHandler::play() {
  if (onPlayFromSession) {
    QCoro::Task<> playing = onPlayFromSession();
    co_await std::move(playing);
    co_return;
  }
  QCoro::Task<PlayerResult> resuming = resume();
  co_await std::move(resuming);
}

QCoro::Task<> PyloAudioHandler::stop() {
  transport_.noteStop();
  published_.forgetLatches();
  player_.stop();
  if (pauseLanded) pauseLanded();
  published_.publishStopped();
  co_return;
}

QCoro::Task<> PyloAudioHandler::seek(qint64 positionMs) {
  if (onSeekFromSession) {
    QCoro::Task<> seeking = onSeekFromSession(positionMs);
    co_await std::move(seeking);
    co_return;
  }
  QCoro::Task<PlayerResult> seeking = seekTo(positionMs);
  co_await std::move(seeking);
}

QCoro::Task<> PyloAudioHandler::skipToNext() {
  if (onNext) {
    QCoro::Task<> moving = onNext();
    co_await std::move(moving);
    co_return;
  }
  QCoro::Task<PlayerResult> moving = advance();
  co_await std::move(moving);
}

QCoro::Task<> PyloAudioHandler::skipToPrevious() {
  if (onPrevious) {
    QCoro::Task<> moving = onPrevious();
    co_await std::move(moving);
    co_return;
  }
  QCoro::Task<PlayerResult> moving = stepBack();
  co_await std::move(moving);
}

QCoro::Task<> PyloAudioHandler::seekBy(qint64 offsetMs) {
  const std::optional<MediaItem>& item = publishedItem();
  qint64 length = item && item->durationMs ? *item->durationMs : 0;
  if (length <= 0) length = player_.durationMs().value_or(0);
  const qint64 target = std::clamp<qint64>(shownPosition() + offsetMs, 0, std::max<qint64>(0, length));
  QCoro::Task<> seeking = seek(target);
  co_await std::move(seeking);
}

// ---- publishing ----

void PyloAudioHandler::broadcastPlaybackEvent() {
  published_.broadcast();
  emit playbackEvent();
}

void PyloAudioHandler::refreshControls() { broadcastPlaybackEvent(); }

}  // namespace pylo
