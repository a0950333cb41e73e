#include "ui/mark/pylo_mark_item.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace pylo {

double markGlow(double phase, double stop) {
  static const QEasingCurve inOut = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment({0.42, 0}, {0.58, 1}, {1, 1});
    return c;
  }();
  static const QEasingCurve in = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment({0.42, 0}, {1, 1}, {1, 1});
    return c;
  }();
  const double rise = inOut.valueForProgress(std::clamp(phase / 0.75, 0.0, 1.0));
  const double fade = phase <= 0.75 ? 1 : 1 - in.valueForProgress((phase - 0.75) / 0.25);
  const double front = 1.15 - 1.2 * rise;
  const double e = stop - front;
  const double f = e >= 0 ? std::max(0.0, 1 - e / 0.55) : std::max(0.0, 1 + e / 0.1);
  return 0.28 + 0.72 * f * fade;
}

PyloMarkItem::PyloMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &PyloMarkItem::changed, this, [this] { update(); });
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

template <typename T>
void PyloMarkItem::set(T& field, const T& value) {
  if (field == value) return;
  field = value;
  emit changed();
}

void PyloMarkItem::setColor(const QColor& value) { set(color_, value); }
void PyloMarkItem::setForm(int value) { set(form_, value); }
void PyloMarkItem::setPulsing(bool value) { set(pulsing_, value); }
void PyloMarkItem::setPhase(double value) {
  // A still mark does not repaint for the clock.
  if (!pulsing_) {
    phase_ = value;
    return;
  }
  set(phase_, value);
}

const ProductMark::Form& PyloMarkItem::shape() const {
  switch (form_) {
    case Full: return ProductMark::full();
    case Compact: return ProductMark::compact();
    case Letter: return ProductMark::letter();
    default: return ProductMark::formFor(std::min(width(), height()));
  }
}

void PyloMarkItem::paint(QPainter* painter) {
  const ProductMark::Form& form = shape();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->scale(width() / form.width, height() / 1024);
  if (!pulsing_) {
    painter->fillPath(form.path, color_);
    return;
  }
  QLinearGradient glow(QPointF(0, form.bounds.bottom()), QPointF(0, form.bounds.top()));
  for (int i = 0; i <= 24; ++i) {
    QColor c = color_;
    c.setAlphaF(color_.alphaF() * markGlow(phase_, i / 24.0));
    glow.setColorAt(i / 24.0, c);
  }
  painter->fillPath(form.path, glow);
}

}  // namespace pylo
