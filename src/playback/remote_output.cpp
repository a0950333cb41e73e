#include "playback/remote_output.h"

#include <QDebug>
#include <cmath>

#include "core/text/app_lines.h"
#include "playback/playback_failures.h"
#include "playback/section_loop.h"

namespace pylo {

void RemoteOutput::attach(CastController* cast) {
  remote_.setCast(cast);
  wire();
}

void RemoteOutput::wire() {
  if (wired_) return;
  wired_ = true;
  ctx_.handler.remote = &remote_;
  QObject::connect(&remote_, &RemoteSwitch::changed, &ctx_.owner, [this] { onChanged(); });
  QObject::connect(&remote_, &RemoteSwitch::positionReported, &ctx_.owner,
                   [this](qint64 positionMs) { onPosition(positionMs); });
}

void RemoteOutput::notePlayingChanged() {
  if (!active()) playOnOpen_ = false;
}

void RemoteOutput::noteLocalPosition(qint64 positionMs) {
  if (!casting_) ctx_.positionStream(positionMs);
}

void RemoteOutput::onPosition(qint64 positionMs) {
  if (casting_) ctx_.positionStream(positionMs);
  const TrackPtr track = ctx_.currentTrack();
  if (active() && track && remote_.trackId() == track->id) ctx_.loop->apply(positionMs);
}

void RemoteOutput::onChanged() {
  const bool nowPlaying = remote_.active() && remote_.playing();
  if (nowPlaying != playing_) {
    playing_ = nowPlaying;
    if (nowPlaying) {
      if (ctx_.hooks.startPlaytime) ctx_.hooks.startPlaytime();
    } else if (!ctx_.handler.playingNow() && ctx_.hooks.stopPlaytime) {
      ctx_.hooks.stopPlaytime();
    }
    ctx_.noteSnapshot();
  }
  if (remote_.rendering()) failures_ = 0;
  ctx_.notify();
}

void RemoteOutput::openOnRemote(const TrackPtr& track, RemoteOpen how) {
  if (!sounding()) return;
  if (how.alreadyPositioned && remote_.trackId() == track->id) return;
  const bool asked = std::exchange(playOnOpen_, false);
  const bool play = remote_.playing() || asked;
  const qint64 at = how.alreadyPositioned || how.jumpLanded ? ctx_.handler.positionNow()
                                                            : ctx_.startMs(*track, how.fromStart);
  remote_.open(track, CastOpen{.isRadio = ctx_.isRadioTrack(track), .play = play, .startMs = at});
}

void RemoteOutput::failed(const QString& trackId, bool unsupported) {
  const TrackPtr track = ctx_.currentTrack();
  if (!sounding() || !track || track->id != trackId) return;
  if (ctx_.isRadioTrack(track)) {
    remote_.pause();
    ctx_.say(appLines()->streamLost(track->title));
    return;
  }
  ++failures_;
  if (failures_ == 1 && ctx_.repeat() != RepeatSetting::one) {
    if (ctx_.hooks.say) {
      ctx_.say(unsupported ? appLines()->castCantPlayHere(track->title)
                           : appLines()->castCouldNotPlay(track->title, remote_.deviceName()));
    }
    if (ctx_.handler.nextIndex()) {
      ctx_.handler.advance();
    } else {
      ctx_.failures->onQueueCompleted();
    }
    return;
  }
  // A second failure in a row, or one that would only repeat itself: stop trying.
  failures_ = 0;
  remote_.pause();
  if (ctx_.hooks.say) ctx_.say(appLines()->castPaused(remote_.deviceName()));
}

void RemoteOutput::disconnected(bool wasPlaying, qint64 positionMs, const std::optional<QString>& trackId) {
  casting_ = remote_.active();
  playOnOpen_ = wasPlaying;
  takeBack(trackId, positionMs);
}

QCoro::Task<> RemoteOutput::takeBack(std::optional<QString> trackId, qint64 positionMs) {
  const TrackPtr track = ctx_.currentTrack();
  if (track && ctx_.live() && trackId == track->id) {
    if (ctx_.isRadioTrack(track)) {
      ctx_.handler.pause();
    } else if (positionMs > 0) {
      QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(positionMs);
      co_await std::move(seeking);
    }
  }
  ctx_.noteSnapshot();
  ctx_.handler.refreshControls();
  ctx_.notify();
  const TrackPtr now = ctx_.currentTrack();
  // The local player let go of its sources while the device played: load them again.
  if (now && !ctx_.isRadioTrack(now) && ctx_.live() && !remote_.active() && ctx_.handler.sourceCount() == 0) {
    QCoro::Task<> reloading = reloadAfterCast();
    co_await std::move(reloading);
  }
}

QCoro::Task<> RemoteOutput::reloadAfterCast() {
  reloadingAfterCast_ = true;
  std::optional<QString> failure;
  if (!ctx_.hooks.unparkQueue) {
    failure = QString("nothing to reload from");
  } else {
    QCoro::Task<std::optional<QString>> reloading =
        settleWithin(ctx_.timers, ctx_.hooks.unparkQueue(), castReloadDeadline);
    failure = co_await std::move(reloading);
  }
  if (failure) {
    qDebug().noquote() << "Pylo: the song did not reload after the cast (" + *failure + ")";
    if (!remote_.active() && ctx_.hooks.parkQueue) {
      QCoro::Task<PlayerResult> parking = ctx_.hooks.parkQueue();
      co_await std::move(parking);
    }
  }
  reloadingAfterCast_ = false;
}

void RemoteOutput::fadeVolume(double level) {
  if (!sounding() || volumeTouched_) return;
  volumeReturn_.reset();
  const double now = remote_.volume();
  if (volumeSet_ && std::abs(now - *volumeSet_) > 0.02) {
    // The user moved the device's volume during the fade: theirs wins.
    volumeTouched_ = true;
    volumeBefore_.reset();
    volumeSet_.reset();
    return;
  }
  if (!volumeBefore_) volumeBefore_ = now;
  const double volume = std::clamp(*volumeBefore_ * level, 0.0, 1.0);
  volumeSet_ = volume;
  remote_.setVolume(volume);
}

void RemoteOutput::giveBackVolume(std::chrono::milliseconds after) {
  if (volumeTouched_) {
    volumeTouched_ = false;
    volumeBefore_.reset();
    volumeSet_.reset();
    return;
  }
  if (!volumeBefore_) return;
  volumeSet_.reset();
  volumeReturn_.reset();
  if (after.count() == 0) {
    returnVolume();
    return;
  }
  volumeReturn_ = ctx_.timers.start(after, [this] { returnVolume(); });
}

void RemoteOutput::returnVolume() {
  volumeReturn_.reset();
  const std::optional<double> before = std::exchange(volumeBefore_, std::nullopt);
  if (before && remote_.active()) remote_.setVolume(*before);
}

QCoro::Task<PlayerResult> RemoteOutput::pauseOutput() {
  if (sounding()) {
    QCoro::Task<PlayerResult> pausing = remote_.pause();
    co_return co_await std::move(pausing);
  }
  ctx_.handler.pauseNow();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> RemoteOutput::seekOutput(qint64 positionMs, std::optional<int> index) {
  if (sounding() && (!index || index == ctx_.handler.playerIndex())) {
    QCoro::Task<PlayerResult> seeking = remote_.seek(positionMs);
    co_return co_await std::move(seeking);
  }
  QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(positionMs, index);
  co_return co_await std::move(seeking);
}

}  // namespace pylo
