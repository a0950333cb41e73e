#include "ui/motion/burst_icon.h"

#include <QEasingCurve>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "ui/motion/pylo_motion.h"

namespace pylo {
namespace {

qreal bezier(qreal x1, qreal y1, qreal x2, qreal y2, qreal t) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve.valueForProgress(t);
}

}  // namespace

qreal burstSwellAt(qreal x) {
  if (x < 1.0 / 3) return bezier(0, 0, 0.58, 1, 3 * x);
  return 1.0 - bezier(0.42, 0, 0.58, 1, (x - 1.0 / 3) / (2.0 / 3));
}

Spark sparkAt(int i, qreal v, qreal size) {
  const qreal t = bezier(0.215, 0.61, 0.355, 1, v);
  const qreal angle = i * 2 * std::numbers::pi / kSparkCount - std::numbers::pi / 2;
  const qreal distance = size * (0.55 + 0.7 * t);
  return {QPointF(distance * std::cos(angle), distance * std::sin(angle)), 0.6 + 2.2 * (1 - t)};
}

BurstIconState::BurstIconState(QObject* parent) : QObject(parent) {}

BurstIconState::BurstIconState(PyloMotion& motion, QObject* parent) : QObject(parent), motion_(&motion) {}

void BurstIconState::classBegin() {
  if (!motion_) motion_ = motionOf(this);
}

void BurstIconState::setOn(bool value) {
  // The first value only says how the icon starts.
  const bool first = !std::exchange(initialised_, true);
  if (value == on_) return;
  on_ = value;
  emit onChanged();
  if (first) return;
  if (on_ && !(motion_ && motion_->reduced())) {
    setBursting(false);
    setProgress(0);
    setBursting(true);
  } else if (!on_) {
    setBursting(false);
    setProgress(0);
  }
}

void BurstIconState::setProgress(qreal value) {
  if (value == progress_) return;
  progress_ = value;
  emit progressChanged();
}

void BurstIconState::setBursting(bool value) {
  if (value == bursting_) return;
  bursting_ = value;
  emit burstingChanged();
}

void BurstIconState::burstEnded() {
  setBursting(false);
  setProgress(0);
}

BurstSparks::BurstSparks(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void BurstSparks::setProgress(qreal value) {
  if (value == progress_) return;
  progress_ = value;
  emit progressChanged();
  update();
}

void BurstSparks::setGlyphSize(qreal value) {
  if (value == glyphSize_) return;
  glyphSize_ = value;
  emit glyphSizeChanged();
  update();
}

void BurstSparks::setColor(const QColor& value) {
  if (value == color_) return;
  color_ = value;
  emit colorChanged();
  update();
}

void BurstSparks::paint(QPainter* painter) {
  if (progress_ <= 0 || progress_ >= 1) return;
  QColor colour = color_;
  colour.setAlphaF(colour.alphaF() * (1 - progress_));
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  const QPointF centre(width() / 2, height() / 2);
  for (int i = 0; i < kSparkCount; ++i) {
    const Spark s = sparkAt(i, progress_, glyphSize_);
    painter->drawEllipse(centre + s.centre, s.radius, s.radius);
  }
}

}  // namespace pylo
