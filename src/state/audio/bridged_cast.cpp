#include "state/audio/bridged_cast.h"

#include <QPointer>

namespace pylo {

BridgedCast::BridgedCast(std::unique_ptr<CastBridge> bridge, QObject* parent)
    : CastController(parent), bridge_(std::move(bridge)) {}

QCoro::Task<> BridgedCast::start() {
  if (started_) co_return;
  started_ = true;
  const QPointer<BridgedCast> alive(this);
  QCoro::Task<bool> asking = bridge_->init();
  const bool available = co_await std::move(asking);
  if (!alive || available == available_) co_return;
  available_ = available;
  emit changed();
}

QCoro::Task<> BridgedCast::open(TrackPtr, CastOpen) { co_return; }

QCoro::Task<PlayerResult> BridgedCast::setSpeed(double speed) {
  requestedSpeed_ = speed;
  co_return PlayerResult();
}

}  // namespace pylo
