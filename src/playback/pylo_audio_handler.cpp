#include "playback/pylo_audio_handler.h"

#include <QDebug>
#include <QHash>
#include <algorithm>

namespace pylo {

namespace {

// A failed gate counts as done: play requests must not wait for ever on it.
QCoro::Task<> settleGate(Done gate, Done settled) {
  co_await gate;
  settled.complete({});
}

QCoro::Task<> markReady(Done gate, std::function<void()> then) {
  co_await gate;
  then();
}

PublishedProcessing publishedOf(ProcessingState state) {
  switch (state) {
    case ProcessingState::idle:
      return PublishedProcessing::idle;
    case ProcessingState::loading:
      return PublishedProcessing::loading;
    case ProcessingState::ready:
      return PublishedProcessing::ready;
    case ProcessingState::completed:
      return PublishedProcessing::completed;
  }
  return PublishedProcessing::idle;
}

}  // namespace

PyloAudioHandler::PyloAudioHandler(MediaPlayerOptions options, TimerSource& timers, QObject* parent)
    : PlaybackHandler(parent), timers_(timers), tails_(options), player_(std::move(options)) {
  ready_.complete({});
  state_.controls = controls(false);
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
    if (!held()) publishItem(player_.currentIndex());
    broadcastPlaybackEvent();
    emit currentIndexChanged();
  });
  connect(&player_, &MediaPlayer::shuffleModeChanged, this, [this] {
    publishShuffle();
    emit shuffleModeChanged();
  });
  connect(&player_, &MediaPlayer::loopModeChanged, this, [this] {
    publishRepeat();
    emit loopModeChanged();
  });
  connect(&player_, &MediaPlayer::errorOccurred, this, &PyloAudioHandler::errorOccurred);
}

// ---- the queue's side ----

QCoro::Task<PlayerResult> PyloAudioHandler::setQueueSources(QList<MediaItem> items,
                                                            QList<PlayableSource> sources,
                                                            int initialIndex, qint64 initialPositionMs) {
  liveStopped_ = false;
  busyShown_ = false;
  coldShown_ = false;
  shuffleOrder_.keptOrder.reset();
  publishQueue(items);
  if (items.isEmpty()) {
    item_.reset();
    emit itemPublished();
    player_.stop();
    QCoro::Task<PlayerResult> clearing = player_.setSources({}, 0, 0, &shuffleOrder_);
    co_return co_await std::move(clearing);
  }
  const int start = std::clamp(initialIndex, 0, int(items.size()) - 1);
  item_ = items.at(start);
  emit itemPublished();
  QCoro::Task<PlayerResult> setting =
      player_.setSources(std::move(sources), start, initialPositionMs, &shuffleOrder_);
  const PlayerResult result = co_await std::move(setting);
  if (onPushSpeed) {
    QCoro::Task<> pushing = onPushSpeed();
    co_await std::move(pushing);
  }
  co_return PlayerResult(result);
}

QCoro::Task<PlayerResult> PyloAudioHandler::insertQueueSource(int index, MediaItem item,
                                                              PlayableSource source) {
  QList<MediaItem> items = queue_;
  items.insert(std::clamp<qsizetype>(index, 0, items.size()), std::move(item));
  publishQueue(std::move(items));
  QCoro::Task<PlayerResult> inserting = player_.insertSource(index, std::move(source));
  co_return co_await std::move(inserting);
}

QCoro::Task<PlayerResult> PyloAudioHandler::removeQueueItemAtIndex(int index) {
  if (index >= 0 && index < queue_.size()) {
    QList<MediaItem> items = queue_;
    items.removeAt(index);
    publishQueue(std::move(items));
  }
  QCoro::Task<PlayerResult> removing = player_.removeSourceAt(index);
  co_return co_await std::move(removing);
}

QCoro::Task<PlayerResult> PyloAudioHandler::moveQueueItem(int from, int to) {
  if (from >= 0 && from < queue_.size() && to >= 0 && to < queue_.size()) {
    QList<MediaItem> items = queue_;
    items.move(from, to);
    publishQueue(std::move(items));
  }
  QCoro::Task<PlayerResult> moving = player_.moveSource(from, to);
  co_return co_await std::move(moving);
}

