#include "playback/queue_jump.h"

#include "playback/current_song.h"
#include "playback/playback_failures.h"
#include "playback/player_transport.h"
#include "playback/transport_fade.h"

namespace pylo {

std::optional<int> QueueJump::jumpingTo() const {
  if (!jumpEntry_ || ctx_.model.sessions() != jumpSessions_) return std::nullopt;
  const int at = ctx_.model.indexOf(jumpEntry_);
  return at < 0 ? std::nullopt : std::optional<int>(at);
}

bool QueueJump::pausedSince(int turn) const {
  return ctx_.handler.playTurn() != turn && ctx_.handler.pauseRequested();
}

QCoro::Task<> QueueJump::seekFromSession(qint64 positionMs) {
  if (jumpingTo()) {
    // The song being jumped to starts there once it is fetched.
    jumpSeek_ = std::max<qint64>(0, positionMs);
    ctx_.handler.refreshControls();
    ctx_.notify();
    co_return;
  }
  QCoro::Task<> seeking = ctx_.transport->seek(positionMs);
  co_await std::move(seeking);
}

QCoro::Task<> QueueJump::playQueueItem(int index) {
  QueueModel& model = ctx_.model;
  if (index < 0 || index >= model.entries().size()) co_return;
  const SessionPhase phase = ctx_.queueState.phase;
  if (phase == SessionPhase::cold || phase == SessionPhase::resolving) {
    model.aimRestored(index);
    if (ctx_.hooks.playRestored) {
      QCoro::Task<> restoring = ctx_.hooks.playRestored();
      co_await std::move(restoring);
    }
    co_return;
  }
  if (phase == SessionPhase::installing) {
    if (!ctx_.hooks.hydrateFor) co_return;
    QCoro::Task<bool> hydrating = ctx_.hooks.hydrateFor(model.sessions());
    if (!co_await std::move(hydrating) || index >= model.entries().size()) co_return;
  }
  ctx_.failures->forgetFailures();
  QCoro::Task<bool> jumping = jumpToFetched(index);
  co_await std::move(jumping);
}

QCoro::Task<bool> QueueJump::jumpToFetched(int index) {
  QueueModel& model = ctx_.model;
  if (index < 0 || index >= model.entries().size()) co_return true;
  const QueueEntryPtr entry = model.entries().at(index);
  const int sessions = model.sessions();
  const int turn = ctx_.handler.playTurn();
  const int number = ++jumpCount_;
  jumpSeek_.reset();
  showJump(entry->pending ? entry : nullptr, turn);
  auto clearMarker = [&] {
    if (jumpCount_ == number) showJump(nullptr, turn);
  };
  QCoro::Task<bool> ensuring = ctx_.current->ensure(entry);
  co_await std::move(ensuring);
  if (model.sessions() != sessions) {
    clearMarker();
    co_return true;
  }
  if (pausedSince(turn)) {
    if (const std::optional<Done> fading = ctx_.fade->pauseInProgress()) co_await *fading;
  }
  if (jumpCount_ != number) co_return false;
  const int at = model.indexOf(entry);
  if (at < 0) {
    clearMarker();
    co_return true;
  }
  qint64 start = jumpStart(entry);
  if (!entry->pending && jumpSeek_) {
    start = *jumpSeek_;
    if (ctx_.startedId != entry->track->id) ctx_.presetStartId = entry->track->id;
  }
  if (pausedSince(turn)) {
    QCoro::Task<PlayerResult> stepping = ctx_.handler.stepTo(at, start);
    co_await std::move(stepping);
    clearMarker();
    co_return false;
  }
  QCoro::Task<PlayerResult> jumping = ctx_.handler.jumpToPlay(at, start);
  co_await std::move(jumping);
  clearMarker();
  co_return true;
}

void QueueJump::showJump(QueueEntryPtr entry, int turn) {
  if (entry == jumpEntry_ && (!entry || turn == jumpTurn_)) return;
  jumpEntry_ = std::move(entry);
  jumpSessions_ = ctx_.model.sessions();
  jumpTurn_ = turn;
  ctx_.handler.jumpChanged();
  ctx_.notify();
}

void QueueJump::dropJump() {
  ++jumpCount_;
  showJump(nullptr, ctx_.handler.playTurn());
}

qint64 QueueJump::jumpStart(const QueueEntryPtr& entry) {
  if (entry->pending || ctx_.startedId != entry->track->id) return 0;
  // The song's start work already ran and will not run again: its end is handled afresh.
  ctx_.freshPlay();
  return ctx_.startMs(*entry->track, true);
}

bool QueueJump::holdsPlay() {
  CurrentSong::Hold& hold = ctx_.current->hold();
  if (hold.entry) return true;
  if (jumpingTo()) {
    ctx_.notify();
    return true;
  }
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (!ctx_.settled() || !entry || !entry->pending) return false;
  hold = CurrentSong::Hold{entry, true, std::nullopt};
  ctx_.notify();
  ctx_.current->fetchCurrent(entry, true);
  return true;
}

bool QueueJump::holdsJump() {
  CurrentSong::Hold& hold = ctx_.current->hold();
  if (!hold.entry) return ctx_.current->currentFailed();
  if (!hold.plays) {
    hold.plays = true;
    ctx_.notify();
  }
  return true;
}

}  // namespace pylo
