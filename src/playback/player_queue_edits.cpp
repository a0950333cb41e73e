#include <QDebug>

#include "playback/player_controller.h"

namespace pylo {

namespace {

// Runs `action` once `chain` has completed and makes its own end the new chain.
QCoro::Task<> afterChain(Done previous, Done mine, std::function<QCoro::Task<>()> action) {
  co_await previous;
  QCoro::Task<> running = action();
  co_await std::move(running);
  mine.complete({});
}

}  // namespace

QCoro::Task<bool> PlayerController::add(TrackPtr track, bool byApp, bool next, bool play) {
  const Done previous = addChain_;
  Done mine;
  addChain_ = mine;
  co_await previous;
  QCoro::Task<bool> adding = addNow(std::move(track), byApp, next, play);
  const bool added = co_await std::move(adding);
  mine.complete({});
  co_return added;
}

QCoro::Task<bool> PlayerController::addNow(TrackPtr track, bool byApp, bool next, bool play) {
  if (byApp && mustYield()) co_return false;
  const int sessions = model_.sessions();
  if (queueState_.phase != SessionPhase::live) {
    bool added = false;
    auto cold = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      if (queueState_.phase == SessionPhase::live || model_.sessions() != sessions || (byApp && mustYield()))
        co_return PlayerResult();
      if (next) {
        t.insertCold(currentIndex() + 1, track);
      } else {
        t.appendCold(track);
      }
      added = true;
      co_return PlayerResult();
    };
    QCoro::Task<TransactResult> transaction = model_.transact(cold);
    const TransactResult ran = co_await std::move(transaction);
    if (ran && *ran == TransactionOutcome::timedOut && !added) {
      qDebug().noquote() << "Pylo: the restored queue is still loading; edit dropped";
      co_return false;
    }
    if (added) {
      noteSnapshot();
      notify();
      co_return true;
    }
    if (queueState_.phase != SessionPhase::live || model_.sessions() != sessions) co_return false;
  }
  const int edits = model_.edits();
  const MediaItem item = mediaItemFor(*track, defaultArtUri ? defaultArtUri() : QUrl());
  QueueEntryPtr entry;
  PlayableSource source;
  std::optional<QUrl> placeholder;
  if (!play && !registry_.isInstant(*track)) {
    QCoro::Task<std::optional<QUrl>> standIn = pending_.uri();
    placeholder = co_await std::move(standIn);
  }
  if (placeholder) {
    entry = makeEntry(track, true);
    source = PlayableSource{*placeholder, {}};
  } else {
    QCoro::Task<SourceResult> resolving = sourceWithin(track);
    const SourceResult resolved = co_await std::move(resolving);
    if (!resolved) {
      qDebug().noquote() << "Pylo: queue add failed (" + track->title + ": " + resolved.error().message + ")";
      co_return false;
    }
    entry = makeEntry(track);
    if (!registry_.isInstant(*track)) entry->filledAt = now();
    source = resolved.value();
  }
  bool added = false;
  auto live = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model_.edits() != edits || queueState_.phase != SessionPhase::live || (byApp && mustYield()))
      co_return PlayerResult();
    const int length = int(model_.entries().size());
    const int at = next ? std::clamp(currentIndex() + 1, 0, length) : length;
    placeInOrder(next || play);
    QCoro::Task<PlayerResult> inserting = t.insert(at, entry, item, source);
    const PlayerResult inserted = co_await std::move(inserting);
    if (!inserted) co_return PlayerResult(inserted);
    added = true;
    if (play) {
      QCoro::Task<PlayerResult> jumping = t.jumpTo(model_.indexOf(entry));
      const PlayerResult jumped = co_await std::move(jumping);
      if (!jumped) co_return PlayerResult(jumped);
    }
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(live);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) {
    qDebug().noquote() << "Pylo: queue add failed (" + track->title + ": " + ran.error().message + ")";
  } else if (*ran == TransactionOutcome::timedOut && !added) {
    qDebug().noquote() << "Pylo: the queue is still changing; add dropped";
  }
  claimArrival();
  if (!added) co_return false;
  noteSnapshot();
  notify();
  lookAhead();
  co_return true;
}

void PlayerController::placeInOrder(bool placeNext) {
  if (!handler_.shuffleModeOn()) return;
  const QList<int> order = handler_.shuffleIndices();
  const qsizetype p = order.indexOf(currentIndex());
  if (order.isEmpty() || order.size() != model_.entries().size() || p < 0) return;
  if (placeNext && p + 1 < order.size()) {
    handler_.placeNextBefore(order.at(p + 1));
  } else {
    handler_.placeNextBefore(std::nullopt);
  }
}

QCoro::Task<> PlayerController::addToQueue(TrackPtr track) {
  if (model_.entries().isEmpty()) {
    QCoro::Task<> playing = playFromTracks({track}, 0);
    co_await std::move(playing);
    co_return;
  }
  QCoro::Task<bool> adding = add(std::move(track));
  co_await std::move(adding);
}

