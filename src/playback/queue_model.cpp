#include "playback/queue_model.h"

namespace pylo {

namespace {

QCoro::Task<> completeWhen(Done first, Done then) {
  co_await first;
  then.complete({});
}

QCoro::Task<> reportCompletion(Done predecessor, Completion<bool> race) {
  co_await predecessor;
  race.complete(true);
}

}  // namespace

QueueModel::QueueModel(QueueHandler& handler, QueueState& state, TimerSource& timers)
    : handler_(handler), state_(state), timers_(timers) {
  tail_.complete({});
}

int QueueModel::currentIndex() const {
  int index = 0;
  if (installIndex_) {
    index = *installIndex_;
  } else if (state_.phase == SessionPhase::live) {
    index = handler_.playerIndex().value_or(0);
  } else {
    index = state_.index;
  }
  return index < 0 || index >= entries_.size() ? 0 : index;
}

QueueEntryPtr QueueModel::currentEntry() const {
  if (entries_.isEmpty()) return nullptr;
  return entries_.at(currentIndex());
}

TrackPtr QueueModel::currentTrack() const {
  QueueEntryPtr entry = currentEntry();
  return entry ? entry->track : nullptr;
}

TrackList QueueModel::tracks() const {
  TrackList out;
  out.reserve(entries_.size());
  for (const QueueEntryPtr& entry : entries_) out.append(entry->track);
  return out;
}

int QueueModel::indexOf(const QueueEntryPtr& entry) const { return int(entries_.indexOf(entry)); }

QList<int> QueueModel::playOrder() const {
  const int n = int(entries_.size());
  if (handler_.shuffleModeOn()) {
    QList<int> shuffled = handler_.shuffleIndices();
    if (shuffled.size() == n) return shuffled;
  }
  QList<int> plain(n);
  for (int i = 0; i < n; ++i) plain[i] = i;
  return plain;
}

QList<QueueEntryPtr> QueueModel::ahead(bool wrap) const {
  const QList<int> order = playOrder();
  const qsizetype p = order.indexOf(currentIndex());
  QList<QueueEntryPtr> out;
  if (p < 0) return out;
  const qsizetype n = order.size();
  for (qsizetype i = 1; i < n && out.size() < 2; ++i) {
    qsizetype at = p + i;
    if (at >= n) {
      if (!wrap) break;
      at %= n;
    }
    out.append(entries_.at(order.at(at)));
  }
  return out;
}

TrackList QueueModel::refreshTracks(const QHash<QString, TrackPtr>& byId) {
  TrackList changed;
  for (const QueueEntryPtr& entry : entries_) {
    auto found = byId.constFind(entry->track->id);
    if (found == byId.constEnd() || found.value() == entry->track) continue;
    entry->track = found.value();
    changed.append(found.value());
  }
  return changed;
}

SessionTicket QueueModel::beginSession(bool byUser) {
  ++edits_;
  ++sessions_;
  if (byUser) ++userSessions_;
  return SessionTicket{edits_, byUser, false};
}

SessionTicket QueueModel::beginInstall() {
  ++edits_;
  return SessionTicket{edits_, false, false};
}

void QueueModel::endInstall(SessionTicket& ticket) {
  if (!ticket.byUser || ticket.ended) return;
  ticket.ended = true;
  --userSessions_;
}

void QueueModel::hold() { ++state_.holds; }

void QueueModel::release() {
  --state_.holds;
  if (state_.holds == 0) handler_.queueSettled();
}

void QueueModel::beginRestoredLoad() {
  if (state_.phase == SessionPhase::cold) state_.phase = SessionPhase::resolving;
}

void QueueModel::restoredLoadEnded() {
  if (state_.phase == SessionPhase::resolving || state_.phase == SessionPhase::installing)
    state_.phase = SessionPhase::cold;
}

void QueueModel::aimRestored(int index) {
  state_.fromStart = index == state_.index;
  state_.index = index;
  state_.position = 0;
}

void QueueModel::changedWholesale() {
  if (onChanged) onChanged();
}

QCoro::Task<bool> QueueModel::waitAtMost(Done predecessor) {
  if (predecessor.isComplete()) co_return true;
  Completion<bool> race;
  std::unique_ptr<PendingTimer> timer =
      timers_.start(waitDeadline, [race]() mutable { race.complete(false); });
  reportCompletion(predecessor, race);
  const bool inTime = co_await race;
  co_return inTime;
}

QCoro::Task<TransactResult> QueueModel::transact(QueueBody body, bool dropOnTimeout) {
  Done predecessor = tail_;
  Done mine;
  tail_ = mine;
  QCoro::Task<bool> waiting = waitAtMost(predecessor);
  const bool inTime = co_await std::move(waiting);
  if (!inTime && dropOnTimeout) {
    completeWhen(predecessor, mine);
    co_return TransactResult(TransactionOutcome::timedOut);
  }
  hold();
  QueueTransaction transaction(*this);
  QCoro::Task<PlayerResult> running = body(transaction);
  const PlayerResult result = co_await std::move(running);
  release();
  if (inTime) {
    mine.complete({});
  } else {
    // Overlapping a stuck predecessor: the chain still completes in order.
    completeWhen(predecessor, mine);
  }
  if (!result) co_return TransactResult(Unexpected{result.error()});
  co_return TransactResult(inTime ? TransactionOutcome::done : TransactionOutcome::timedOut);
}

QCoro::Task<PlayerResult> QueueTransaction::insert(int index, QueueEntryPtr entry, MediaItem item,
                                                   PlayableSource source) {
  model_.entries_.insert(index, std::move(entry));
  ++model_.edits_;
  QCoro::Task<PlayerResult> call = model_.handler_.insertQueueSource(index, std::move(item),
                                                                     std::move(source));
  co_return co_await std::move(call);
}

QCoro::Task<PlayerResult> QueueTransaction::removeAt(int index) {
  model_.entries_.removeAt(index);
  ++model_.edits_;
  QCoro::Task<PlayerResult> call = model_.handler_.removeQueueItemAtIndex(index);
  co_return co_await std::move(call);
}

QCoro::Task<PlayerResult> QueueTransaction::move(int from, int to) {
  QueueEntryPtr entry = model_.entries_.takeAt(from);
  model_.entries_.insert(to, std::move(entry));
  ++model_.edits_;
  QCoro::Task<PlayerResult> call = model_.handler_.moveQueueItem(from, to);
  co_return co_await std::move(call);
}

QCoro::Task<PlayerResult> QueueTransaction::fill(int index, PlayableSource source,
                                                 std::optional<QDateTime> filledAt,
                                                 std::optional<MediaItem> item) {
  QueueEntryPtr entry = model_.entries_.at(index);
  QCoro::Task<PlayerResult> call =
      model_.handler_.replaceQueueSource(index, std::move(source), std::move(item));
  const PlayerResult result = co_await std::move(call);
  if (!result) co_return PlayerResult(result);
  entry->pending = false;
  entry->filledAt = filledAt;
  entry->failedAt.reset();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> QueueTransaction::jumpTo(int index) {
  QCoro::Task<PlayerResult> call = model_.handler_.jumpTo(index);
  co_return co_await std::move(call);
}

QCoro::Task<PlayerResult> QueueTransaction::install(QList<QueueEntryPtr> entries,
                                                    QList<MediaItem> items,
                                                    QList<PlayableSource> sources, int start) {
  QueueState& state = model_.state_;
  state.phase = SessionPhase::live;
  state.index = 0;
  state.position = 0;
  state.fromStart = false;
  model_.entries_ = std::move(entries);
  model_.installIndex_ = start;
  model_.changedWholesale();
  QCoro::Task<PlayerResult> call =
      model_.handler_.setQueueSources(std::move(items), std::move(sources), start, 0);
  const PlayerResult result = co_await std::move(call);
  model_.installIndex_.reset();
  co_return PlayerResult(result);
}

QCoro::Task<PlayerResult> QueueTransaction::clear() {
  QueueState& state = model_.state_;
  model_.entries_.clear();
  state.phase = SessionPhase::live;
  state.index = 0;
  state.position = 0;
  state.fromStart = false;
  model_.changedWholesale();
  QCoro::Task<PlayerResult> call = model_.handler_.setQueueSources({}, {}, 0, 0);
  co_return co_await std::move(call);
}

QCoro::Task<PlayerResult> QueueTransaction::loadRestored(QList<QueueEntryPtr> entries,
                                                         QList<MediaItem> items,
                                                         QList<PlayableSource> sources, int index,
                                                         qint64 position) {
  QueueState& state = model_.state_;
  state.phase = SessionPhase::installing;
  state.index = index;
  state.position = position;
  model_.entries_ = std::move(entries);
  model_.changedWholesale();
  QCoro::Task<PlayerResult> call =
      model_.handler_.setQueueSources(std::move(items), std::move(sources), index, position);
  co_return co_await std::move(call);
}

void QueueTransaction::goLive() {
  model_.state_.phase = SessionPhase::live;
  model_.state_.fromStart = false;
}

void QueueTransaction::restoreCold(const TrackList& tracks, int index, qint64 position) {
  QList<QueueEntryPtr> entries;
  entries.reserve(tracks.size());
  for (const TrackPtr& track : tracks) entries.append(makeEntry(track, true));
  model_.entries_ = std::move(entries);
  QueueState& state = model_.state_;
  state.phase = SessionPhase::cold;
  state.index = index;
  state.position = position;
  state.fromStart = false;
  ++model_.sessions_;
  ++model_.edits_;
}

void QueueTransaction::insertCold(int index, TrackPtr track) {
  model_.entries_.insert(index, makeEntry(std::move(track), true));
  if (index <= model_.state_.index && model_.entries_.size() >= 2) ++model_.state_.index;
  ++model_.edits_;
}

void QueueTransaction::appendCold(TrackPtr track) {
  insertCold(int(model_.entries_.size()), std::move(track));
}

void QueueTransaction::removeCold(int index) {
  QueueState& state = model_.state_;
  model_.entries_.removeAt(index);
  if (index < state.index) {
    --state.index;
  } else if (index == state.index) {
    state.position = 0;
    if (state.index >= model_.entries_.size()) state.index = 0;
  }
  ++model_.edits_;
}

void QueueTransaction::moveCold(int from, int to) {
  QueueEntryPtr entry = model_.entries_.takeAt(from);
  model_.entries_.insert(to, std::move(entry));
  QueueState& state = model_.state_;
  if (from == state.index) {
    state.index = to;
  } else {
    if (from < state.index) --state.index;
    if (to <= state.index) ++state.index;
  }
  ++model_.edits_;
}

}  // namespace pylo
