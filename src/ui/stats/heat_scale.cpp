#include "ui/stats/heat_scale.h"

#include <algorithm>

namespace pylo::heat {

std::optional<double> levelOf(qint64 value, qint64 max) {
  if (value < 1 || max < 1) return std::nullopt;
  return 0.15 + 0.85 * double(value) / double(max);
}

std::optional<double> stripLevelOf(qint64 value, qint64 max) {
  if (value < 1 || max < 1) return std::nullopt;
  return std::clamp(double(value) / double(max), 0.18, 1.0);
}

bool inkOnAccent(qint64 value, qint64 max) { return max > 0 && double(value) / double(max) > 0.5; }

std::optional<double> legendLevel(double level) {
  if (level <= 0.15) return std::nullopt;
  return level;
}

QColor colourOf(std::optional<double> level, const QColor& accent, const QColor& empty) {
  if (!level) return empty;
  QColor colour = accent;
  colour.setAlphaF(float(std::clamp(*level, 0.0, 1.0) * accent.alphaF()));
  return colour;
}

}  // namespace pylo::heat
