#include "ui/kit/skeleton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/motion/pylo_motion.h"

namespace pylo {

SheenBand sheenBand(double left, double right, double t) {
  const double span = right - left;
  const double width = 0.35 * span + 120;
  return {left - width + (span + width) * t, width};
}

SkeletonSweep::SkeletonSweep(QQuickItem* parent) : QQuickItem(parent) {}

void SkeletonSweep::setSweep(double value) {
  if (value == sweep_) return;
  sweep_ = value;
  emit sweepChanged();
}

void SkeletonSweep::setLow(const QColor& value) {
  if (value == low_) return;
  low_ = value;
  emit coloursChanged();
}

void SkeletonSweep::setHigh(const QColor& value) {
  if (value == high_) return;
  high_ = value;
  emit coloursChanged();
}

SkeletonShape::SkeletonShape(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SkeletonShape::setRadius(double value) {
  if (value == radius_) return;
  radius_ = value;
  update();
  emit shapeChanged();
}

void SkeletonShape::setCircle(bool value) {
  if (value == circle_) return;
  circle_ = value;
  update();
  emit shapeChanged();
}

void SkeletonShape::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemParentHasChanged || change == ItemSceneChange) findSweep();
}

void SkeletonShape::findSweep() {
  if (sweep_) disconnect(sweep_, nullptr, this, nullptr);
  sweep_ = nullptr;
  for (QQuickItem* up = parentItem(); up; up = up->parentItem()) {
    if (auto* sweep = qobject_cast<SkeletonSweep*>(up)) {
      sweep_ = sweep;
      break;
    }
  }
  if (sweep_) {
    connect(sweep_, &SkeletonSweep::sweepChanged, this, [this] { update(); });
    connect(sweep_, &SkeletonSweep::coloursChanged, this, [this] { update(); });
  }
  update();
}

QColor SkeletonShape::colourAt(double x) const {
  if (!sweep_) return {};
  const SheenBand band = sweep_->band();
  const double at = mapToItem(sweep_, QPointF(x, 0)).x();
  const double share = std::clamp((at - band.left) / band.width, 0.0, 1.0);
  const QColor low = sweep_->low();
  const QColor high = sweep_->high();
  const double towardHigh = 1 - std::abs(share - 0.5) * 2;
  auto mix = [towardHigh](double a, double b) { return a + (b - a) * towardHigh; };
  return QColor::fromRgbF(float(mix(low.redF(), high.redF())), float(mix(low.greenF(), high.greenF())),
                          float(mix(low.blueF(), high.blueF())), float(mix(low.alphaF(), high.alphaF())));
}

void SkeletonShape::paint(QPainter* painter) {
  if (!sweep_) return;
  const SheenBand band = sweep_->band();
  const double from = mapFromItem(sweep_, QPointF(band.left, 0)).x();
  QLinearGradient shade(QPointF(from, 0), QPointF(from + band.width, 0));
  shade.setColorAt(0, sweep_->low());
  shade.setColorAt(0.5, sweep_->high());
  shade.setColorAt(1, sweep_->low());
  painter->setPen(Qt::NoPen);
  painter->setBrush(shade);
  const QRectF box = boundingRect();
  if (circle_) {
    const double side = std::min(box.width(), box.height());
    painter->drawEllipse(QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
  } else {
    const double r = std::min({radius_, box.width() / 2, box.height() / 2});
    painter->drawRoundedRect(box, r, r);
  }
}

ArrivalState::ArrivalState(QQuickItem* parent) : QQuickItem(parent) {}

void ArrivalState::setLoading(bool value) {
  if (value == loading_) return;
  loading_ = value;
  if (loading_) {
    arrived_ = true;
    waiting_ = true;
    arriving_ = false;
  } else if (waiting_) {
    waiting_ = false;
    arriving_ = true;
    // Parts made while the content is built in this turn arrive with motion; later ones do not.
    QTimer::singleShot(0, this, &ArrivalState::endArrival);
  }
  emit stateChanged();
}

void ArrivalState::endArrival() {
  if (!arriving_) return;
  arriving_ = false;
  emit stateChanged();
}

RiseInState::RiseInState(QQuickItem* parent) : QQuickItem(parent) {}

void RiseInState::setDelay(int value) {
  if (value == delay_) return;
  delay_ = value;
  emit delayChanged();
}

void RiseInState::setArrived(bool value) {
  if (value == arrived_) return;
  arrived_ = value;
  emit delayChanged();
}

void RiseInState::componentComplete() {
  QQuickItem::componentComplete();
  ArrivalState* arrival = nullptr;
  for (QQuickItem* up = parentItem(); up && !arrival; up = up->parentItem()) arrival = qobject_cast<ArrivalState*>(up);
  const PyloMotion* shown = motion ? motion : motionOf(this);
  moving_ = arrived_ && !(shown && shown->reduced()) && (!arrival || arrival->arriving());
  if (!moving_) return;
  emit movingChanged();
  if (delay_ <= 0) {
    start();
    return;
  }
  wait_ = timers_->start(std::chrono::milliseconds(delay_), [this] {
    wait_.reset();
    start();
  });
}

void RiseInState::start() {
  started_ = true;
  emit startedChanged();
}

}  // namespace pylo
