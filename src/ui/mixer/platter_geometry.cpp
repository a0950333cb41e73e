#include "ui/mixer/platter_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pylo {

namespace Platter {

double angleOf(QPointF point, QSizeF size) {
  return std::atan2(point.y() - size.height() / 2, point.x() - size.width() / 2);
}

double wrapped(double change) {
  if (change > std::numbers::pi) return change - 2 * std::numbers::pi;
  if (change < -std::numbers::pi) return change + 2 * std::numbers::pi;
  return change;
}

std::chrono::microseconds scratchDelta(double change) {
  return std::chrono::microseconds(std::llround(change / (2 * std::numbers::pi) * secondsPerTurn * 1e6));
}

double stillAngle(std::chrono::microseconds position) {
  return double(position.count()) / 1e6 / secondsPerTurn * 2 * std::numbers::pi;
}

double ringWidth(double side) { return std::max(6.0, 0.08 * side); }

double progress(std::chrono::microseconds position, std::chrono::microseconds length) {
  const qint64 lengthMs = length.count() / 1000;
  if (lengthMs < 1) return 0;
  return std::clamp(double(position.count() / 1000) / double(lengthMs), 0.0, 1.0);
}

}  // namespace Platter

double mixerColumnWidth(double windowWidth, bool desktop) {
  return desktop ? std::clamp(windowWidth / 4, 132.0, 260.0) : 132.0;
}

QString pitchText(double tempo) { return QString::number(std::lround(tempo * 100)) + u'%'; }

}  // namespace pylo
