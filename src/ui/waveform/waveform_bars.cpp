#include "ui/waveform/waveform_bars.h"

#include <algorithm>
#include <cmath>

namespace pylo {

QList<WaveBar> waveBars(const QByteArray& shape, double width, double height, double progress, double windowStart,
                        double windowEnd) {
  QList<WaveBar> bars;
  if (shape.isEmpty() || width <= 0 || height <= 0) return bars;
  const int n = std::max(1, int(std::floor((width + 1.5) / 3.5)));
  const qsizetype length = shape.size();
  const double slot = width / n;
  bars.reserve(n);
  for (int i = 0; i < n; ++i) {
    const qsizetype from = length * i / n;
    const qsizetype to = std::max(from + 1, length * (i + 1) / n);
    quint8 level = 0;
    for (qsizetype e = from; e < to && e < length; ++e) level = std::max(level, quint8(shape[e]));
    const double centre = (i + 0.5) / n;
    bars.append({slot * i + (slot - 2) / 2, std::max(2.0, level * height / 255.0), !(progress < centre),
                 centre < windowStart || centre > windowEnd});
  }
  return bars;
}

}  // namespace pylo
