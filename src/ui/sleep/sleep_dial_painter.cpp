#include "ui/sleep/sleep_dial_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pylo {

SleepDialPainter::SleepDialPainter(QQuickItem* parent) : LooksPainter(parent) { setAntialiasing(true); }

void SleepDialPainter::paint(QPainter* painter) {
  const qreal side = std::min(width(), height());
  if (side <= 24) return;
  const QPointF centre(width() / 2, height() / 2);
  const qreal radius = side / 2 - 12;
  const qreal fraction = std::clamp(fraction_, 0.0, 1.0);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(ring_, 6));
  painter->drawEllipse(centre, radius, radius);
  // One tick every 10 minutes, from twelve o'clock.
  painter->setPen(QPen(tick_, 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const qreal angle = i * std::numbers::pi / 6;
    const QPointF way(std::sin(angle), -std::cos(angle));
    painter->drawLine(centre + way * (radius - 14), centre + way * (radius - 20));
  }
  if (fraction > 0) {
    painter->setPen(QPen(accent_, 6, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    painter->drawArc(box, 90 * 16, -int(std::lround(fraction * 360 * 16)));
  }
  if (knob_) {
    const qreal angle = fraction * 2 * std::numbers::pi;
    const QPointF at = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius;
    QColor halo = accent_;
    halo.setAlphaF(0.25);
    painter->setPen(Qt::NoPen);
    painter->setBrush(halo);
    painter->drawEllipse(at, 11, 11);
    painter->setBrush(ink_);
    painter->drawEllipse(at, 7, 7);
  }
}

}  // namespace pylo
