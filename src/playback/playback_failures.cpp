#include "playback/playback_failures.h"

#include <QDebug>

#include "core/text/app_lines.h"
#include "playback/current_song.h"
#include "playback/list_player.h"
#include "playback/player_transport.h"
#include "playback/queue_jump.h"
#include "playback/song_adder.h"
#include "playback/remote_output.h"
#include "playback/sleep_timer.h"

namespace pylo {

QCoro::Task<> PlaybackFailures::onPlaybackError() {
  // The local player is being reloaded after a cast: its errors belong to that reload.
  if (ctx_.remote->reloadingAfterCast()) co_return;
  const QueueEntryPtr entry = ctx_.currentEntry();
  const TrackPtr track = entry ? entry->track : nullptr;
  const std::optional<int> playerIndex = ctx_.handler.playerIndex();
  if (entry && entry->pending) {
    QCoro::Task<> fetching = ctx_.current->fetchCurrent(entry);
    co_await std::move(fetching);
    co_return;
  }
  const bool sameSlot = playerIndex && *playerIndex >= 0 && *playerIndex < ctx_.model.entries().size() &&
                        ctx_.model.entries().at(*playerIndex) == entry;
  if (track && sameSlot && !ctx_.isRadioTrack(track) && track->sourceId != "local" &&
      !repairedIds_.contains(track->id)) {
    QCoro::Task<bool> repairing = repairSource(entry);
    if (co_await std::move(repairing)) co_return;
  }
  if (!track) co_return;
  if (ctx_.isRadioTrack(track)) {
    if (!ctx_.handler.playingNow()) co_return;
    if (!repairedIds_.contains(track->id)) {
      repairedIds_.insert(track->id);
      QCoro::Task<bool> reopening = reopenLive();
      if (co_await std::move(reopening)) co_return;
    }
    if (lostStationId_ != track->id) {
      lostStationId_ = track->id;
      ctx_.say(appLines()->streamLost(track->title));
    }
    ctx_.handler.pauseNow();
    co_return;
  }
  failedIds_.insert(track->id);
  QCoro::Task<FailureStep> moving = moveOnAfterFailure(*track);
  if (co_await std::move(moving) == FailureStep::stopped) ctx_.handler.pauseNow();
}

QCoro::Task<bool> PlaybackFailures::repairSource(QueueEntryPtr entry) {
  const TrackPtr track = entry->track;
  QueueModel& model = ctx_.model;
  repairedIds_.insert(track->id);
  const int edits = model.edits();
  const bool wasPlaying = ctx_.handler.playingNow();
  const MediaItem item = mediaItemFor(*track, ctx_.fallbackArt());
  QCoro::Task<SourceResult> resolving = ctx_.list->sourceWithin(track, true);
  const SourceResult source = co_await std::move(resolving);
  bool settled = false;
  if (!source) {
    qDebug().noquote() << "Pylo: source repair failed (" + source.error().message + ")";
  } else {
    auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      if (model.edits() != edits) co_return PlayerResult();
      const int i = model.indexOf(entry);
      settled = true;
      if (i < 0 || std::optional<int>(i) != ctx_.handler.playerIndex()) co_return PlayerResult();
      const qint64 at = ctx_.handler.positionNow();
      QCoro::Task<PlayerResult> swapping = ctx_.current->swap(t, i, source.value(), track, item);
      const PlayerResult swapped = co_await std::move(swapping);
      if (!swapped) co_return PlayerResult(swapped);
      ctx_.swapping = true;
      QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(at, i);
      co_await std::move(seeking);
      if (wasPlaying) {
        QCoro::Task<> starting = ctx_.current->playQuietly();
        co_await std::move(starting);
      }
      ctx_.swapping = false;
      co_return PlayerResult();
    };
    QCoro::Task<TransactResult> transaction = model.transact(body);
    const TransactResult ran = co_await std::move(transaction);
    if (!ran) {
      settled = false;
      qDebug().noquote() << "Pylo: source repair failed (" + ran.error().message + ")";
    }
    ctx_.current->claimArrival();
  }
  co_return settled || model.edits() != edits;
}

QCoro::Task<PlaybackFailures::FailureStep> PlaybackFailures::moveOnAfterFailure(const Track& track) {
  if (nothingLeftToTry()) {
    sayCouldNotPlay(track, appLines()->couldNotPlayStopped(track.title), "stopped");
    co_return FailureStep::stopped;
  }
  sayCouldNotPlay(track, appLines()->couldNotPlaySkipped(track.title), "skipped");
  if (!ctx_.handler.nextIndex()) {
    QCoro::Task<> ending = onQueueCompleted();
    co_await std::move(ending);
    co_return FailureStep::ended;
  }
  QCoro::Task<PlayerResult> advancing = ctx_.handler.advance();
  co_await std::move(advancing);
  co_return FailureStep::advanced;
}

