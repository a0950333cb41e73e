#include <QDebug>

#include "playback/player_controller.h"

namespace pylo {

namespace {

QCoro::Task<> settle(QCoro::Task<PlayerResult> step, Completion<std::optional<QString>> race) {
  const PlayerResult result = co_await std::move(step);
  race.complete(result ? std::nullopt : std::optional<QString>(result.error().message));
}

}  // namespace

void PlayerController::startSleepMinutes(int minutes) {
  sleepTracksLeft_.reset();
  setSleepSeconds(std::max(0, minutes) * 60);
  sleepTimer_.reset();
  endSleepFade();
  sleepTimer_ = timers_.start(sleepTick, [this] { sleepTicked(); });
  notify();
}

void PlayerController::startSleepTracks(int count) {
  sleepTimer_.reset();
  setSleepSeconds(std::nullopt);
  sleepTracksLeft_ = count;
  endSleepFade();
  notify();
}

void PlayerController::cancelSleep() {
  sleepTimer_.reset();
  setSleepSeconds(std::nullopt);
  sleepTracksLeft_.reset();
  endSleepFade();
  notify();
}

void PlayerController::setSleepRemainSec(std::optional<int> seconds) { setSleepSeconds(seconds); }

void PlayerController::setSleepSeconds(std::optional<int> seconds) {
  if (seconds == sleepSeconds_) return;
  sleepSeconds_ = seconds;
  emit sleepSecondsChanged();
}

void PlayerController::sleepTicked() {
  sleepTimer_.reset();
  const std::optional<int> left = sleepSeconds_;
  if (!left) return;
  if (*left <= 1) {
    sleepEnded();
    return;
  }
  setSleepSeconds(*left - 1);
  // The sound falls in a straight line over the last 30 s.
  setSleepFade(*left <= 30 ? double(*left) / 30.0 : 1.0);
  sleepTimer_ = timers_.start(sleepTick, [this] { sleepTicked(); });
}

QCoro::Task<> PlayerController::sleepEnded() {
  setSleepSeconds(std::nullopt);
  handler_.pause();
  if (pauseSignal_) {
    const Done fading = *pauseSignal_;
    co_await fading;
  }
  // Whole again for the next play; the remote's volume comes back once its pause landed.
  sleepFade_ = 1.0;
  applyVolume();
  giveBackRemoteVolume(remoteVolumeReturnDelay);
  notify();
}

void PlayerController::setSleepFade(double level) {
  sleepFade_ = level;
  applyVolume();
  if (level >= 1.0) {
    giveBackRemoteVolume();
  } else {
    fadeRemote(level);
  }
}

void PlayerController::endSleepFade() {
  if (sleepFade_ != 1.0) setSleepFade(1.0);
}

bool PlayerController::noteSleepTrack(std::optional<int> rewindTo) {
  if (!sleepTracksLeft_) return false;
  if (*sleepTracksLeft_ <= 1) {
    sleepTracksLeft_.reset();
    stopOnEndedSong(rewindTo);
    notify();
    return true;
  }
  --*sleepTracksLeft_;
  notify();
  return false;
}

QCoro::Task<> PlayerController::stopOnEndedSong(std::optional<int> rewindTo) {
  const int sessions = model_.sessions();
  // The media session keeps showing its last song while the stop runs.
  model_.hold();
  co_await nextEventLoopTurn();
  const bool rewinds = rewindTo && *rewindTo >= 0 && *rewindTo < model_.entries().size();
  const TrackPtr target = rewinds ? model_.trackAt(*rewindTo) : currentTrack();
  const qint64 start = target && startMsFor ? std::max<qint64>(0, startMsFor(*target, true)) : 0;
  QCoro::Task<std::optional<QString>> pausing = settleWithin(pauseOutput(), sleepStopDeadline);
  std::optional<QString> failure = co_await std::move(pausing);
  if (!failure) {
    QCoro::Task<std::optional<QString>> seeking =
        settleWithin(seekOutput(start, rewinds ? rewindTo : std::optional<int>()), sleepStopDeadline);
    failure = co_await std::move(seeking);
  }
  if (failure) qDebug().noquote() << "Pylo: the sleep stop did not settle (" + *failure + ")";
  model_.release();
  // Another list replaced the queue meanwhile: it owns the controller's state now.
  if (model_.sessions() != sessions) co_return;
  endedId_.reset();
  overlapTrackId_.reset();
  setFadeInWindow(false);
  setCrossfadeVolume(1.0);
  endSleepFade();
  if (!failure && target) {
    startedId_ = target->id;
    trackStartWork(target, true, false);
  }
  notify();
}

QCoro::Task<std::optional<QString>> PlayerController::settleWithin(QCoro::Task<PlayerResult> step,
                                                                   std::chrono::milliseconds limit) {
  Completion<std::optional<QString>> race;
  std::unique_ptr<PendingTimer> timer = timers_.start(limit, [race, limit]() mutable {
    race.complete(QString("no answer in %1 s").arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
  });
  settle(std::move(step), race);
  const std::optional<QString> failure = co_await race;
  co_return std::optional<QString>(failure);
}

QCoro::Task<PlayerResult> PlayerController::pauseOutput() {
  if (outputsWired_ && elsewhere()) {
    QCoro::Task<PlayerResult> pausing = remote_.pause();
    co_return co_await std::move(pausing);
  }
  handler_.pauseNow();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> PlayerController::seekOutput(qint64 positionMs, std::optional<int> index) {
  if (outputsWired_ && elsewhere() && (!index || index == handler_.playerIndex())) {
    QCoro::Task<PlayerResult> seeking = remote_.seek(positionMs);
    co_return co_await std::move(seeking);
  }
  QCoro::Task<PlayerResult> seeking = handler_.seekTo(positionMs, index);
  co_return co_await std::move(seeking);
}

void PlayerController::cycleAbLoop() {
  const TrackPtr track = currentTrack();
  if (!track) return;
  if (abLoopTrackId_ != track->id) {
    abLoopTrackId_ = track->id;
    abLoop_ = AbLoop{};
  }
  abLoop_ = abLoop_.next(position());
  notify();
}

void PlayerController::clearAbLoop() {
  abLoop_ = AbLoop{};
  abLoopTrackId_.reset();
  notify();
}

void PlayerController::forgetAbLoopUnless(const QString& trackId) {
  if (!abLoopTrackId_ || *abLoopTrackId_ == trackId) return;
  clearAbLoop();
}

bool PlayerController::applyAbLoop(qint64 positionMs) {
  const QueueEntryPtr entry = currentEntry();
  if (!entry || queueState_.phase != SessionPhase::live || queueState_.holds > 0) return false;
  if (entry->pending && !(outputsWired_ && elsewhere())) return false;
  if (abLoopTrackId_ != entry->track->id) return false;
  // A section of no length would seek at every report and never play on.
  if (abLoop_.isComplete() && *abLoop_.a == *abLoop_.b) return false;
  const std::optional<qint64> back = abLoop_.wrapFor(positionMs);
  if (!back) return false;
  seekOutput(*back);
  return true;
}

}  // namespace pylo
