#include "ui/mixer/platter_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/mixer/platter_geometry.h"

namespace pylo {
namespace {

QColor withAlpha(QColor c, double alpha) {
  c.setAlphaF(float(std::clamp(alpha * c.alphaF(), 0.0, 1.0)));
  return c;
}

const QColor recordColour(0x15, 0x15, 0x1A);
const QColor lightInk(255, 255, 255);

}  // namespace

PlatterItem::PlatterItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &PlatterItem::looksChanged, this, [this] { update(); });
}

void PlatterItem::setSpectrum(DeckSpectrum* spectrum) {
  if (spectrum == spectrum_) return;
  disconnect(listening_);
  spectrum_ = spectrum;
  if (spectrum) listening_ = connect(spectrum, &DeckSpectrum::changed, this, [this] { update(); });
  emit looksChanged();
}

double PlatterItem::recordSide() const {
  const double side = std::min(width(), height());
  return side > 0 ? side - 2 * Platter::ringWidth(side) : 0;
}

void PlatterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  emit geometryMoved();
}

void PlatterItem::paint(QPainter* painter) {
  const double side = std::min(width(), height());
  if (side <= 0) return;
  QPainter& p = *painter;
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2, height() / 2);
  const double ring = Platter::ringWidth(side);
  paintRing(p, centre, side, ring);
  paintRecord(p, centre, (side - 2 * ring) / 2);
}

void PlatterItem::paintRecord(QPainter& p, QPointF centre, double r) const {
  if (r <= 1) return;
  p.setPen(Qt::NoPen);
  p.setBrush(recordColour);
  p.drawEllipse(centre, r - 1, r - 1);
  p.setBrush(Qt::NoBrush);
  p.setPen(held_ ? QPen(withAlpha(accent_, 0.8), 2) : QPen(withAlpha(lightInk, 0.12), 1));
  p.drawEllipse(centre, r - 1, r - 1);
  p.setPen(QPen(withAlpha(lightInk, 0.05), 1));
  for (double groove : {0.63, 0.70, 0.77, 0.84, 0.91}) p.drawEllipse(centre, groove * r, groove * r);
  if (progress_ > 0) {
    QPen arc(accent_, 3);
    arc.setCapStyle(Qt::RoundCap);
    p.setPen(arc);
    const double a = r - 6;
    p.drawArc(QRectF(centre.x() - a, centre.y() - a, 2 * a, 2 * a), 90 * 16, -int(std::lround(progress_ * 360 * 16)));
  }
  QPen needle(withAlpha(accent_, 0.75), 3);
  needle.setCapStyle(Qt::RoundCap);
  p.setPen(needle);
  const QPointF direction(std::cos(angle_), std::sin(angle_));
  p.drawLine(centre + direction * 0.3 * r, centre + direction * 0.82 * r);
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(lightInk, 0.35));
  p.drawEllipse(centre, 3.5, 3.5);
}

void PlatterItem::paintRing(QPainter& p, QPointF centre, double side, double ring) const {
  const double r0 = side / 2 - ring;
  const double b = std::clamp(2 * std::numbers::pi * r0 / 64 * 0.45, 1.5, 4.0);
  const double a = r0 + b;
  const double c = std::max(0.0, side / 2 - b / 2 - a);
  const double level = spectrum_ ? std::clamp(double(spectrum_->level(deckA_ ? 0 : 1)), 0.0, 1.0) : 0.0;
  for (int i = 0; i < 64; ++i) {
    const double v = spectrum_ ? double(spectrum_->bands()[std::size_t(i <= 31 ? i : 63 - i)]) : 0.0;
    const double direction = (i + 0.5) * 2 * std::numbers::pi / 64 - std::numbers::pi / 2;
    QPen bar(withAlpha(ringAccent_, v * level * 0.6 + 0.3), b);
    bar.setCapStyle(Qt::RoundCap);
    p.setPen(bar);
    const QPointF unit(std::cos(direction), std::sin(direction));
    p.drawLine(centre + unit * a, centre + unit * (a + v * level * c));
  }
}

}  // namespace pylo