QCoro::Task<> PyloAudioHandler::indexReaches(int index) {
  if (player_.currentIndex() == index) co_return;
  Done reached;
  QMetaObject::Connection watch = connect(&player_, &MediaPlayer::currentIndexChanged, this, [this, index, reached]() mutable {
    if (player_.currentIndex() == index) reached.complete({});
  });
  std::unique_ptr<PendingTimer> limit = timers_.start(indexWait, [reached]() mutable { reached.complete({}); });
  co_await reached;
  disconnect(watch);
}

QCoro::Task<PlayerResult> PyloAudioHandler::replaceQueueSource(int index, PlayableSource source,
                                                               std::optional<MediaItem> item) {
  if (item && index >= 0 && index < queue_.size()) {
    QList<MediaItem> items = queue_;
    items[index] = *item;
    publishQueue(std::move(items));
  }
  const std::optional<int> current = player_.currentIndex();
  const bool before = current && index < *current;
  shuffleOrder_.keepSlotOf(index);
  QCoro::Task<PlayerResult> inserting = player_.insertSource(index + 1, std::move(source));
  const PlayerResult inserted = co_await std::move(inserting);
  if (!inserted) {
    shuffleOrder_.forget();
    co_return PlayerResult(inserted);
  }
  if (before) {
    QCoro::Task<> shifted = indexReaches(*current + 1);
    co_await std::move(shifted);
  }
  QCoro::Task<PlayerResult> removing = player_.removeSourceAt(index);
  const PlayerResult removed = co_await std::move(removing);
  if (!removed) {
    shuffleOrder_.forget();
    // Keep the player's list as long as the queue's.
    QCoro::Task<PlayerResult> undoing = player_.removeSourceAt(index + 1);
    co_await std::move(undoing);
    co_return PlayerResult(removed);
  }
  if (before) {
    QCoro::Task<> back = indexReaches(*current);
    co_await std::move(back);
  }
  co_return PlayerResult();
}

void PyloAudioHandler::replaceQueueItems(const QHash<QString, MediaItem>& byId) {
  if (byId.isEmpty()) return;
  QList<MediaItem> items = queue_;
  for (MediaItem& item : items) {
    const auto found = byId.constFind(item.id);
    if (found != byId.constEnd()) item = found.value();
  }
  publishQueue(std::move(items));
  if (item_) {
    const auto found = byId.constFind(item_->id);
    if (found != byId.constEnd()) {
      item_ = found.value();
      emit itemPublished();
    }
  }
}

void PyloAudioHandler::publishColdItem(const MediaItem& item) {
  if (item_) return;
  item_ = item;
  coldShown_ = true;
  emit itemPublished();
  broadcastPlaybackEvent();
}

