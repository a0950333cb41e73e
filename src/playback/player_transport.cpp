#include <QDebug>

#include "playback/player_controller.h"

namespace pylo {

std::optional<int> PlayerController::jumpingTo() const {
  if (!jumpEntry_ || model_.sessions() != jumpSessions_) return std::nullopt;
  const int at = model_.indexOf(jumpEntry_);
  return at < 0 ? std::nullopt : std::optional<int>(at);
}

bool PlayerController::pausedSince(int turn) const {
  return handler_.playTurn() != turn && handler_.pauseRequested();
}

QCoro::Task<> PlayerController::toggle() {
  if (model_.entries().isEmpty()) co_return;
  if (queueState_.phase == SessionPhase::live) {
    if (playing()) {
      handler_.pause();
      co_return;
    }
    if (handler_.completedNow() && !jumpingTo()) {
      // A finished queue plays again from the start of its play order.
      QCoro::Task<bool> jumping = jumpToFetched(orderStart());
      const bool played = co_await std::move(jumping);
      if (!played) co_return;
    }
    QCoro::Task<PlayerResult> resuming = handler_.resume();
    const PlayerResult resumed = co_await std::move(resuming);
    if (!resumed) qDebug().noquote() << "Pylo: play did not start (" + resumed.error().message + ")";
    co_return;
  }
  if (restoredPlayPending_) {
    // A second press cancels the play that waits for the restored queue.
    setRestoredPlayPending(false);
    co_return;
  }
  if (playRestored) {
    QCoro::Task<> restoring = playRestored();
    co_await std::move(restoring);
  }
}

// A restored queue is loaded into the player before the first skip acts on it.
QCoro::Task<bool> PlayerController::goLive() {
  if (queueState_.phase == SessionPhase::live) co_return true;
  if (!hydrateFor) co_return false;
  QCoro::Task<bool> hydrating = hydrateFor(model_.sessions());
  co_return co_await std::move(hydrating);
}

QCoro::Task<> PlayerController::next() {
  QCoro::Task<bool> going = goLive();
  if (!co_await std::move(going)) co_return;
  dropJump();
  forgetFailures();
  const qint64 duration = currentDuration();
  const qint64 at = position();
  flushPlayed();
  if (songPlaying() && !heldEntry_ && duration > 0 && at < duration * 0.9 && noteTrackEnd) {
    const TrackPtr track = currentTrack();
    noteTrackEnd(false, track ? std::optional<QString>(track->id) : std::nullopt, at < duration / 3.0);
  }
  endCrossfade();
  if (!model_.entries().isEmpty() && repeat() == RepeatSetting::off && !handler_.nextIndex()) {
    if (mustYield() || !autoplayCandidate) co_return;
    QSet<QString> ids;
    for (const QueueEntryPtr& entry : model_.entries()) ids.insert(entry->track->id);
    const TrackPtr candidate = autoplayCandidate(ids);
    if (!candidate) co_return;
    QCoro::Task<bool> adding = add(candidate, true, false, true);
    co_await std::move(adding);
    co_return;
  }
  const std::optional<int> target = handler_.nextIndex();
  if (target && *target >= 0 && *target < model_.entries().size()) {
    const QueueEntryPtr current = currentEntry();
    const int sessions = model_.sessions();
    QCoro::Task<bool> ensuring = ensure(model_.entries().at(*target));
    co_await std::move(ensuring);
    if (model_.sessions() != sessions || currentEntry() != current) co_return;
  }
  QCoro::Task<PlayerResult> advancing = handler_.advance();
  co_await std::move(advancing);
}

QCoro::Task<> PlayerController::previous() {
  QCoro::Task<bool> going = goLive();
  if (!co_await std::move(going)) co_return;
  dropJump();
  forgetFailures();
  endCrossfade();
  const std::optional<int> target = handler_.stepBackTarget();
  if (!target || *target < 0 || *target >= model_.entries().size()) {
    QCoro::Task<PlayerResult> stepping = handler_.stepBack();
    co_await std::move(stepping);
    co_return;
  }
  const QueueEntryPtr current = currentEntry();
  const QueueEntryPtr entry = model_.entries().at(*target);
  const int sessions = model_.sessions();
  QCoro::Task<bool> ensuring = ensure(entry);
  co_await std::move(ensuring);
  const int at = model_.indexOf(entry);
  if (model_.sessions() != sessions || currentEntry() != current || at < 0) co_return;
  QCoro::Task<PlayerResult> stepping = handler_.stepTo(at);
  co_await std::move(stepping);
}

QCoro::Task<> PlayerController::seek(qint64 positionMs) {
  setFadeInWindow(false);
  if (noteSeek) noteSeek();
  if (jumpingTo()) {
    // The song being jumped to starts there once it is fetched.
    jumpSeek_ = std::max<qint64>(0, positionMs);
    handler_.refreshControls();
    notify();
    co_return;
  }
  if (heldEntry_ && heldEntry_ == currentEntry()) {
    heldPosition_ = positionMs;
    notify();
    co_return;
  }
  if (queueState_.phase == SessionPhase::live) {
    QCoro::Task<PlayerResult> seeking = handler_.seekTo(positionMs);
    co_await std::move(seeking);
    co_return;
  }
  const qint64 duration = currentDuration();
  const qint64 ms = duration > 0 ? std::clamp<qint64>(positionMs, 0, duration) : std::max<qint64>(positionMs, 0);
  model_.seekRestored(ms);
  if (saveRestoredPosition) {
    saveRestoredPosition(ms);
  } else {
    stateStore_.savePosition(ms);
  }
  notify();
}

QCoro::Task<> PlayerController::playQueueItem(int index) {
  if (index < 0 || index >= model_.entries().size()) co_return;
  if (queueState_.phase == SessionPhase::cold || queueState_.phase == SessionPhase::resolving) {
    model_.aimRestored(index);
    if (playRestored) {
      QCoro::Task<> restoring = playRestored();
      co_await std::move(restoring);
    }
    co_return;
  }
  if (queueState_.phase == SessionPhase::installing) {
    if (!hydrateFor) co_return;
    QCoro::Task<bool> hydrating = hydrateFor(model_.sessions());
    if (!co_await std::move(hydrating) || index >= model_.entries().size()) co_return;
  }
  forgetFailures();
  QCoro::Task<bool> jumping = jumpToFetched(index);
  co_await std::move(jumping);
}

QCoro::Task<bool> PlayerController::jumpToFetched(int index) {
  if (index < 0 || index >= model_.entries().size()) co_return true;
  const QueueEntryPtr entry = model_.entries().at(index);
  const int sessions = model_.sessions();
  const int turn = handler_.playTurn();
  const int number = ++jumpCount_;
  jumpSeek_.reset();
  showJump(entry->pending ? entry : nullptr, turn);
  auto clearMarker = [&] {
    if (jumpCount_ == number) showJump(nullptr, turn);
  };
  QCoro::Task<bool> ensuring = ensure(entry);
  co_await std::move(ensuring);
  if (model_.sessions() != sessions) {
    clearMarker();
    co_return true;
  }
  if (pausedSince(turn) && pauseSignal_) {
    const Done fading = *pauseSignal_;
    co_await fading;
  }
  if (jumpCount_ != number) co_return false;
  const int at = model_.indexOf(entry);
  if (at < 0) {
    clearMarker();
    co_return true;
  }
  qint64 start = jumpStart(entry);
  if (!entry->pending && jumpSeek_) {
    start = *jumpSeek_;
    if (startedId_ != entry->track->id) presetStartId_ = entry->track->id;
  }
  if (pausedSince(turn)) {
    QCoro::Task<PlayerResult> stepping = handler_.stepTo(at, start);
    co_await std::move(stepping);
    clearMarker();
    co_return false;
  }
  QCoro::Task<PlayerResult> jumping = handler_.jumpToPlay(at, start);
  co_await std::move(jumping);
  clearMarker();
  co_return true;
}

void PlayerController::showJump(QueueEntryPtr entry, int turn) {
  if (entry == jumpEntry_ && (!entry || turn == jumpTurn_)) return;
  jumpEntry_ = std::move(entry);
  jumpSessions_ = model_.sessions();
  jumpTurn_ = turn;
  handler_.jumpChanged();
  notify();
}

void PlayerController::dropJump() {
  ++jumpCount_;
  showJump(nullptr, handler_.playTurn());
}

qint64 PlayerController::jumpStart(const QueueEntryPtr& entry) {
  if (entry->pending || startedId_ != entry->track->id) return 0;
  // The song's start work already ran and will not run again: its end is handled afresh.
  freshPlay();
  return startMsFor ? std::max<qint64>(0, startMsFor(*entry->track, true)) : 0;
}

bool PlayerController::holdsPlay() {
  if (heldEntry_) return true;
  if (jumpingTo()) {
    notify();
    return true;
  }
  const QueueEntryPtr entry = currentEntry();
  if (queueState_.phase != SessionPhase::live || queueState_.holds > 0 || !entry || !entry->pending)
    return false;
  heldEntry_ = entry;
  heldPlays_ = true;
  heldPosition_.reset();
  notify();
  fetchCurrent(entry, true);
  return true;
}

bool PlayerController::holdsJump() {
  if (!heldEntry_) return failedEntry_ && failedEntry_ == currentEntry();
  if (!heldPlays_) {
    heldPlays_ = true;
    notify();
  }
  return true;
}

QCoro::Task<> PlayerController::shuffleTracks(TrackList tracks) {
  TrackList list = tracks;
  if (playable) {
    TrackList kept;
    for (const TrackPtr& track : tracks)
      if (playable(track->id)) kept.append(track);
    if (!kept.isEmpty()) list = kept;
  }
  if (list.isEmpty()) co_return;
  std::uniform_int_distribution<int> pick(0, int(list.size()) - 1);
  QCoro::Task<> playing = playFromTracks(list, pick(random_), true);
  co_await std::move(playing);
}

QCoro::Task<> PlayerController::toggleShuffle() {
  QCoro::Task<PlayerResult> switching = handler_.setShuffleMode(!shuffleOn());
  const PlayerResult switched = co_await std::move(switching);
  if (!switched) qDebug().noquote() << "Pylo: shuffle did not change (" + switched.error().message + ")";
  notify();
}

void PlayerController::cycleRepeat() {
  switch (handler_.repeatMode()) {
    case RepeatSetting::off:
      handler_.setRepeatMode(RepeatSetting::all);
      return;
    case RepeatSetting::all:
      handler_.setRepeatMode(RepeatSetting::one);
      return;
    case RepeatSetting::one:
      handler_.setRepeatMode(RepeatSetting::off);
      return;
  }
}

TrackList PlayerController::upNext() const {
  const QList<int> order = model_.playOrder();
  const int current = currentIndex();
  const qsizetype p = order.indexOf(current);
  const qsizetype n = order.size();
  TrackList out;
  if (p >= 0) {
    for (qsizetype i = 1; i < n && out.isEmpty(); ++i) {
      qsizetype c = p + i;
      if (c >= n) {
        if (repeat() != RepeatSetting::all) break;
        c %= n;
        if (order.at(c) == current) break;
      }
      out.append(model_.trackAt(order.at(c)));
    }
  }
  if (repeat() == RepeatSetting::all || !out.isEmpty() || !autoplayCandidate) return out;
  QSet<QString> ids;
  for (const QueueEntryPtr& entry : model_.entries()) ids.insert(entry->track->id);
  if (const TrackPtr candidate = autoplayCandidate(ids)) out.append(candidate);
  return out;
}

TrackPtr PlayerController::previousTrack() const {
  const QList<int> order = model_.playOrder();
  const qsizetype p = order.indexOf(currentIndex());
  if (order.isEmpty() || p < 0) return nullptr;
  if (p > 0) return model_.trackAt(order.at(p - 1));
  if (repeat() == RepeatSetting::all && order.size() >= 2) return model_.trackAt(order.last());
  return nullptr;
}

void PlayerController::onAutoAdvanced(std::optional<int> endedIndex) {
  if (swapping_) return;
  if (removal_ != Removal::none) {
    removal_ = Removal::none;
    return;
  }
  const bool valid = endedIndex && *endedIndex >= 0 && *endedIndex < model_.entries().size();
  if (valid && model_.entries().at(*endedIndex)->pending) return;
  const std::optional<QString> endedTrack =
      valid ? std::optional<QString>(model_.trackAt(*endedIndex)->id) : std::nullopt;
  flushPlayed();
  setFadeInWindow(crossfadeOn());
  // The new current entry starts as a new song, even when it is the same song again.
  startedId_.reset();
  overlapTrackId_.reset();
  if (noteTrackEnd) noteTrackEnd(true, endedTrack, false);
  noteSleepTrack(valid ? endedIndex : std::nullopt);
}

void PlayerController::onProcessingCompleted() {
  if (!loadingRestored()) {
    const TrackPtr track = currentTrack();
    if (track && !isRadioTrack(track) && endedId_ != track->id && handler_.playingNow()) {
      endedId_ = track->id;
      flushPlayed();
      if (noteTrackEnd) noteTrackEnd(true, track->id, false);
    }
    onQueueCompleted();
  }
  notify();
}

}  // namespace pylo