bool PlaybackFailures::nothingLeftToTry() const {
  switch (ctx_.repeat()) {
    case RepeatSetting::one:
      return true;
    case RepeatSetting::off:
      return false;
    case RepeatSetting::all:
      break;
  }
  for (const QueueEntryPtr& entry : ctx_.model.entries())
    if (!failedIds_.contains(entry->track->id)) return false;
  return true;
}

void PlaybackFailures::sayCouldNotPlay(const Track& track, const QString& message, const QString& kind) {
  if (ctx_.hooks.sayFailure) {
    ctx_.hooks.sayFailure(track, message, kind);
  } else {
    ctx_.say(message);
  }
}

void PlaybackFailures::forgetFailures() {
  failedIds_.clear();
  recoveryTrackId_.reset();
}

QCoro::Task<bool> PlaybackFailures::reopenLive() {
  QueueModel& model = ctx_.model;
  if (model.entries().isEmpty()) co_return false;
  const int index = std::clamp(ctx_.handler.playerIndex().value_or(0), 0, int(model.entries().size()) - 1);
  SessionTicket ticket = model.beginInstall();
  QCoro::Task<ResolvedQueue> preparing = ctx_.list->prepareQueue(model.tracks(), index);
  ResolvedQueue resolved = co_await std::move(preparing);
  if (ticket.stamp != model.edits()) co_return true;
  if (resolved.entries.isEmpty()) {
    qDebug().noquote() << "Pylo: the stream could not be re-opened";
    co_return false;
  }
  bool installed = false;
  std::optional<PlayerError> failure;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ticket.stamp != model.edits()) co_return PlayerResult();
    const int at = resolved.indexFor(index);
    QCoro::Task<PlayerResult> installing =
        t.install(std::move(resolved.entries), std::move(resolved.items), std::move(resolved.sources), at);
    const PlayerResult result = co_await std::move(installing);
    if (!result) failure = result.error();
    installed = result.has_value();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body, false);
  co_await std::move(transaction);
  if (failure) {
    qDebug().noquote() << "Pylo: could not re-open the stream (" + failure->message + ")";
    co_return false;
  }
  if (!installed) co_return true;
  ctx_.current->startCurrentTrack();
  ctx_.notify();
  ctx_.current->lookAhead();
  QCoro::Task<> starting = ctx_.current->playQuietly();
  co_await std::move(starting);
  co_return true;
}

void PlaybackFailures::watchForRecovery() {
  if (failedIds_.isEmpty()) return;
  const TrackPtr track = ctx_.currentTrack();
  if (!track || !ctx_.handler.playingNow() || !ctx_.handler.readyNow()) {
    recoveryTrackId_.reset();
    return;
  }
  const qint64 ms = ctx_.handler.positionNow();
  if (recoveryTrackId_ == track->id && ms >= recoveryFromMs_) {
    if (ms - recoveryFromMs_ < recoveryMs) return;
    // The song has played on steadily: earlier failures are forgiven.
    failedIds_.clear();
    recoveryTrackId_.reset();
    return;
  }
  recoveryTrackId_ = track->id;
  recoveryFromMs_ = ms;
}

QCoro::Task<> PlaybackFailures::onQueueCompleted() {
  QueueModel& model = ctx_.model;
  if (ctx_.repeat() != RepeatSetting::off || model.entries().isEmpty()) co_return;
  if (ctx_.sleep->noteSleepTrack()) co_return;
  if (ctx_.isRadioTrack(ctx_.currentTrack())) {
    ctx_.handler.pauseNow();
    ctx_.notify();
    co_return;
  }
  if (ctx_.mustYield()) co_return;
  const TrackPtr candidate = ctx_.hooks.autoplayCandidate ? ctx_.hooks.autoplayCandidate(ctx_.queuedIds()) : nullptr;
  if (candidate) {
    QCoro::Task<bool> adding = ctx_.adder->add(candidate, AddOptions{.byApp = true, .play = true});
    co_await std::move(adding);
    co_return;
  }
  // Rewound to the start of the play order, paused: a later play starts the queue again.
  ctx_.handler.pauseNow();
  const int first = ctx_.orderStart();
  if (first >= model.entries().size()) co_return;
  const QueueEntryPtr entry = model.entries().at(first);
  QCoro::Task<bool> ensuring = ctx_.current->ensure(entry, false);
  co_await std::move(ensuring);
  const int at = model.indexOf(entry);
  if (at >= 0) {
    QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(ctx_.jump->jumpStart(entry), at);
    co_await std::move(seeking);
  }
  ctx_.notify();
}

void PlaybackFailures::onAudioInterruption() {
  ctx_.applyVolume();
  if (ctx_.transport->playing()) ctx_.handler.pause();
}

void PlaybackFailures::onBecomingNoisy() {
  if (ctx_.handler.playingNow() || ctx_.transport->playing()) ctx_.handler.pauseNow();
}

}  // namespace pylo
