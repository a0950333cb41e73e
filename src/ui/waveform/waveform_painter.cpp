#include "ui/waveform/waveform_painter.h"

#include <QPainter>

#include "ui/waveform/waveform_bars.h"

namespace pylo {

WaveformPainter::WaveformPainter(QQuickItem* parent) : LooksPainter(parent) { setAntialiasing(true); }

void WaveformPainter::setShape(const QByteArray& value) {
  // A new shape is a new song's, even when its bytes are the same.
  if (value.isSharedWith(shape_)) return;
  shape_ = value;
  emit looksChanged();
  update();
}

void WaveformPainter::paint(QPainter* painter) {
  painter->setPen(Qt::NoPen);
  const double h = height();
  for (const WaveBar& bar : waveBars(shape_, width(), h, progress_, windowStart_, windowEnd_)) {
    QColor colour = bar.played ? played_ : rest_;
    if (bar.dimmed) colour.setAlphaF(colour.alphaF() / 3);
    painter->setBrush(colour);
    painter->drawRoundedRect(QRectF(bar.x, (h - bar.height) / 2, 2, bar.height), 1, 1);
  }
}

}  // namespace pylo
