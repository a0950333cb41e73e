#include <QDebug>

#include "core/text/app_lines.h"
#include "playback/player_controller.h"

namespace pylo {

QCoro::Task<> PlayerController::onPlaybackError() {
  // The local player is being reloaded after a cast: its errors belong to that reload.
  if (reloadingAfterCast_) co_return;
  const QueueEntryPtr entry = currentEntry();
  const TrackPtr track = entry ? entry->track : nullptr;
  const std::optional<int> playerIndex = handler_.playerIndex();
  if (entry && entry->pending) {
    QCoro::Task<> fetching = fetchCurrent(entry);
    co_await std::move(fetching);
    co_return;
  }
  const bool sameSlot = playerIndex && *playerIndex >= 0 && *playerIndex < model_.entries().size() &&
                        model_.entries().at(*playerIndex) == entry;
  if (track && sameSlot && !isRadioTrack(track) && track->sourceId != "local" && !repairedIds_.contains(track->id)) {
    // A streamed song's address may have expired or moved: try a fresh one, once.
    repairedIds_.insert(track->id);
    const int edits = model_.edits();
    const bool wasPlaying = handler_.playingNow();
    const MediaItem item = mediaItemFor(*track, defaultArtUri ? defaultArtUri() : QUrl());
    QCoro::Task<SourceResult> resolving = sourceWithin(track);
    const SourceResult source = co_await std::move(resolving);
    bool settled = false;
    if (!source) {
      qDebug().noquote() << "Pylo: source repair failed (" + source.error().message + ")";
    } else {
      auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
        if (model_.edits() != edits) co_return PlayerResult();
        const int i = model_.indexOf(entry);
        settled = true;
        if (i < 0 || std::optional<int>(i) != handler_.playerIndex()) co_return PlayerResult();
        const qint64 at = handler_.positionNow();
        QCoro::Task<PlayerResult> swapping = swap(t, i, source.value(), track, item);
        const PlayerResult swapped = co_await std::move(swapping);
        if (!swapped) co_return PlayerResult(swapped);
        swapping_ = true;
        QCoro::Task<PlayerResult> seeking = handler_.seekTo(at, i);
        co_await std::move(seeking);
        if (wasPlaying) {
          QCoro::Task<> starting = playQuietly();
          co_await std::move(starting);
        }
        swapping_ = false;
        co_return PlayerResult();
      };
      QCoro::Task<TransactResult> transaction = model_.transact(body);
      const TransactResult ran = co_await std::move(transaction);
      if (!ran) {
        settled = false;
        qDebug().noquote() << "Pylo: source repair failed (" + ran.error().message + ")";
      }
      claimArrival();
    }
    if (settled || model_.edits() != edits) co_return;
  }
  if (!track) co_return;
  if (isRadioTrack(track)) {
    if (!handler_.playingNow()) co_return;
    if (!repairedIds_.contains(track->id)) {
      repairedIds_.insert(track->id);
      QCoro::Task<bool> reopening = reopenLive();
      if (co_await std::move(reopening)) co_return;
    }
    if (lostStationId_ != track->id) {
      lostStationId_ = track->id;
      if (say) say(appLines()->streamLost(track->title));
    }
    handler_.pauseNow();
    co_return;
  }
  failedIds_.insert(track->id);
  QCoro::Task<FailureStep> moving = moveOnAfterFailure(*track);
  if (co_await std::move(moving) == FailureStep::stopped) handler_.pauseNow();
}

QCoro::Task<PlayerController::FailureStep> PlayerController::moveOnAfterFailure(const Track& track) {
  if (nothingLeftToTry()) {
    sayCouldNotPlay(track, appLines()->couldNotPlayStopped(track.title), "stopped");
    co_return FailureStep::stopped;
  }
  sayCouldNotPlay(track, appLines()->couldNotPlaySkipped(track.title), "skipped");
  if (!handler_.nextIndex()) {
    QCoro::Task<> ending = onQueueCompleted();
    co_await std::move(ending);
    co_return FailureStep::ended;
  }
  QCoro::Task<PlayerResult> advancing = handler_.advance();
  co_await std::move(advancing);
  co_return FailureStep::advanced;
}

QCoro::Task<bool> PlayerController::reopenLive() {
  if (model_.entries().isEmpty()) co_return false;
  const int index = std::clamp(handler_.playerIndex().value_or(0), 0, int(model_.entries().size()) - 1);
  SessionTicket ticket = model_.beginInstall();
  QCoro::Task<ResolvedQueue> preparing = prepareQueue(model_.tracks(), index);
  ResolvedQueue resolved = co_await std::move(preparing);
  if (ticket.stamp != model_.edits()) co_return true;
  if (resolved.entries.isEmpty()) {
    qDebug().noquote() << "Pylo: the stream could not be re-opened";
    co_return false;
  }
  bool installed = false;
  std::optional<PlayerError> failure;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ticket.stamp != model_.edits()) co_return PlayerResult();
    const int at = resolved.indexFor(index);
    QCoro::Task<PlayerResult> installing =
        t.install(std::move(resolved.entries), std::move(resolved.items), std::move(resolved.sources), at);
    const PlayerResult result = co_await std::move(installing);
    if (!result) failure = result.error();
    installed = result.has_value();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body, false);
  co_await std::move(transaction);
  if (failure) {
    qDebug().noquote() << "Pylo: could not re-open the stream (" + failure->message + ")";
    co_return false;
  }
  if (!installed) co_return true;
  startCurrentTrack();
  notify();
  lookAhead();
  QCoro::Task<> starting = playQuietly();
  co_await std::move(starting);
  co_return true;
}

void PlayerController::watchForRecovery() {
  if (failedIds_.isEmpty()) return;
  const TrackPtr track = currentTrack();
  if (!track || !handler_.playingNow() || !handler_.readyNow()) {
    recoveryTrackId_.reset();
    return;
  }
  const qint64 ms = handler_.positionNow();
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

QCoro::Task<> PlayerController::onQueueCompleted() {
  if (repeat() != RepeatSetting::off || model_.entries().isEmpty()) co_return;
  if (noteSleepTrack()) co_return;
  if (isRadioTrack(currentTrack())) {
    handler_.pauseNow();
    notify();
    co_return;
  }
  if (mustYield()) co_return;
  QSet<QString> ids;
  for (const QueueEntryPtr& entry : model_.entries()) ids.insert(entry->track->id);
  const TrackPtr candidate = autoplayCandidate ? autoplayCandidate(ids) : nullptr;
  if (candidate) {
    QCoro::Task<bool> adding = add(candidate, true, false, true);
    co_await std::move(adding);
    co_return;
  }
  // Rewound to the start of the play order, paused: a later play starts the queue again.
  handler_.pauseNow();
  const int first = orderStart();
  if (first >= model_.entries().size()) co_return;
  const QueueEntryPtr entry = model_.entries().at(first);
  QCoro::Task<bool> ensuring = ensure(entry, false);
  co_await std::move(ensuring);
  const int at = model_.indexOf(entry);
  if (at >= 0) {
    QCoro::Task<PlayerResult> seeking = handler_.seekTo(jumpStart(entry), at);
    co_await std::move(seeking);
  }
  notify();
}

void PlayerController::onAudioInterruption() {
  applyVolume();
  if (playing()) handler_.pause();
}

void PlayerController::onBecomingNoisy() {
  if (handler_.playingNow() || playing()) handler_.pauseNow();
}

}  // namespace pylo
