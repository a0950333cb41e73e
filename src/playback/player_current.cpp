#include <QDebug>

#include "core/text/app_lines.h"
#include "playback/player_controller.h"

namespace pylo {

void PlayerController::onCurrentIndexChanged() {
  if (queueState_.phase == SessionPhase::live && queueState_.holds == 0 && !loadingRestored()) {
    startCurrentTrack();
    lookAhead();
  }
  noteSnapshot();
  notify();
}

void PlayerController::startCurrentTrack(bool alreadyPositioned, bool fromStart) {
  checkHold();
  const QueueEntryPtr entry = currentEntry();
  if (entry && entry->pending) {
    fetchCurrent(entry);
    return;
  }
  const TrackPtr track = currentTrack();
  if (!track || startedId_ == track->id) return;
  if (listenedId_ != track->id) {
    listenedId_ = track->id;
    // A station is not a song: tuning in is no listen.
    if (noteListen && !isRadioTrack(track)) noteListen(track->id);
  }
  flushPlayed();
  startedId_ = track->id;
  freshPlay();
  trackStartWork(track, alreadyPositioned, fromStart);
}

QCoro::Task<> PlayerController::trackStartWork(TrackPtr track, bool alreadyPositioned, bool fromStart) {
  forgetAbLoopUnless(track->id);
  const bool jumpLanded = presetStartId_ == track->id;
  presetStartId_.reset();
  openOnRemote(track, alreadyPositioned, jumpLanded, fromStart);
  trackGain_ = gainFor ? gainFor(track->id) : 1.0;
  if (!std::isfinite(trackGain_) || trackGain_ < 0) trackGain_ = 1.0;
  applyVolume();
  if (noteSong) noteSong(track);
  QCoro::Task<> speeding = applyTrackSpeed(track);
  co_await std::move(speeding);
  if (startedId_ != track->id || alreadyPositioned || jumpLanded) co_return;
  const qint64 startMs = startMsFor ? startMsFor(*track, fromStart) : 0;
  if (startMs <= 0) co_return;
  QCoro::Task<PlayerResult> seeking = handler_.seekTo(startMs);
  co_await std::move(seeking);
}

QCoro::Task<> PlayerController::fetchCurrent(QueueEntryPtr entry, bool retry) {
  if (fetchingEntry_ == entry) co_return;
  if (failedEntry_ == entry) {
    if (!retry) co_return;
    failedEntry_.reset();
  }
  fetchingEntry_ = entry;
  QCoro::Task<> fetching = fetchCurrentHeld(entry, retry);
  co_await std::move(fetching);
  if (fetchingEntry_ == entry) fetchingEntry_.reset();
}

QCoro::Task<> PlayerController::fetchCurrentHeld(QueueEntryPtr entry, bool retry) {
  co_await nextEventLoopTurn();
  if (currentEntry() != entry || !entry->pending) co_return;
  if (heldEntry_ != entry) {
    heldEntry_ = entry;
    heldPlays_ = handler_.playingNow();
    heldPosition_.reset();
  }
  // The placeholder clip is never heard while the song's own source is on its way.
  if (handler_.playingNow()) handler_.pauseNow();
  notify();
  SourceSlot source;
  if (retry || !recentlyFailed(*entry, now())) {
    QCoro::Task<SourceSlot> fetching = fetch(entry);
    source = co_await std::move(fetching);
  }
  if (heldEntry_ != entry) co_return;
  const TrackPtr track = entry->track;
  if (!source) {
    const bool shouldPlay = releaseHold();
    notify();
    if (currentEntry() != entry) co_return;
    failedIds_.insert(track->id);
    failedEntry_ = entry;
    QCoro::Task<FailureStep> moving = moveOnAfterFailure(*track);
    if (co_await std::move(moving) != FailureStep::advanced) co_return;
    if (shouldPlay) {
      QCoro::Task<> starting = playQuietly();
      co_await std::move(starting);
    }
    co_return;
  }
  const std::optional<qint64> asked = heldPosition_;
  bool filled = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model_.indexOf(entry);
    if (i < 0 || std::optional<int>(i) != handler_.playerIndex() || !entry->pending) co_return PlayerResult();
    QCoro::Task<PlayerResult> swapping = swap(t, i, *source, track);
    const PlayerResult swapped = co_await std::move(swapping);
    if (!swapped) co_return PlayerResult(swapped);
    swapping_ = true;
    QCoro::Task<PlayerResult> seeking = handler_.seekTo(asked.value_or(0), i);
    co_await std::move(seeking);
    swapping_ = false;
    filled = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: filling the current song failed (" + ran.error().message + ")";
  const bool shouldPlay = releaseHold();
  if (!filled) {
    if (shouldPlay && !handler_.playingNow()) {
      QCoro::Task<> starting = playQuietly();
      co_await std::move(starting);
    }
    claimArrival();
    notify();
    co_return;
  }
  startCurrentTrack(asked.has_value());
  if (shouldPlay) {
    QCoro::Task<> starting = playQuietly();
    co_await std::move(starting);
  }
  notify();
  lookAhead();
}

void PlayerController::checkHold() {
  if (failedEntry_ && failedEntry_ != currentEntry()) failedEntry_.reset();
  if (!heldEntry_ || heldEntry_ == currentEntry()) return;
  if (releaseHold() && !handler_.playingNow()) playQuietly();
}

bool PlayerController::releaseHold() {
  const bool plays = heldEntry_ && heldPlays_;
  heldEntry_.reset();
  heldPlays_ = false;
  heldPosition_.reset();
  return plays;
}

void PlayerController::claimArrival() {
  if (queueState_.phase == SessionPhase::live && queueState_.holds == 0 && !loadingRestored())
    startCurrentTrack();
}

QCoro::Task<bool> PlayerController::ensure(QueueEntryPtr entry, bool byUser) {
  if (!entry->pending) co_return true;
  if (byUser) {
    if (failedEntry_ == entry) failedEntry_.reset();
    model_.beginFetch();
  }
  SourceSlot source;
  if (byUser || !recentlyFailed(*entry, now())) {
    QCoro::Task<SourceSlot> fetching = fetch(entry);
    source = co_await std::move(fetching);
  }
  if (byUser) model_.endFetch();
  if (!source) co_return false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model_.indexOf(entry);
    if (i < 0 || !entry->pending || std::optional<int>(i) == handler_.playerIndex()) co_return PlayerResult();
    QCoro::Task<PlayerResult> swapping = swap(t, i, *source, entry->track);
    const PlayerResult swapped = co_await std::move(swapping);
    co_return swapped;
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: filling a song failed (" + ran.error().message + ")";
  claimArrival();
  co_return true;
}

QCoro::Task<PlayerController::SourceSlot> PlayerController::fetch(QueueEntryPtr entry) {
  const auto running = inFlight_.constFind(entry.get());
  if (running != inFlight_.constEnd()) {
    const Completion<SourceSlot> shared = running.value();
    const SourceSlot source = co_await shared;
    co_return SourceSlot(source);
  }
  Completion<SourceSlot> shared;
  inFlight_.insert(entry.get(), shared);
  QCoro::Task<SourceSlot> fetching = fetchNow(entry);
  const SourceSlot source = co_await std::move(fetching);
  inFlight_.remove(entry.get());
  shared.complete(source);
  co_return SourceSlot(source);
}

QCoro::Task<PlayerController::SourceSlot> PlayerController::fetchNow(QueueEntryPtr entry) {
  QCoro::Task<SourceResult> resolving = sourceWithin(entry->track);
  const SourceResult source = co_await std::move(resolving);
  if (!source) {
    qDebug().noquote() << "Pylo: cannot fetch \"" + entry->track->title + "\" (" + source.error().message + ")";
    entry->failedAt = now();
    co_return SourceSlot();
  }
  entry->failedAt.reset();
  co_return SourceSlot(source.value());
}

bool PlayerController::recentlyFailed(const QueueEntry& entry, const QDateTime& at) const {
  return entry.failedAt && entry.failedAt->msecsTo(at) < std::chrono::milliseconds(failedFor).count();
}

bool PlayerController::due(const QueueEntry& entry, const QDateTime& at) const {
  if (recentlyFailed(entry, at)) return false;
  if (entry.pending) return true;
  if (!entry.filledAt) return false;
  return entry.filledAt->msecsTo(at) > std::chrono::milliseconds(freshFor).count();
}

QCoro::Task<PlayerResult> PlayerController::swap(QueueTransaction& t, int index, PlayableSource source,
                                                 TrackPtr track, std::optional<MediaItem> item) {
  if (handler_.sourceCount() != model_.entries().size()) co_return PlayerResult();
  // The handler puts the new source in after the old one, so the player's index moves.
  const bool moves = index <= handler_.playerIndex().value_or(0);
  if (moves) swapping_ = true;
  const std::optional<QDateTime> filledAt =
      registry_.isInstant(*track) ? std::nullopt : std::optional<QDateTime>(now());
  QCoro::Task<PlayerResult> filling = t.fill(index, std::move(source), filledAt, std::move(item));
  const PlayerResult filled = co_await std::move(filling);
  if (moves) swapping_ = false;
  co_return PlayerResult(filled);
}

PlayerController::AheadKey PlayerController::aheadKey() const {
  return AheadKey{currentIndex(), model_.entries().size(), model_.edits(), shuffleOn(), repeat()};
}

QCoro::Task<> PlayerController::lookAhead() {
  if (lookAheadRunning_) {
    lookAheadAgain_ = true;
    co_return;
  }
  lookAheadRunning_ = true;
  while (true) {
    lookAheadAgain_ = false;
    const AheadKey key = aheadKey();
    QCoro::Task<> pass = lookAheadOnce();
    co_await std::move(pass);
    if (!lookAheadAgain_ || aheadKey() == key) break;
  }
  lookAheadRunning_ = false;
}

QCoro::Task<> PlayerController::lookAheadOnce() {
  if (queueState_.phase != SessionPhase::live || queueState_.holds > 0 || model_.entries().isEmpty())
    co_return;
  const QDateTime at = now();
  QList<QueueEntryPtr> kept;
  for (const QueueEntryPtr& entry : model_.ahead(repeat() != RepeatSetting::off))
    if (due(*entry, at)) kept.append(entry);
  if (kept.isEmpty()) co_return;
  std::vector<QCoro::Task<SourceSlot>> running;
  running.reserve(kept.size());
  for (const QueueEntryPtr& entry : kept) running.push_back(fetch(entry));
  QList<SourceSlot> sources;
  for (QCoro::Task<SourceSlot>& task : running) {
    const SourceSlot source = co_await std::move(task);
    sources.append(source);
  }
  for (qsizetype k = 0; k < kept.size(); ++k) {
    if (!sources[k]) continue;
    const QueueEntryPtr entry = kept[k];
    const PlayableSource source = *sources[k];
    auto body = [this, entry, source](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      const int i = model_.indexOf(entry);
      if (i < 0 || std::optional<int>(i) == handler_.playerIndex() || !due(*entry, now()))
        co_return PlayerResult();
      QCoro::Task<PlayerResult> swapping = swap(t, i, source, entry->track);
      const PlayerResult swapped = co_await std::move(swapping);
      co_return swapped;
    };
    QCoro::Task<TransactResult> transaction = model_.transact(body);
    const TransactResult ran = co_await std::move(transaction);
    if (!ran) qDebug().noquote() << "Pylo: look-ahead fill failed (" + ran.error().message + ")";
    claimArrival();
  }
}

bool PlayerController::nothingLeftToTry() const {
  switch (repeat()) {
    case RepeatSetting::one:
      return true;
    case RepeatSetting::off:
      return false;
    case RepeatSetting::all:
      break;
  }
  for (const QueueEntryPtr& entry : model_.entries())
    if (!failedIds_.contains(entry->track->id)) return false;
  return true;
}

void PlayerController::sayCouldNotPlay(const Track& track, const QString& message, const QString& kind) {
  if (sayFailure) {
    sayFailure(track, message, kind);
  } else if (say) {
    say(message);
  }
}

QCoro::Task<> PlayerController::playQuietly() {
  QCoro::Task<PlayerResult> starting = handler_.playEngine();
  const PlayerResult started = co_await std::move(starting);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
}

int PlayerController::orderStart() const {
  const QList<int> order = model_.playOrder();
  return order.isEmpty() ? 0 : order.first();
}

void PlayerController::forgetFailures() {
  failedIds_.clear();
  recoveryTrackId_.reset();
}

}  // namespace pylo
