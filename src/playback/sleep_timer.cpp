#include "playback/sleep_timer.h"

#include <QDebug>

#include "playback/crossfade_tail.h"
#include "playback/current_song.h"
#include "playback/remote_output.h"
#include "playback/transport_fade.h"

namespace pylo {

void SleepTimer::startMinutes(int minutes) {
  tracksLeft_.reset();
  setRemainSec(std::max(0, minutes) * 60);
  timer_.reset();
  endFade();
  timer_ = ctx_.timers.start(sleepTick, [this] { ticked(); });
  ctx_.notify();
}

void SleepTimer::startTracks(int count) {
  timer_.reset();
  setRemainSec(std::nullopt);
  tracksLeft_ = count;
  endFade();
  ctx_.notify();
}

void SleepTimer::cancel() {
  timer_.reset();
  setRemainSec(std::nullopt);
  tracksLeft_.reset();
  endFade();
  ctx_.notify();
}

void SleepTimer::setRemainSec(std::optional<int> seconds) {
  if (seconds == seconds_) return;
  seconds_ = seconds;
  ctx_.sleepSecondsChanged();
}

void SleepTimer::ticked() {
  timer_.reset();
  const std::optional<int> left = seconds_;
  if (!left) return;
  if (*left <= 1) {
    ended();
    return;
  }
  setRemainSec(*left - 1);
  // The sound falls in a straight line over the last 30 s.
  setFade(*left <= 30 ? double(*left) / 30.0 : 1.0);
  timer_ = ctx_.timers.start(sleepTick, [this] { ticked(); });
}

QCoro::Task<> SleepTimer::ended() {
  setRemainSec(std::nullopt);
  ctx_.handler.pause();
  if (const std::optional<Done> fading = ctx_.fade->pauseInProgress()) co_await *fading;
  // Whole again for the next play; the remote's volume comes back once its pause landed.
  fade_ = 1.0;
  ctx_.applyVolume();
  ctx_.remote->giveBackVolume(RemoteOutput::remoteVolumeReturnDelay);
  ctx_.notify();
}

void SleepTimer::setFade(double level) {
  fade_ = level;
  ctx_.applyVolume();
  if (level >= 1.0) {
    ctx_.remote->giveBackVolume();
  } else {
    ctx_.remote->fadeVolume(level);
  }
}

void SleepTimer::endFade() {
  if (fade_ != 1.0) setFade(1.0);
}

bool SleepTimer::noteSleepTrack(std::optional<int> rewindTo) {
  if (!tracksLeft_) return false;
  if (*tracksLeft_ <= 1) {
    tracksLeft_.reset();
    stopOnEndedSong(rewindTo);
    ctx_.notify();
    return true;
  }
  --*tracksLeft_;
  ctx_.notify();
  return false;
}

QCoro::Task<> SleepTimer::stopOnEndedSong(std::optional<int> rewindTo) {
  QueueModel& model = ctx_.model;
  const int sessions = model.sessions();
  // The media session keeps showing its last song while the stop runs.
  model.hold();
  co_await nextEventLoopTurn();
  const bool rewinds = rewindTo && *rewindTo >= 0 && *rewindTo < model.entries().size();
  const TrackPtr target = rewinds ? model.trackAt(*rewindTo) : ctx_.currentTrack();
  const qint64 start = target ? ctx_.startMs(*target, true) : 0;
  QCoro::Task<std::optional<QString>> pausing =
      settleWithin(ctx_.timers, ctx_.remote->pauseOutput(), sleepStopDeadline);
  std::optional<QString> failure = co_await std::move(pausing);
  if (!failure) {
    QCoro::Task<std::optional<QString>> seeking = settleWithin(
        ctx_.timers, ctx_.remote->seekOutput(start, rewinds ? rewindTo : std::optional<int>()), sleepStopDeadline);
    failure = co_await std::move(seeking);
  }
  if (failure) qDebug().noquote() << "Pylo: the sleep stop did not settle (" + *failure + ")";
  model.release();
  // Another list replaced the queue meanwhile: it owns the controller's state now.
  if (model.sessions() != sessions) co_return;
  ctx_.freshPlay();
  ctx_.crossfade->setFadeInWindow(false);
  ctx_.crossfade->setLevel(1.0);
  endFade();
  if (!failure && target) {
    ctx_.startedId = target->id;
    ctx_.current->trackStartWork(target, SongStart{.alreadyPositioned = true});
  }
  ctx_.notify();
}

}  // namespace pylo