QCoro::Task<> PlayerController::playNext(TrackPtr track) {
  if (model_.entries().isEmpty()) {
    QCoro::Task<> playing = playFromTracks({track}, 0);
    co_await std::move(playing);
    co_return;
  }
  QCoro::Task<bool> adding = add(std::move(track), false, true);
  co_await std::move(adding);
}

QCoro::Task<std::optional<RemovedRow>> PlayerController::removeAt(int index, TrackPtr track) {
  if (index < 0 || index >= model_.entries().size()) co_return std::nullopt;
  const QueueEntryPtr entry = model_.entries().at(index);
  if (track && track->id != entry->track->id) co_return std::nullopt;
  RemovedRow row;
  row.index = -1;
  row.track = entry->track;
  bool liveCurrent = false;
  bool wasPlaying = false;
  bool emptied = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model_.indexOf(entry);
    if (i < 0) co_return PlayerResult();
    row.index = i;
    const bool current = i == currentIndex();
    if (queueState_.phase == SessionPhase::live) {
      if (current) {
        liveCurrent = true;
        wasPlaying = playing();
        row.positionMs = position();
      }
      const QList<int> order = handler_.shuffleModeOn() ? handler_.shuffleIndices() : QList<int>();
      const bool usable = !order.isEmpty() && order.size() == model_.entries().size();
      if (usable) {
        const qsizetype p = order.indexOf(i);
        if (p >= 0 && p + 1 < order.size()) row.shuffleNext = order.at(p + 1);
      }
      if (current) removal_ = Removal::sent;
      QCoro::Task<PlayerResult> removing = t.removeAt(i);
      const PlayerResult removed = co_await std::move(removing);
      if (removal_ == Removal::sent) removal_ = Removal::landed;
      if (!removed) co_return PlayerResult(removed);
      if (row.shuffleNext && *row.shuffleNext >= i) row.shuffleNext = *row.shuffleNext - 1;
      if (usable) row.edits = model_.edits();
    } else {
      if (current) row.positionMs = queueState_.position;
      t.removeCold(i);
    }
    emptied = model_.entries().isEmpty();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: queue removal failed (" + ran.error().message + ")";
  if (!ran || row.index < 0) co_return std::nullopt;
  if (emptied) {
    QCoro::Task<> clearing = clearQueue();
    co_await std::move(clearing);
    co_return std::nullopt;
  }
  const TrackPtr now = currentTrack();
  // A second copy of the same song still gets its start work.
  if (liveCurrent && now && now->id == row.track->id) startedId_.reset();
  claimArrival();
  persist();
  notify();
  lookAhead();
  if (row.positionMs) row.currentAfter = now ? std::optional<QString>(now->id) : std::nullopt;
  if (liveCurrent && wasPlaying) {
    QCoro::Task<PlayerResult> resuming = handler_.resume();
    co_await std::move(resuming);
  }
  co_return std::optional<RemovedRow>(row);
}

QCoro::Task<> PlayerController::removeTracksByIds(QSet<QString> ids) {
  for (int index = int(model_.entries().size()) - 1; index >= 0; --index) {
    if (model_.entries().isEmpty()) co_return;
    if (index >= model_.entries().size() || !ids.contains(model_.entries().at(index)->track->id)) continue;
    QCoro::Task<std::optional<RemovedRow>> removing = removeAt(index);
    co_await std::move(removing);
  }
}

QCoro::Task<> PlayerController::clearQueue() {
  model_.beginSession();
  forgetFailures();
  restoredPlayPending_ = false;
  auto body = [](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    QCoro::Task<PlayerResult> clearing = t.clear();
    const PlayerResult cleared = co_await std::move(clearing);
    co_return PlayerResult(cleared);
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: clearing the queue failed (" + ran.error().message + ")";
  listenedId_.reset();
  startedId_.reset();
  if (noteSong) noteSong(nullptr);
  if (queueCleared) queueCleared();
  stateStore_.clear();
  notify();
}

QCoro::Task<> PlayerController::reorder(int from, int to) {
  const qsizetype n = model_.entries().size();
  if (from == to || from < 0 || to < 0 || from >= n || to >= n) co_return;
  const QueueEntryPtr a = model_.entries().at(from);
  const QueueEntryPtr b = model_.entries().at(to);
  bool moved = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model_.indexOf(a);
    const int j = model_.indexOf(b);
    if (i < 0 || j < 0 || i == j) co_return PlayerResult();
    if (queueState_.phase == SessionPhase::live) {
      QCoro::Task<PlayerResult> moving = t.move(i, j);
      const PlayerResult result = co_await std::move(moving);
      if (!result) co_return PlayerResult(result);
    } else {
      t.moveCold(i, j);
    }
    moved = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: queue move failed (" + ran.error().message + ")";
  claimArrival();
  if (!moved) co_return;
  persist();
  notify();
  lookAhead();
}

std::optional<QueueSnapshot> PlayerController::snapshotQueue() const {
  if (model_.entries().isEmpty()) return std::nullopt;
  return QueueSnapshot{model_.tracks(), currentIndex(), position(), playing()};
}

QCoro::Task<> PlayerController::restoreQueue(QueueSnapshot snapshot) {
  if (snapshot.tracks.isEmpty() || !model_.entries().isEmpty()) co_return;
  const int sessions = model_.sessions();
  bool restored = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model_.sessions() != sessions || !model_.entries().isEmpty() || model_.userSessions() > 0)
      co_return PlayerResult();
    const int index = std::clamp(snapshot.index, 0, int(snapshot.tracks.size()) - 1);
    t.restoreCold(snapshot.tracks, index, std::max<qint64>(0, snapshot.positionMs));
    // The song plays on; it is not a new listen.
    listenedId_ = snapshot.tracks.at(index)->id;
    restored = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body);
  co_await std::move(transaction);
  if (!restored) co_return;
  persist();
  notify();
  if (snapshot.playing && playRestored) {
    QCoro::Task<> playingAgain = playRestored();
    co_await std::move(playingAgain);
  }
}

