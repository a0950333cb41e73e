#include "playback/player_transport.h"

#include <QDebug>

#include "core/stores/playback_state_store.h"
#include "playback/crossfade_tail.h"
#include "playback/current_song.h"
#include "playback/list_player.h"
#include "playback/playback_failures.h"
#include "playback/queue_jump.h"
#include "playback/queue_editor.h"
#include "playback/song_adder.h"
#include "playback/sleep_timer.h"
#include "playback/transport_fade.h"

namespace pylo {

bool PlayerTransport::songPlaying() const {
  if (ctx_.fade->fadingOut()) return false;
  return ctx_.handler.playingNow() || ctx_.current->holdPlays() || ctx_.restoredPlayPending;
}

bool PlayerTransport::playing() const {
  if (songPlaying()) return true;
  return !ctx_.fade->fadingOut() && ctx_.jump->jumpPlays();
}

bool PlayerTransport::waitingToPlay() const {
  if (ctx_.fade->fadingOut()) return false;
  return ctx_.current->holdPlays() || ctx_.restoredPlayPending || ctx_.jump->jumpPlays();
}

QCoro::Task<> PlayerTransport::toggle() {
  if (ctx_.model.entries().isEmpty()) co_return;
  if (ctx_.live()) {
    if (playing()) {
      ctx_.handler.pause();
      co_return;
    }
    if (ctx_.handler.completedNow() && !ctx_.jump->jumpingTo()) {
      // A finished queue plays again from the start of its play order.
      QCoro::Task<bool> jumping = ctx_.jump->jumpToFetched(ctx_.orderStart());
      const bool played = co_await std::move(jumping);
      if (!played) co_return;
    }
    QCoro::Task<PlayerResult> resuming = ctx_.handler.resume();
    const PlayerResult resumed = co_await std::move(resuming);
    if (!resumed) qDebug().noquote() << "Pylo: play did not start (" + resumed.error().message + ")";
    co_return;
  }
  if (ctx_.restoredPlayPending) {
    // A second press cancels the play that waits for the restored queue.
    ctx_.restoredPlayPending = false;
    ctx_.notify();
    co_return;
  }
  if (ctx_.hooks.playRestored) {
    QCoro::Task<> restoring = ctx_.hooks.playRestored();
    co_await std::move(restoring);
  }
}

QCoro::Task<bool> PlayerTransport::goLive() {
  if (ctx_.live()) co_return true;
  if (!ctx_.hooks.hydrateFor) co_return false;
  QCoro::Task<bool> hydrating = ctx_.hooks.hydrateFor(ctx_.model.sessions());
  co_return co_await std::move(hydrating);
}

QCoro::Task<> PlayerTransport::next() {
  QCoro::Task<bool> going = goLive();
  if (!co_await std::move(going)) co_return;
  QueueModel& model = ctx_.model;
  ctx_.jump->dropJump();
  ctx_.failures->forgetFailures();
  const qint64 duration = ctx_.currentDuration();
  const qint64 at = ctx_.current->position();
  ctx_.flushPlayed();
  const bool skipped = songPlaying() && !ctx_.current->hold().entry && duration > 0 && at < duration * 0.9;
  if (skipped && ctx_.hooks.noteTrackEnd) {
    const TrackPtr track = ctx_.currentTrack();
    ctx_.hooks.noteTrackEnd(false, track ? std::optional<QString>(track->id) : std::nullopt, at < duration / 3.0);
  }
  ctx_.crossfade->endCrossfade();
  if (!model.entries().isEmpty() && ctx_.repeat() == RepeatSetting::off && !ctx_.handler.nextIndex()) {
    if (ctx_.mustYield() || !ctx_.hooks.autoplayCandidate) co_return;
    const TrackPtr candidate = ctx_.hooks.autoplayCandidate(ctx_.queuedIds());
    if (!candidate) co_return;
    QCoro::Task<bool> adding = ctx_.adder->add(candidate, AddOptions{.byApp = true, .play = true});
    co_await std::move(adding);
    co_return;
  }
  const std::optional<int> target = ctx_.handler.nextIndex();
  if (target && *target >= 0 && *target < model.entries().size()) {
    const QueueEntryPtr current = ctx_.currentEntry();
    const int sessions = model.sessions();
    QCoro::Task<bool> ensuring = ctx_.current->ensure(model.entries().at(*target));
    co_await std::move(ensuring);
    if (model.sessions() != sessions || ctx_.currentEntry() != current) co_return;
  }
  QCoro::Task<PlayerResult> advancing = ctx_.handler.advance();
  co_await std::move(advancing);
}

QCoro::Task<> PlayerTransport::previous() {
  QCoro::Task<bool> going = goLive();
  if (!co_await std::move(going)) co_return;
  QueueModel& model = ctx_.model;
  ctx_.jump->dropJump();
  ctx_.failures->forgetFailures();
  ctx_.crossfade->endCrossfade();
  const std::optional<int> target = ctx_.handler.stepBackTarget();
  if (!target || *target < 0 || *target >= model.entries().size()) {
    QCoro::Task<PlayerResult> stepping = ctx_.handler.stepBack();
    co_await std::move(stepping);
    co_return;
  }
  const QueueEntryPtr current = ctx_.currentEntry();
  const QueueEntryPtr entry = model.entries().at(*target);
  const int sessions = model.sessions();
  QCoro::Task<bool> ensuring = ctx_.current->ensure(entry);
  co_await std::move(ensuring);
  const int at = model.indexOf(entry);
  if (model.sessions() != sessions || ctx_.currentEntry() != current || at < 0) co_return;
  QCoro::Task<PlayerResult> stepping = ctx_.handler.stepTo(at);
  co_await std::move(stepping);
}

QCoro::Task<> PlayerTransport::seek(qint64 positionMs) {
  ctx_.crossfade->setFadeInWindow(false);
  if (ctx_.hooks.noteSeek) ctx_.hooks.noteSeek();
  CurrentSong::Hold& hold = ctx_.current->hold();
  if (hold.entry && hold.entry == ctx_.currentEntry()) {
    hold.position = positionMs;
    ctx_.notify();
    co_return;
  }
  if (ctx_.live()) {
    QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(positionMs);
    co_await std::move(seeking);
    co_return;
  }
  const qint64 duration = ctx_.currentDuration();
  const qint64 ms = duration > 0 ? std::clamp<qint64>(positionMs, 0, duration) : std::max<qint64>(positionMs, 0);
  ctx_.model.seekRestored(ms);
  if (ctx_.hooks.saveRestoredPosition) {
    ctx_.hooks.saveRestoredPosition(ms);
  } else {
    ctx_.stateStore.savePosition(ms);
  }
  ctx_.notify();
}

QCoro::Task<> PlayerTransport::shuffleTracks(TrackList tracks) {
  TrackList list = tracks;
  if (ctx_.hooks.playable) {
    TrackList kept;
    for (const TrackPtr& track : tracks)
      if (ctx_.hooks.playable(track->id)) kept.append(track);
    if (!kept.isEmpty()) list = kept;
  }
  if (list.isEmpty()) co_return;
  std::uniform_int_distribution<int> pick(0, int(list.size()) - 1);
  QCoro::Task<> playing = ctx_.list->playFromTracks(list, pick(random_), true);
  co_await std::move(playing);
}

QCoro::Task<> PlayerTransport::toggleShuffle() {
  QCoro::Task<PlayerResult> switching = ctx_.handler.setShuffleMode(!ctx_.handler.shuffleModeOn());
  const PlayerResult switched = co_await std::move(switching);
  if (!switched) qDebug().noquote() << "Pylo: shuffle did not change (" + switched.error().message + ")";
  ctx_.notify();
}

void PlayerTransport::cycleRepeat() {
  switch (ctx_.handler.repeatMode()) {
    case RepeatSetting::off:
      ctx_.handler.setRepeatMode(RepeatSetting::all);
      return;
    case RepeatSetting::all:
      ctx_.handler.setRepeatMode(RepeatSetting::one);
      return;
    case RepeatSetting::one:
      ctx_.handler.setRepeatMode(RepeatSetting::off);
      return;
  }
}

TrackList PlayerTransport::upNext() const {
  const QueueModel& model = ctx_.model;
  const QList<int> order = model.playOrder();
  const int current = ctx_.currentIndex();
  const qsizetype p = order.indexOf(current);
  const qsizetype n = order.size();
  const RepeatSetting repeat = ctx_.repeat();
  TrackList out;
  if (p >= 0) {
    for (qsizetype i = 1; i < n && out.isEmpty(); ++i) {
      qsizetype c = p + i;
      if (c >= n) {
        if (repeat != RepeatSetting::all) break;
        c %= n;
        if (order.at(c) == current) break;
      }
      out.append(model.trackAt(order.at(c)));
    }
  }
  if (repeat == RepeatSetting::all || !out.isEmpty() || !ctx_.hooks.autoplayCandidate) return out;
  if (const TrackPtr candidate = ctx_.hooks.autoplayCandidate(ctx_.queuedIds())) out.append(candidate);
  return out;
}

TrackPtr PlayerTransport::previousTrack() const {
  const QList<int> order = ctx_.model.playOrder();
  const qsizetype p = order.indexOf(ctx_.currentIndex());
  if (order.isEmpty() || p < 0) return nullptr;
  if (p > 0) return ctx_.model.trackAt(order.at(p - 1));
  if (ctx_.repeat() == RepeatSetting::all && order.size() >= 2) return ctx_.model.trackAt(order.last());
  return nullptr;
}

TrackList PlayerTransport::playOrderAhead() const {
  const QList<int> order = ctx_.model.playOrder();
  const qsizetype p = order.indexOf(ctx_.currentIndex());
  TrackList out;
  if (order.isEmpty() || p < 0) return out;
  const qsizetype n = order.size();
  const qsizetype count = ctx_.repeat() == RepeatSetting::all ? n : n - p;
  out.reserve(count);
  for (qsizetype i = 0; i < count; ++i) out.append(ctx_.model.trackAt(order.at((p + i) % n)));
  return out;
}

void PlayerTransport::onAutoAdvanced(std::optional<int> endedIndex) {
  if (ctx_.swapping) return;
  if (ctx_.editor->takeRemovalAdvance()) return;
  const QueueModel& model = ctx_.model;
  const bool valid = endedIndex && *endedIndex >= 0 && *endedIndex < model.entries().size();
  if (valid && model.entries().at(*endedIndex)->pending) return;
  const std::optional<QString> endedTrack =
      valid ? std::optional<QString>(model.trackAt(*endedIndex)->id) : std::nullopt;
  ctx_.flushPlayed();
  ctx_.crossfade->setFadeInWindow(ctx_.crossfade->on());
  // The new current entry starts as a new song, even when it is the same song again.
  ctx_.startedId.reset();
  ctx_.crossfade->forgetOverlap();
  if (ctx_.hooks.noteTrackEnd) ctx_.hooks.noteTrackEnd(true, endedTrack, false);
  ctx_.sleep->noteSleepTrack(valid ? endedIndex : std::nullopt);
}

void PlayerTransport::onProcessingCompleted() {
  if (!ctx_.loadingRestored()) {
    const TrackPtr track = ctx_.currentTrack();
    if (track && !ctx_.isRadioTrack(track) && ctx_.endedId != track->id && ctx_.handler.playingNow()) {
      ctx_.endedId = track->id;
      ctx_.flushPlayed();
      if (ctx_.hooks.noteTrackEnd) ctx_.hooks.noteTrackEnd(true, track->id, false);
    }
    ctx_.failures->onQueueCompleted();
  }
  ctx_.notify();
}

}  // namespace pylo
