#include <QDebug>
#include <cmath>

#include "core/text/app_lines.h"
#include "playback/player_controller.h"

namespace pylo {

void PlayerController::attachRemote(CastController* cast) {
  cast_ = cast;
  remote_.setCast(cast);
  wireOutputs();
}

void PlayerController::wireOutputs() {
  if (outputsWired_) return;
  outputsWired_ = true;
  handler_.remote = &remote_;
  connect(&remote_, &RemoteSwitch::changed, this, &PlayerController::onRemoteChanged);
  connect(&remote_, &RemoteSwitch::positionReported, this, &PlayerController::onRemotePosition);
}

void PlayerController::onLocalPosition() {
  if (!casting_) emit positionStream(position());
}

void PlayerController::onRemotePosition(qint64 positionMs) {
  if (casting_) emit positionStream(positionMs);
  const TrackPtr track = currentTrack();
  if (elsewhere() && track && remote_.trackId() == track->id) applyAbLoop(positionMs);
}

void PlayerController::onRemoteChanged() {
  const bool nowPlaying = remote_.active() && remote_.playing();
  if (nowPlaying != remotePlaying_) {
    remotePlaying_ = nowPlaying;
    if (nowPlaying) {
      if (startPlaytime) startPlaytime();
    } else if (!handler_.playingNow() && stopPlaytime) {
      stopPlaytime();
    }
    noteSnapshot();
  }
  if (remote_.rendering()) remoteFailures_ = 0;
  notify();
}

void PlayerController::openOnRemote(const TrackPtr& track, bool alreadyPositioned, bool jumpLanded,
                                    bool fromStart) {
  if (!outputsWired_ || !elsewhere()) return;
  if (alreadyPositioned && remote_.trackId() == track->id) return;
  const bool asked = std::exchange(remotePlayOnOpen_, false);
  const bool play = remote_.playing() || asked;
  const qint64 at = alreadyPositioned || jumpLanded ? handler_.positionNow()
                                                    : (startMsFor ? std::max<qint64>(0, startMsFor(*track, fromStart)) : 0);
  remote_.open(track, isRadioTrack(track), play, at);
}

void PlayerController::remoteFailed(const QString& trackId, bool unsupported) {
  const TrackPtr track = currentTrack();
  if (!outputsWired_ || !elsewhere() || !track || track->id != trackId) return;
  if (isRadioTrack(track)) {
    remote_.pause();
    if (say) say(appLines()->streamLost(track->title));
    return;
  }
  ++remoteFailures_;
  if (remoteFailures_ == 1 && repeat() != RepeatSetting::one) {
    if (say) {
      say(unsupported ? appLines()->castCantPlayHere(track->title)
                      : appLines()->castCouldNotPlay(track->title, remote_.deviceName()));
    }
    if (handler_.nextIndex()) {
      handler_.advance();
    } else {
      onQueueCompleted();
    }
    return;
  }
  // A second failure in a row, or one that would only repeat itself: stop trying.
  remoteFailures_ = 0;
  remote_.pause();
  if (say) say(appLines()->castPaused(remote_.deviceName()));
}

void PlayerController::remoteDisconnected(bool wasPlaying, qint64 positionMs, const std::optional<QString>& trackId) {
  casting_ = remote_.active();
  remotePlayOnOpen_ = wasPlaying;
  takeBack(trackId, positionMs);
}

QCoro::Task<> PlayerController::takeBack(std::optional<QString> trackId, qint64 positionMs) {
  const TrackPtr track = currentTrack();
  const bool live = queueState_.phase == SessionPhase::live;
  if (track && live && trackId == track->id) {
    if (isRadioTrack(track)) {
      handler_.pause();
    } else if (positionMs > 0) {
      QCoro::Task<PlayerResult> seeking = handler_.seekTo(positionMs);
      co_await std::move(seeking);
    }
  }
  noteSnapshot();
  handler_.refreshControls();
  notify();
  const TrackPtr now = currentTrack();
  // The local player let go of its sources while the device played: load them again.
  if (now && !isRadioTrack(now) && queueState_.phase == SessionPhase::live && !remote_.active() &&
      handler_.sourceCount() == 0) {
    QCoro::Task<> reloading = reloadAfterCast();
    co_await std::move(reloading);
  }
}

QCoro::Task<> PlayerController::reloadAfterCast() {
  reloadingAfterCast_ = true;
  std::optional<QString> failure;
  if (!unparkQueue) {
    failure = QString("nothing to reload from");
  } else {
    QCoro::Task<std::optional<QString>> reloading = settleWithin(unparkQueue(), castReloadDeadline);
    failure = co_await std::move(reloading);
  }
  if (failure) {
    qDebug().noquote() << "Pylo: the song did not reload after the cast (" + *failure + ")";
    if (!remote_.active() && parkQueue) {
      QCoro::Task<PlayerResult> parking = parkQueue();
      co_await std::move(parking);
    }
  }
  reloadingAfterCast_ = false;
}

void PlayerController::fadeRemote(double level) {
  if (!outputsWired_ || !elsewhere() || remoteVolumeTouched_) return;
  remoteVolumeReturn_.reset();
  const double now = remote_.volume();
  if (remoteVolumeSet_ && std::abs(now - *remoteVolumeSet_) > 0.02) {
    // The user moved the device's volume during the fade: theirs wins.
    remoteVolumeTouched_ = true;
    remoteVolumeBefore_.reset();
    remoteVolumeSet_.reset();
    return;
  }
  if (!remoteVolumeBefore_) remoteVolumeBefore_ = now;
  const double volume = std::clamp(*remoteVolumeBefore_ * level, 0.0, 1.0);
  remoteVolumeSet_ = volume;
  remote_.setVolume(volume);
}

void PlayerController::giveBackRemoteVolume(std::chrono::milliseconds after) {
  if (remoteVolumeTouched_) {
    remoteVolumeTouched_ = false;
    remoteVolumeBefore_.reset();
    remoteVolumeSet_.reset();
    return;
  }
  if (!remoteVolumeBefore_) return;
  remoteVolumeSet_.reset();
  remoteVolumeReturn_.reset();
  if (after.count() == 0) {
    returnRemoteVolume();
    return;
  }
  remoteVolumeReturn_ = timers_.start(after, [this] { returnRemoteVolume(); });
}

void PlayerController::returnRemoteVolume() {
  remoteVolumeReturn_.reset();
  const std::optional<double> before = std::exchange(remoteVolumeBefore_, std::nullopt);
  if (before && remote_.active()) remote_.setVolume(*before);
}

}  // namespace pylo
