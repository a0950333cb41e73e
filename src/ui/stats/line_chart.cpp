#include "ui/stats/line_chart.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo::line_chart {

QList<QPointF> pointsIn(const QList<double>& minutes, double w, double h) {
  const qsizetype n = minutes.size();
  double max = 0;
  for (const double m : minutes) max = std::max(max, m);
  QList<QPointF> points;
  points.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    const double x = n == 1 ? w / 2 : double(i) * w / double(n - 1);
    const double y = max > 0 ? h - 2 - (h - 12) * minutes[i] / max : h - 2;
    points.append({x, y});
  }
  return points;
}

DrawnLine drawnAt(const QList<QPointF>& points, double t, double w) {
  t = std::clamp(t, 0.0, 1.0);
  if (t >= 1 || points.size() < 2) return {points, std::nullopt};
  double length = 0;
  for (qsizetype i = 1; i < points.size(); ++i) length += QLineF(points[i - 1], points[i]).length();
  double left = t * length;
  DrawnLine drawn;
  drawn.line.append(points.first());
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QLineF segment(points[i - 1], points[i]);
    if (segment.length() >= left) {
      const QPointF end = segment.length() > 0 ? segment.pointAt(left / segment.length()) : points[i];
      drawn.line.append(end);
      drawn.clipX = end.x() + 3;
      return drawn;
    }
    left -= segment.length();
    drawn.line.append(points[i]);
  }
  drawn.clipX = w + 3;
  return drawn;
}

bool hasDots(qsizetype n) { return n < 15; }

bool dotShown(const QPointF& point, const std::optional<double>& clipX) {
  return !clipX || point.x() <= *clipX + 0.5;
}

bool markerShown(qsizetype n, double t) { return t >= 1 || n == 1; }

QList<std::pair<double, double>> dashes(double y0, double y1) {
  QList<std::pair<double, double>> out;
  for (double y = y0; y < y1; y += 7) out.append({y, std::min(y + 4, y1)});
  return out;
}

std::optional<int> pinAt(qsizetype n, double x, double width, std::optional<int> pinned) {
  if (n <= 0) return pinned;
  const double step = n == 1 ? width : width / double(n - 1);
  const int index = step > 0 ? std::clamp(int(std::lround(x / step)), 0, int(n - 1)) : 0;
  if (pinned == index) return std::nullopt;
  return index;
}

std::optional<int> stepFrom(qsizetype n, std::optional<int> pinned, int delta) {
  if (n <= 0) return std::nullopt;
  if (!pinned) return delta < 0 ? int(n - 1) : 0;
  return std::clamp(*pinned + delta, 0, int(n - 1));
}

QString chipText(const QString& label, int index, double minutes) {
  const QString name = label.isEmpty() ? L::of().stDayN(index + 1) : label;
  return name + QStringLiteral(" \u00B7 ") + counts()->mins(std::llround(minutes));
}

double easeOutCubic(double t) {
  const double u = 1 - std::clamp(t, 0.0, 1.0);
  return 1 - u * u * u;
}

}  // namespace pylo::line_chart
