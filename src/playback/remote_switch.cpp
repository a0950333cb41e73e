#include "playback/remote_switch.h"

namespace pylo {

namespace {

// Without a connected device there is nothing to tell, and that is no failure.
template <typename Send>
QCoro::Task<PlayerResult> sendTo(CastController* to, Send send) {
  if (!to) co_return PlayerResult();
  QCoro::Task<PlayerResult> sent = send(*to);
  co_return co_await std::move(sent);
}

}  // namespace

void RemoteSwitch::setCast(CastController* cast) {
  detach();
  cast_ = cast;
  if (cast) {
    changes_ = connect(cast, &CastController::changed, this, &RemoteSwitch::changed);
    positions_ = connect(cast, &CastController::positionReported, this, [this, cast](qint64 ms) {
      // Only the attached, connected device speaks for the remote.
      if (cast_ == cast && cast->link() == CastLink::connected) emit positionReported(ms);
    });
  }
  emit changed();
}

void RemoteSwitch::detach() {
  disconnect(changes_);
  disconnect(positions_);
  cast_.clear();
}

void RemoteSwitch::dispose() { detach(); }

CastController* RemoteSwitch::current() const {
  return cast_ && cast_->link() == CastLink::connected ? cast_.data() : nullptr;
}

bool RemoteSwitch::playing() const { return current() && current()->playing(); }

bool RemoteSwitch::buffering() const { return current() && current()->buffering(); }

bool RemoteSwitch::rendering() const { return current() && current()->rendering(); }

qint64 RemoteSwitch::positionMs() const { return current() ? current()->positionMs() : 0; }

double RemoteSwitch::volume() const { return current() ? current()->volume() : 1.0; }

QString RemoteSwitch::deviceName() const { return current() ? current()->deviceName() : QString(); }

std::optional<QString> RemoteSwitch::trackId() const {
  return current() ? current()->trackId() : std::nullopt;
}

QCoro::Task<PlayerResult> RemoteSwitch::play() {
  return sendTo(current(), [](CastController& to) { return to.play(); });
}

QCoro::Task<PlayerResult> RemoteSwitch::pause() {
  return sendTo(current(), [](CastController& to) { return to.pause(); });
}

QCoro::Task<PlayerResult> RemoteSwitch::stop() {
  return sendTo(current(), [](CastController& to) { return to.stop(); });
}

QCoro::Task<PlayerResult> RemoteSwitch::seek(qint64 positionMs) {
  return sendTo(current(), [positionMs](CastController& to) { return to.seek(positionMs); });
}

QCoro::Task<PlayerResult> RemoteSwitch::setSpeed(double speed) {
  return sendTo(current(), [speed](CastController& to) { return to.setSpeed(speed); });
}

QCoro::Task<PlayerResult> RemoteSwitch::setVolume(double volume) {
  return sendTo(current(), [volume](CastController& to) { return to.setVolume(volume); });
}

QCoro::Task<> RemoteSwitch::open(TrackPtr track, CastOpen how) {
  CastController* to = current();
  if (!to) co_return;
  QCoro::Task<> sent = to->open(std::move(track), how);
  co_await std::move(sent);
}

}  // namespace pylo
