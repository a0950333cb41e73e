#include "playback/queue_editor.h"

#include <QDebug>

#include "core/stores/playback_state_store.h"
#include "playback/crossfade_tail.h"
#include "playback/current_song.h"
#include "playback/playback_failures.h"
#include "playback/player_transport.h"
#include "playback/song_adder.h"

namespace pylo {

bool QueueEditor::takeRemovalAdvance() {
  if (removal_ == Removal::none) return false;
  removal_ = Removal::none;
  return true;
}

void QueueEditor::notePlaybackEvent() {
  if (removal_ == Removal::landed) removal_ = Removal::none;
}

QCoro::Task<std::optional<RemovedRow>> QueueEditor::removeAt(int index, TrackPtr track) {
  QueueModel& model = ctx_.model;
  if (index < 0 || index >= model.entries().size()) co_return std::nullopt;
  const QueueEntryPtr entry = model.entries().at(index);
  if (track && track->id != entry->track->id) co_return std::nullopt;
  RemovedRow row;
  row.index = -1;
  row.track = entry->track;
  bool liveCurrent = false;
  bool wasPlaying = false;
  bool emptied = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model.indexOf(entry);
    if (i < 0) co_return PlayerResult();
    row.index = i;
    const bool current = i == ctx_.currentIndex();
    if (ctx_.live()) {
      if (current) {
        liveCurrent = true;
        wasPlaying = ctx_.transport->playing();
        row.positionMs = ctx_.current->position();
      }
      const QList<int> order = ctx_.handler.shuffleModeOn() ? ctx_.handler.shuffleIndices() : QList<int>();
      const bool usable = !order.isEmpty() && order.size() == model.entries().size();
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
      if (usable) row.edits = model.edits();
    } else {
      if (current) row.positionMs = ctx_.queueState.position;
      t.removeCold(i);
    }
    emptied = model.entries().isEmpty();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: queue removal failed (" + ran.error().message + ")";
  if (!ran || row.index < 0) co_return std::nullopt;
  if (emptied) {
    QCoro::Task<> clearing = clearQueue();
    co_await std::move(clearing);
    co_return std::nullopt;
  }
  const TrackPtr now = ctx_.currentTrack();
  // A second copy of the same song still gets its start work.
  if (liveCurrent && now && now->id == row.track->id) ctx_.startedId.reset();
  ctx_.current->claimArrival();
  ctx_.persist();
  ctx_.notify();
  ctx_.current->lookAhead();
  if (row.positionMs) row.currentAfter = now ? std::optional<QString>(now->id) : std::nullopt;
  if (liveCurrent && wasPlaying) {
    QCoro::Task<PlayerResult> resuming = ctx_.handler.resume();
    co_await std::move(resuming);
  }
  co_return std::optional<RemovedRow>(row);
}

QCoro::Task<> QueueEditor::removeTracksByIds(QSet<QString> ids) {
  const QueueModel& model = ctx_.model;
  for (int index = int(model.entries().size()) - 1; index >= 0; --index) {
    if (model.entries().isEmpty()) co_return;
    if (index >= model.entries().size() || !ids.contains(model.entries().at(index)->track->id)) continue;
    QCoro::Task<std::optional<RemovedRow>> removing = removeAt(index);
    co_await std::move(removing);
  }
}

QCoro::Task<> QueueEditor::clearQueue() {
  ctx_.model.beginSession();
  ctx_.failures->forgetFailures();
  ctx_.restoredPlayPending = false;
  auto body = [](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    QCoro::Task<PlayerResult> clearing = t.clear();
    const PlayerResult cleared = co_await std::move(clearing);
    co_return PlayerResult(cleared);
  };
  QCoro::Task<TransactResult> transaction = ctx_.model.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: clearing the queue failed (" + ran.error().message + ")";
  ctx_.listenedId.reset();
  ctx_.startedId.reset();
  if (ctx_.hooks.noteSong) ctx_.hooks.noteSong(nullptr);
  if (ctx_.hooks.queueCleared) ctx_.hooks.queueCleared();
  ctx_.stateStore.clear();
  ctx_.notify();
}

QCoro::Task<> QueueEditor::reorder(int from, int to) {
  QueueModel& model = ctx_.model;
  const qsizetype n = model.entries().size();
  if (from == to || from < 0 || to < 0 || from >= n || to >= n) co_return;
  const QueueEntryPtr a = model.entries().at(from);
  const QueueEntryPtr b = model.entries().at(to);
  bool moved = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model.indexOf(a);
    const int j = model.indexOf(b);
    if (i < 0 || j < 0 || i == j) co_return PlayerResult();
    if (ctx_.live()) {
      QCoro::Task<PlayerResult> moving = t.move(i, j);
      const PlayerResult result = co_await std::move(moving);
      if (!result) co_return PlayerResult(result);
    } else {
      t.moveCold(i, j);
    }
    moved = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: queue move failed (" + ran.error().message + ")";
  ctx_.current->claimArrival();
  if (!moved) co_return;
  ctx_.persist();
  ctx_.notify();
  ctx_.current->lookAhead();
}

std::optional<QueueSnapshot> QueueEditor::snapshotQueue() const {
  if (ctx_.model.entries().isEmpty()) return std::nullopt;
  return QueueSnapshot{ctx_.model.tracks(), ctx_.currentIndex(), ctx_.current->position(),
                       ctx_.transport->playing()};
}

QCoro::Task<> QueueEditor::restoreQueue(QueueSnapshot snapshot) {
  QueueModel& model = ctx_.model;
  if (snapshot.tracks.isEmpty() || !model.entries().isEmpty()) co_return;
  const int sessions = model.sessions();
  bool restored = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model.sessions() != sessions || !model.entries().isEmpty() || model.userSessions() > 0)
      co_return PlayerResult();
    const int index = std::clamp(snapshot.index, 0, int(snapshot.tracks.size()) - 1);
    t.restoreCold(snapshot.tracks, index, std::max<qint64>(0, snapshot.positionMs));
    // The song plays on; it is not a new listen.
    ctx_.listenedId = snapshot.tracks.at(index)->id;
    restored = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  co_await std::move(transaction);
  if (!restored) co_return;
  ctx_.persist();
  ctx_.notify();
  if (snapshot.playing && ctx_.hooks.playRestored) {
    QCoro::Task<> playingAgain = ctx_.hooks.playRestored();
    co_await std::move(playingAgain);
  }
}