QCoro::Task<> PlayerController::putBack(RemovedRow row) {
  const Done previous = addChain_;
  Done mine;
  addChain_ = mine;
  QCoro::Task<> running = afterChain(previous, mine, [this, row]() { return insertNow(row); });
  co_await std::move(running);
}

bool PlayerController::takesOver(const RemovedRow& row) const {
  const TrackPtr track = currentTrack();
  return row.positionMs && track && std::optional<QString>(track->id) == row.currentAfter;
}

QCoro::Task<bool> PlayerController::insertColdBack(const RemovedRow& row) {
  const int sessions = model_.sessions();
  bool inserted = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (queueState_.phase == SessionPhase::live || model_.sessions() != sessions || model_.entries().isEmpty())
      co_return PlayerResult();
    const bool over = takesOver(row);
    const int c = std::clamp(row.index, 0, int(model_.entries().size()));
    t.insertCold(c, row.track);
    if (over) {
      model_.aimRestored(c);
      model_.seekRestored(*row.positionMs);
      listenedId_ = row.track->id;
    }
    inserted = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (ran && *ran == TransactionOutcome::timedOut && !inserted) {
    qDebug().noquote() << "Pylo: the restored queue is still loading; undo dropped";
    co_return true;
  }
  if (inserted) {
    persist();
    notify();
    co_return true;
  }
  // Done unless the queue went live meanwhile.
  co_return queueState_.phase != SessionPhase::live || model_.sessions() != sessions;
}

QCoro::Task<> PlayerController::insertNow(RemovedRow row) {
  if (model_.entries().isEmpty()) co_return;
  if (queueState_.phase != SessionPhase::live) {
    QCoro::Task<bool> cold = insertColdBack(row);
    if (co_await std::move(cold)) co_return;
  }
  const int edits = model_.edits();
  const TrackPtr track = row.track;
  const MediaItem item = mediaItemFor(*track, defaultArtUri ? defaultArtUri() : QUrl());
  std::optional<QUrl> placeholder;
  if (!row.positionMs && !registry_.isInstant(*track)) {
    QCoro::Task<std::optional<QUrl>> standIn = pending_.uri();
    placeholder = co_await std::move(standIn);
  }
  QueueEntryPtr entry;
  PlayableSource source;
  if (placeholder) {
    entry = makeEntry(track, true);
    source = PlayableSource{*placeholder, {}};
  } else {
    QCoro::Task<SourceResult> resolving = sourceWithin(track);
    const SourceResult resolved = co_await std::move(resolving);
    if (!resolved) {
      qDebug().noquote() << "Pylo: queue-insert resolve failed (" + track->title + ": " + resolved.error().message + ")";
      co_return;
    }
    entry = makeEntry(track);
    if (!registry_.isInstant(*track)) entry->filledAt = now();
    source = resolved.value();
  }
  bool inserted = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model_.edits() != edits || queueState_.phase != SessionPhase::live || model_.entries().isEmpty())
      co_return PlayerResult();
    const bool over = takesOver(row);
    const int c = std::clamp(row.index, 0, int(model_.entries().size()));
    if (handler_.shuffleModeOn()) {
      if (over) {
        handler_.placeNextBefore(currentIndex());
      } else if (row.edits == edits) {
        handler_.placeNextBefore(row.shuffleNext);
      }
    }
    if (over) {
      listenedId_ = track->id;
      presetStartId_ = track->id;
    }
    QCoro::Task<PlayerResult> inserting = t.insert(c, entry, item, source);
    const PlayerResult result = co_await std::move(inserting);
    if (!result) co_return PlayerResult(result);
    if (over) {
      if (noteSeek) noteSeek();
      QCoro::Task<PlayerResult> stepping = handler_.stepTo(c, *row.positionMs);
      co_await std::move(stepping);
    }
    inserted = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) {
    qDebug().noquote() << "Pylo: queue-insert failed (" + ran.error().message + ")";
  } else if (*ran == TransactionOutcome::timedOut && !inserted) {
    qDebug().noquote() << "Pylo: the queue is still changing; undo dropped";
  }
  claimArrival();
  if (!inserted) co_return;
  persist();
  notify();
  lookAhead();
}

}  // namespace pylo
