#include "ui/kit/success_moment.h"

#include <QEasingCurve>
#include <QLineF>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ui/kit/engine_objects.h"
#include "ui/motion/pylo_haptics.h"
#include "ui/motion/pylo_motion.h"

namespace pylo {

namespace {

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

QEasingCurve cubic(QPointF c1, QPointF c2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
  return curve;
}

const QEasingCurve& easeOut() {
  static const QEasingCurve curve = cubic({0, 0}, {0.58, 1});
  return curve;
}

const QEasingCurve& easeOutCubic() {
  static const QEasingCurve curve = cubic({0.215, 0.61}, {0.355, 1});
  return curve;
}

const QEasingCurve& overshoot() {
  static const QEasingCurve curve = cubic({0.2, 0.9}, {0.25, 1.06});
  return curve;
}

}  // namespace

SuccessPhases successPhases(double c) {
  const double drawn = clamp01(c / SuccessMomentState::drawShare);
  const double tickPhase = clamp01((drawn - 0.45) / 0.55);
  SuccessPhases out;
  out.fade = easeOut().valueForProgress(clamp01(drawn / 0.3));
  out.ring = easeOutCubic().valueForProgress(clamp01(drawn / 0.6));
  out.tick = easeOutCubic().valueForProgress(tickPhase);
  out.scale = 0.86 + 0.14 * overshoot().valueForProgress(tickPhase);
  return out;
}

double successStrokeWidth(double side) { return std::max(0.085 * side, 1.5); }

QPainterPath successTickPath(double side, double tick) {
  const QPointF points[] = {{0.29 * side, 0.52 * side}, {0.44 * side, 0.66 * side}, {0.72 * side, 0.37 * side}};
  const double first = QLineF(points[0], points[1]).length();
  const double second = QLineF(points[1], points[2]).length();
  double left = clamp01(tick) * (first + second);
  QPainterPath path(points[0]);
  if (left <= 0) return path;
  if (left <= first) {
    path.lineTo(QLineF(points[0], points[1]).pointAt(left / first));
    return path;
  }
  path.lineTo(points[1]);
  left -= first;
  path.lineTo(QLineF(points[1], points[2]).pointAt(std::min(1.0, left / second)));
  return path;
}

SuccessTickPainter::SuccessTickPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SuccessTickPainter::paint(QPainter* painter) {
  const double side = std::min(width(), height());
  if (side <= 0) return;
  const double w = successStrokeWidth(side);
  painter->translate((width() - side) / 2, (height() - side) / 2);
  QPen pen(stroke_, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (ring_ > 0) {
    const double r = side / 2 - w / 2;
    const QRectF circle(side / 2 - r, side / 2 - r, 2 * r, 2 * r);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill_);
    painter->drawEllipse(circle);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(circle, 90 * 16, -qRound(ring_ * 360 * 16));
  }
  if (tick_ > 0) {
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(successTickPath(side, tick_));
  }
}

SuccessMomentState::SuccessMomentState(QQuickItem* parent) : QQuickItem(parent) {
  timeline_.setStartValue(0.0);
  timeline_.setEndValue(1.0);
  connect(&timeline_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    if (!reconfiguring_) setValue(v.toDouble());
  });
  connect(&timeline_, &QAbstractAnimation::finished, this, [this] {
    if (forward_) settle();
  });
}

void SuccessMomentState::setDone(bool value) {
  if (value == done_) return;
  done_ = value;
  emit doneChanged();
  if (!isComponentComplete()) return;
  if (done_) {
    play();
  } else {
    retract();
  }
}

void SuccessMomentState::setPlayOnFirstShow(bool value) {
  if (value == playOnFirstShow_) return;
  playOnFirstShow_ = value;
  emit playOnFirstShowChanged();
}

void SuccessMomentState::setLabel(const QString& value) {
  if (value == label_) return;
  label_ = value;
  emit labelChanged();
}

void SuccessMomentState::componentComplete() {
  QQuickItem::componentComplete();
  if (!done_) return;
  if (playOnFirstShow_) {
    QTimer::singleShot(0, this, [this] {
      if (done_) play();
    });
    return;
  }
  settled_ = true;
  setValue(1);
}

void SuccessMomentState::play() {
  settled_ = false;
  if (PyloHaptics* playing = haptics ? haptics : EngineObjects::find<PyloHaptics>(qmlEngine(this)))
    playing->success();
  // A live region stands in for an announcement: a new text is read out.
  announced_.clear();
  emit announcedChanged();
  announced_ = label_;
  emit announcedChanged();
  reconfiguring_ = true;
  timeline_.stop();
  forward_ = true;
  timeline_.setEasingCurve(QEasingCurve::Linear);
  timeline_.setEndValue(1.0);
  if (reducedMotion()) {
    timeline_.setStartValue(drawShare);
    timeline_.setDuration(total - qRound(total * drawShare));
  } else {
    timeline_.setStartValue(0.0);
    timeline_.setDuration(total);
  }
  reconfiguring_ = false;
  setValue(timeline_.startValue().toDouble());
  timeline_.start();
}

void SuccessMomentState::retract() {
  settled_ = false;
  forward_ = false;
  // Reversing starts from wherever the moment is; changing the curve must not move it.
  const double from = value_;
  reconfiguring_ = true;
  timeline_.stop();
  timeline_.setEasingCurve(easeOutCubic());
  timeline_.setStartValue(from);
  timeline_.setEndValue(0.0);
  timeline_.setDuration(PyloMotion::fastFor(reducedMotion()));
  reconfiguring_ = false;
  timeline_.start();
}

bool SuccessMomentState::reducedMotion() const {
  const PyloMotion* shown = motion ? motion : motionOf(this);
  return shown && shown->reduced();
}

void SuccessMomentState::settle() {
  if (!done_ || settled_) return;
  settled_ = true;
  emit settledNow();
}

void SuccessMomentState::setValue(double value) {
  if (value == value_) return;
  value_ = value;
  phases_ = successPhases(value);
  emit valueChanged();
}

}  // namespace pylo