QCoro::Task<> QueueEditor::putBack(RemovedRow row) {
  QCoro::Task<> running = ctx_.adder->serially([this, row]() { return insertNow(row); });
  co_await std::move(running);
}

bool QueueEditor::takesOver(const RemovedRow& row) const {
  const TrackPtr track = ctx_.currentTrack();
  return row.positionMs && track && std::optional<QString>(track->id) == row.currentAfter;
}

QCoro::Task<bool> QueueEditor::insertColdBack(const RemovedRow& row) {
  QueueModel& model = ctx_.model;
  const int sessions = model.sessions();
  bool inserted = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ctx_.live() || model.sessions() != sessions || model.entries().isEmpty()) co_return PlayerResult();
    const bool over = takesOver(row);
    const int c = std::clamp(row.index, 0, int(model.entries().size()));
    t.insertCold(c, row.track);
    if (over) {
      model.aimRestored(c);
      model.seekRestored(*row.positionMs);
      ctx_.listenedId = row.track->id;
    }
    inserted = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (ran && *ran == TransactionOutcome::timedOut && !inserted) {
    qDebug().noquote() << "Pylo: the restored queue is still loading; undo dropped";
    co_return true;
  }
  if (inserted) {
    ctx_.persist();
    ctx_.notify();
    co_return true;
  }
  // Done unless the queue went live meanwhile.
  co_return !ctx_.live() || model.sessions() != sessions;
}

QCoro::Task<> QueueEditor::insertNow(RemovedRow row) {
  QueueModel& model = ctx_.model;
  PlaybackHandler& handler = ctx_.handler;
  if (model.entries().isEmpty()) co_return;
  if (!ctx_.live()) {
    QCoro::Task<bool> cold = insertColdBack(row);
    if (co_await std::move(cold)) co_return;
  }
  const int edits = model.edits();
  const TrackPtr track = row.track;
  const MediaItem item = mediaItemFor(*track, ctx_.fallbackArt());
  QCoro::Task<std::optional<SongAdder::NewEntry>> making =
      ctx_.adder->newEntry(track, !row.positionMs && !ctx_.registry.isInstant(*track), "queue-insert resolve failed");
  const std::optional<SongAdder::NewEntry> made = co_await std::move(making);
  if (!made) co_return;
  bool inserted = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model.edits() != edits || !ctx_.live() || model.entries().isEmpty()) co_return PlayerResult();
    const bool over = takesOver(row);
    const int c = std::clamp(row.index, 0, int(model.entries().size()));
    if (handler.shuffleModeOn()) {
      if (over) {
        handler.placeNextBefore(ctx_.currentIndex());
      } else if (row.edits == edits) {
        handler.placeNextBefore(row.shuffleNext);
      }
    }
    if (over) {
      ctx_.listenedId = track->id;
      ctx_.presetStartId = track->id;
    }
    QCoro::Task<PlayerResult> inserting = t.insert(c, made->entry, item, made->source);
    const PlayerResult result = co_await std::move(inserting);
    if (!result) co_return PlayerResult(result);
    if (over) {
      // The song comes back where it was, at its full level.
      ctx_.crossfade->setFadeInWindow(false);
      if (ctx_.hooks.noteSeek) ctx_.hooks.noteSeek();
      QCoro::Task<PlayerResult> stepping = handler.stepTo(c, *row.positionMs);
      co_await std::move(stepping);
    }
    inserted = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) {
    qDebug().noquote() << "Pylo: queue-insert failed (" + ran.error().message + ")";
  } else if (*ran == TransactionOutcome::timedOut && !inserted) {
    qDebug().noquote() << "Pylo: the queue is still changing; undo dropped";
  }
  ctx_.current->claimArrival();
  if (!inserted) co_return;
  ctx_.persist();
  ctx_.notify();
  ctx_.current->lookAhead();
}

}  // namespace pylo
