#include "ui/mark/pylo_tile_item.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace pylo {

double tileGlowAlpha(double s) {
  const double x = 1 - s;
  return 0.42 * x * x * (3 - 2 * x);
}

PyloTileItem::PyloTileItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void PyloTileItem::setRadius(double value) {
  if (value == radius_) return;
  radius_ = value;
  update();
  emit radiusChanged();
}

void PyloTileItem::paint(QPainter* painter) {
  const QRectF box = boundingRect();
  if (box.isEmpty()) return;
  QPainterPath tile;
  tile.addRoundedRect(box, radius_, radius_);
  painter->setClipPath(tile);
  QLinearGradient ground(box.topLeft(), box.bottomLeft());
  ground.setColorAt(0, QColor::fromRgba(0xFF0B0A09));
  ground.setColorAt(1, QColor::fromRgba(0xFF1C1010));
  painter->fillRect(box, ground);
  QRadialGradient glow(QPointF(0.5 * box.width(), 0.6 * box.height()), 0.44 * std::min(box.width(), box.height()));
  for (double s : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
    QColor red = QColor::fromRgba(0xFFC8323F);
    red.setAlphaF(float(tileGlowAlpha(s)));
    glow.setColorAt(s, red);
  }
  painter->fillRect(box, glow);
}

}  // namespace pylo
