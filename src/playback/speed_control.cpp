#include "playback/speed_control.h"

#include <QDebug>
#include <cmath>

#include "playback/remote_output.h"

namespace pylo {

namespace {

constexpr double minSpeed = 0.25;
constexpr double maxSpeed = 4.0;

}  // namespace

SpeedControl::SpeedControl(PlayerContext& ctx, SpeedStore store)
    : ctx_(ctx),
      store_(std::move(store)),
      // A stored speed outside the player's range is brought into it.
      speed_(clampSpeed(store_.speed ? store_.speed() : 1.0)) {}

double SpeedControl::clampSpeed(double speed) {
  if (!std::isfinite(speed)) return 1.0;
  return std::clamp(speed, minSpeed, maxSpeed);
}

void SpeedControl::changed() {
  ctx_.speedChanged();
  ctx_.notify();
}

QCoro::Task<> SpeedControl::setSpeedFrom(bool byUser, double speed) {
  const double s = clampSpeed(speed);
  if (s == speed_) co_return;
  // The time played so far counts at the old speed.
  ctx_.flushPlayed();
  speed_ = s;
  if (byUser) {
    saveTrack_ = ctx_.currentTrack();
    toSave_ = s;
    saveTimer_ = ctx_.timers.start(speedSaveDelay, [this] { saveSpeed(); });
  }
  changed();
  QCoro::Task<> pushing = pushSpeed();
  co_await std::move(pushing);
}

void SpeedControl::saveSpeed() {
  saveTimer_.reset();
  if (!(toSave_ > 0)) return;
  if (saveTrack_ && ctx_.hooks.savePodcastSpeed && ctx_.hooks.savePodcastSpeed(*saveTrack_, toSave_)) return;
  if (store_.saveSpeed) store_.saveSpeed(toSave_);
}

QCoro::Task<> SpeedControl::applyTrackSpeed(TrackPtr track) {
  const double own = track && ctx_.hooks.podcastSpeedFor ? ctx_.hooks.podcastSpeedFor(*track) : 0.0;
  if (!(own > 0)) {
    if (!speedBeforeTrack_) co_return;
    const double before = *std::exchange(speedBeforeTrack_, std::nullopt);
    QCoro::Task<> back = setSpeedFrom(false, before);
    co_await std::move(back);
    co_return;
  }
  // From one song with its own speed to the next, the user's speed stays kept.
  if (!speedBeforeTrack_) speedBeforeTrack_ = speed_;
  QCoro::Task<> setting = setSpeedFrom(false, own);
  co_await std::move(setting);
}

QCoro::Task<> SpeedControl::reapplyTrackSpeed() {
  const TrackPtr track = ctx_.currentTrack();
  if (!track) co_return;
  QCoro::Task<> applying = applyTrackSpeed(track);
  co_await std::move(applying);
}

void SpeedControl::holdSpeed(const void* owner, double speed) {
  const double s = clampSpeed(speed);
  if (holds_.holding(owner, s)) return;
  ctx_.flushPlayed();
  holds_.hold(owner, s);
  changed();
  pushSpeed();
}

void SpeedControl::releaseHoldSpeed(const void* owner) {
  if (!holds_.active() || !holds_.release(owner)) return;
  ctx_.flushPlayed();
  changed();
  pushSpeed();
}

QCoro::Task<> SpeedControl::pushSpeed() {
  if (pushing_) {
    pushAgain_ = true;
    co_return;
  }
  while (true) {
    pushing_ = true;
    const double s = effectiveSpeed();
    QCoro::Task<PlayerResult> pushing = ctx_.handler.setSpeed(s);
    const PlayerResult pushed = co_await std::move(pushing);
    if (!pushed)
      qDebug().noquote() << QString("Pylo: playback speed %1 failed (%2)").arg(s).arg(pushed.error().message);
    if (ctx_.remote->sounding()) ctx_.remote->switcher().setSpeed(s);
    pushing_ = false;
    if (!std::exchange(pushAgain_, false) || effectiveSpeed() == s) co_return;
  }
}

}  // namespace pylo
