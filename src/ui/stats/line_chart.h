#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

namespace pylo::line_chart {

// Where each point sits in a plot of w × h: evenly across (one point in the middle), the
// largest value 10 below the top and 0 minutes 2 above the bottom.
QList<QPointF> pointsIn(const QList<double>& minutes, double w, double h);

// The part of the line drawn at fraction t of the draw-in: the line cut at t of its length
// and the x the rest of the drawing is clipped at (none: nothing is clipped).
struct DrawnLine {
  QList<QPointF> line;
  std::optional<double> clipX;
};
DrawnLine drawnAt(const QList<QPointF>& points, double t, double w);

// Dots sit on charts of fewer than 15 points, and only where the line has arrived.
bool hasDots(qsizetype n);
bool dotShown(const QPointF& point, const std::optional<double>& clipX);
// The pin marker shows once the line is whole (or for a single point).
bool markerShown(qsizetype n, double t);
// The dashes of the marker's line from y0 down to y1: 4 long, one every 7, the last cut.
QList<std::pair<double, double>> dashes(double y0, double y1);

// A tap at x of a plot `width` wide: the nearest point, which unpins when it is pinned.
std::optional<int> pinAt(qsizetype n, double x, double width, std::optional<int> pinned);

// A step of the arrow keys from the pinned point; none without points.
std::optional<int> stepFrom(qsizetype n, std::optional<int> pinned, int delta);

// The chip over a pinned point: its label (else "Day n"), a middle dot and its minutes, in the
// active catalogue's words.
QString chipText(const QString& label, int index, double minutes);

// The ease-out cubic of the draw-in.
double easeOutCubic(double t);

}  // namespace pylo::line_chart