QCoro::Task<PlayerResult> PyloAudioHandler::jumpTo(int index) {
  if (index < 0 || index >= queue_.size()) co_return PlayerResult();
  QCoro::Task<PlayerResult> seeking = player_.seek(0, index);
  const PlayerResult sought = co_await std::move(seeking);
  if (!sought) co_return PlayerResult(sought);
  if (!player_.playing() && !(holdsJump && holdsJump())) playEngine();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> PyloAudioHandler::jumpToPlay(int index, qint64 fromMs) {
  // A pause still fading out is called off; otherwise the jump is no new play turn.
  if (pauseFades_ > 0) {
    ++playTurn_;
    pauseRequested_ = false;
    if (fadeInForPlay) fadeInForPlay();
  }
  if (index < 0 || index >= queue_.size()) co_return PlayerResult();
  QCoro::Task<PlayerResult> seeking = player_.seek(fromMs, index);
  const PlayerResult sought = co_await std::move(seeking);
  if (!sought) co_return PlayerResult(sought);
  if (!player_.playing() && !(holdsJump && holdsJump())) playEngine();
  co_return PlayerResult();
}

void PyloAudioHandler::queueSettled() {
  publishItem(player_.currentIndex());
  const std::optional<int> shown = shownIndex();
  if (state_.queueIndex != shown) {
    PublishedPlayback next = state_;
    next.queueIndex = shown;
    next.updatePositionMs = shownPosition();
    next.bufferedPositionMs = 0;
    next.speed = player_.speed();
    publishState(next);
  }
}

void PyloAudioHandler::jumpChanged() {
  if (!held()) publishItem(player_.currentIndex());
  refreshControls();
}

// ---- transport ----

QCoro::Task<bool> PyloAudioHandler::startStands() {
  if (readyFlag_) co_return true;
  const int turn = playTurn_;
  Done gate = ready_;
  co_await gate;
  co_return turn == playTurn_;
}

QCoro::Task<PlayerResult> PyloAudioHandler::resume() {
  ++playTurn_;
  pauseRequested_ = false;
  QCoro::Task<bool> standing = startStands();
  if (!co_await std::move(standing)) co_return PlayerResult();
  if (liveStopped_ && onReopenLive) {
    liveStopped_ = false;
    QCoro::Task<bool> reopening = onReopenLive();
    co_await std::move(reopening);
    co_return PlayerResult();
  }
  liveStopped_ = false;
  if (fadeInForPlay) fadeInForPlay();
  if (holdsPlay && holdsPlay()) co_return PlayerResult();
  QCoro::Task<PlayerResult> playing = player_.play();
  co_return co_await std::move(playing);
}

QCoro::Task<PlayerResult> PyloAudioHandler::playEngine() {
  QCoro::Task<bool> standing = startStands();
  if (!co_await std::move(standing)) co_return PlayerResult();
  QCoro::Task<PlayerResult> playing = player_.play();
  const PlayerResult started = co_await std::move(playing);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
  co_return PlayerResult(started);
}

void PyloAudioHandler::pause() {
  if (onForgetInterruptionPause) onForgetInterruptionPause();
  pauseWith(true);
}

void PyloAudioHandler::pauseNow() { pauseWith(false); }

QCoro::Task<> PyloAudioHandler::pauseWith(bool fade) {
  const int turn = ++playTurn_;
  pauseRequested_ = true;
  if (fade && fadeOutForPause && player_.playing()) {
    ++pauseFades_;
    Done fading = fadeOutForPause();
    co_await fading;
    --pauseFades_;
    if (playTurn_ != turn) co_return;
  }
  if (readIsLive && readIsLive()) {
    // A live stream is not held paused: it would play stale audio on resume.
    liveStopped_ = true;
    player_.stop();
    refreshControls();
  } else {
    player_.pause();
  }
  if (playTurn_ == turn && pauseLanded) pauseLanded();
}

QCoro::Task<PlayerResult> PyloAudioHandler::seekTo(qint64 positionMs, std::optional<int> index) {
  QCoro::Task<PlayerResult> seeking = player_.seek(positionMs, index);
  co_return co_await std::move(seeking);
}

QCoro::Task<PlayerResult> PyloAudioHandler::advance() {
  const std::optional<int> next = player_.nextIndex();
  if (!next) co_return PlayerResult();
  QCoro::Task<PlayerResult> seeking = player_.seek(0, *next);
  co_return co_await std::move(seeking);
}

std::optional<int> PyloAudioHandler::stepBackTarget() const {
  if (player_.positionMs() > restartThresholdMs) return std::nullopt;
  return player_.previousIndex();
}

QCoro::Task<PlayerResult> PyloAudioHandler::stepBack() {
  const std::optional<int> target = stepBackTarget();
  QCoro::Task<PlayerResult> seeking = target ? player_.seek(0, *target) : player_.seek(0);
  co_return co_await std::move(seeking);
}

QCoro::Task<PlayerResult> PyloAudioHandler::stepTo(int index, qint64 fromMs) {
  QCoro::Task<PlayerResult> seeking = player_.seek(fromMs, index);
  co_return co_await std::move(seeking);
}

QCoro::Task<PlayerResult> PyloAudioHandler::setShuffleMode(bool on) {
  if (on) player_.shuffle();
  player_.setShuffleModeEnabled(on);
  co_return PlayerResult();
}

void PyloAudioHandler::reshuffle() { player_.shuffle(); }

void PyloAudioHandler::setRepeatMode(RepeatSetting mode) {
  switch (mode) {
    case RepeatSetting::off:
      player_.setLoopMode(LoopMode::off);
      return;
    case RepeatSetting::one:
      player_.setLoopMode(LoopMode::one);
      return;
    case RepeatSetting::all:
      player_.setLoopMode(LoopMode::all);
      return;
  }
}

RepeatSetting PyloAudioHandler::repeatMode() const {
  switch (player_.loopMode()) {
    case LoopMode::off:
      return RepeatSetting::off;
    case LoopMode::one:
      return RepeatSetting::one;
    case LoopMode::all:
      return RepeatSetting::all;
  }
  return RepeatSetting::off;
}

QCoro::Task<PlayerResult> PyloAudioHandler::setSpeed(double speed) {
  player_.setSpeed(speed);
  co_return PlayerResult();
}

void PyloAudioHandler::setReady(Done gate) {
  Done settled;
  settleGate(gate, settled);
  ready_ = settled;
  readyFlag_ = false;
  markReady(settled, [this, settled] {
    if (ready_.sameAs(settled)) readyFlag_ = true;
  });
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
  ++playTurn_;
  pauseRequested_ = true;
  liveStopped_ = false;
  busyShown_ = false;
  coldShown_ = false;
  player_.stop();
  if (pauseLanded) pauseLanded();
  PublishedPlayback next = state_;
  next.processing = PublishedProcessing::idle;
  next.playing = false;
  next.controls = controls(false);
  publishState(next);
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
  qint64 length = item_ && item_->durationMs ? *item_->durationMs : 0;
  if (length <= 0) length = player_.durationMs().value_or(0);
  const qint64 target = std::clamp<qint64>(shownPosition() + offsetMs, 0, std::max<qint64>(0, length));
  QCoro::Task<> seeking = seek(target);
  co_await std::move(seeking);
}

// ---- publishing ----

qint64 PyloAudioHandler::shownPosition() const {
  if (readShownPosition) {
    if (const std::optional<qint64> shown = readShownPosition()) return *shown;
  }
  return player_.positionMs();
}

std::optional<int> PyloAudioHandler::shownIndex() const {
  if (const std::optional<int> jump = jumpingTo()) return jump;
  if (!held()) return player_.currentIndex();
  return state_.queueIndex;
}

PublishedProcessing PyloAudioHandler::shownProcessing(bool waitingNow) {
  if (liveStopped_) return PublishedProcessing::ready;
  const ProcessingState s = player_.processingState();
  if (waitingNow && (!player_.playing() || jumpingTo())) {
    busyShown_ = true;
    return s == ProcessingState::loading ? PublishedProcessing::loading : PublishedProcessing::buffering;
  }
  if (s == ProcessingState::idle)
    return busyShown_ || coldShown_ ? PublishedProcessing::ready : PublishedProcessing::idle;
  busyShown_ = false;
  return publishedOf(s);
}

QList<MediaControl> PyloAudioHandler::controls(bool playing) const {
  return {MediaControl{"media-skip-backward", "Previous", MediaAction::skipToPrevious},
          playing ? MediaControl{"media-playback-pause", "Pause", MediaAction::pause}
                  : MediaControl{"media-playback-start", "Play", MediaAction::play},
          MediaControl{"media-skip-forward", "Next", MediaAction::skipToNext}};
}

void PyloAudioHandler::broadcastPlaybackEvent() {
  const bool w = waiting();
  const bool playing = player_.playing() || w;
  PublishedPlayback next = state_;
  next.controls = controls(playing);
  next.compactIndices = {0, 1, 2};
  next.processing = shownProcessing(w);
  next.playing = playing;
  next.updatePositionMs = shownPosition();
  next.bufferedPositionMs = player_.positionMs();
  next.speed = player_.speed();
  next.queueIndex = shownIndex();
  publishState(next);
  emit playbackEvent();
}

void PyloAudioHandler::refreshControls() { broadcastPlaybackEvent(); }

void PyloAudioHandler::publishShuffle() {
  PublishedPlayback next = state_;
  next.shuffle = player_.shuffleModeEnabled();
  next.controls = controls(player_.playing() || waiting());
  next.updatePositionMs = shownPosition();
  next.speed = player_.speed();
  publishState(next);
}

void PyloAudioHandler::publishRepeat() {
  PublishedPlayback next = state_;
  next.repeat = repeatMode();
  next.updatePositionMs = shownPosition();
  next.speed = player_.speed();
  publishState(next);
}

void PyloAudioHandler::publishItem(std::optional<int> index) {
  const std::optional<int> target = jumpingTo() ? jumpingTo() : index;
  if (!target || *target < 0 || *target >= queue_.size()) return;
  if (item_ && *item_ == queue_.at(*target)) return;
  item_ = queue_.at(*target);
  emit itemPublished();
}

void PyloAudioHandler::publishQueue(QList<MediaItem> items) {
  queue_ = std::move(items);
  emit queuePublished();
}

void PyloAudioHandler::publishState(const PublishedPlayback& next) {
  if (next == state_) return;
  state_ = next;
  emit statePublished();
}

}  // namespace pylo
