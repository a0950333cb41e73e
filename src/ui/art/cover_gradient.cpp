#include "ui/art/cover_gradient.h"

#include <QLinearGradient>
#include <QPainter>

namespace pylo {

CoverGradient::CoverGradient(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

template <typename T>
void CoverGradient::set(T& field, const T& value) {
  if (field == value) return;
  field = value;
  update();
  emit looksChanged();
}

void CoverGradient::setFrom(const QColor& value) { set(from_, value); }
void CoverGradient::setTo(const QColor& value) { set(to_, value); }
void CoverGradient::setRadius(double value) { set(radius_, value); }

void CoverGradient::paint(QPainter* painter) {
  const QRectF box = boundingRect();
  QLinearGradient shade(box.topLeft(), box.bottomRight());
  shade.setColorAt(0, from_);
  shade.setColorAt(1, to_);
  painter->setPen(Qt::NoPen);
  painter->setBrush(shade);
  painter->drawRoundedRect(box, radius_, radius_);
}

}  // namespace pylo
