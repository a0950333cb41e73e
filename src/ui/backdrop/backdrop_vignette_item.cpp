#include "ui/backdrop/backdrop_vignette_item.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace pylo {

void BackdropVignetteItem::setStrength(double strength) {
  if (strength == strength_) return;
  strength_ = strength;
  emit strengthChanged();
  update();
}

void BackdropVignetteItem::paint(QPainter* painter) {
  if (strength_ <= 0) return;
  const QRectF box(QPointF(0, 0), size());
  QRadialGradient g(box.center(), 1.15 * std::min(box.width(), box.height()));
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(0.45, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, int(std::clamp(0.6 * strength_, 0.0, 1.0) * 255 + 0.5)));
  painter->fillRect(box, g);
}

}  // namespace pylo
