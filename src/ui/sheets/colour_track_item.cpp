#include "ui/sheets/colour_track_item.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>

namespace pylo {

void ColourTrackItem::setColours(const QVariantList& colours) {
  if (colours == colours_) return;
  colours_ = colours;
  emit looksChanged();
  update();
}

void ColourTrackItem::setRing(const QColor& ring) {
  if (ring == ring_) return;
  ring_ = ring;
  emit looksChanged();
  update();
}

void ColourTrackItem::paint(QPainter* painter) {
  const QRectF box = QRectF(QPointF(0, 0), size()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(box.topLeft(), box.topRight());
  const qsizetype n = colours_.size();
  for (qsizetype i = 0; i < n; ++i) g.setColorAt(n > 1 ? double(i) / double(n - 1) : 0, colours_[i].value<QColor>());
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ring_, 1));
  painter->setBrush(g);
  painter->drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void ColourWheelItem::paint(QPainter* painter) {
  static const QRgb sweep[] = {0xFFC8323F, 0xFFE9B452, 0xFFADE173, 0xFF4ECCD3, 0xFF6C7BE2, 0xFFE48CC8, 0xFFC8323F};
  const QRectF box(QPointF(0, 0), size());
  QConicalGradient g(box.center(), 0);
  // Qt's conical gradient runs counter-clockwise; the wheel runs clockwise from the right.
  for (int i = 0; i < 7; ++i) g.setColorAt(1 - i / 6.0, QColor::fromRgba(sweep[i]));
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(g);
  painter->drawEllipse(box);
}

}  // namespace pylo
