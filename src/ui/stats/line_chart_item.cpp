#include "ui/stats/line_chart_item.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/stats/line_chart.h"

namespace pylo {
namespace {

QColor withAlpha(QColor colour, double alpha) {
  colour.setAlphaF(float(alpha * colour.alphaF()));
  return colour;
}

QPainterPath pathOf(const QList<QPointF>& line) {
  QPainterPath path;
  if (line.isEmpty()) return path;
  path.moveTo(line.first());
  for (qsizetype i = 1; i < line.size(); ++i) path.lineTo(line[i]);
  return path;
}

}  // namespace

LineChartItem::LineChartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void LineChartItem::setPoints(const QList<qreal>& value) {
  if (value == points_) return;
  const bool redraw = value.size() != points_.size();
  const int pinnedBefore = pinned();
  points_ = value;
  emit pointsChanged();
  if (pinned() != pinnedBefore || pinned() >= 0) emit pinnedChanged();
  update();
  if (redraw) emit drawInNeeded();
}

void LineChartItem::setLabels(const QStringList& value) {
  if (value == labels_) return;
  labels_ = value;
  emit pointsChanged();
  emit pinnedChanged();
  emit drawInNeeded();
}

void LineChartItem::setAccent(const QColor& value) {
  if (value == accent_) return;
  accent_ = value;
  emit accentChanged();
  update();
}

void LineChartItem::setDrawn(double value) {
  if (qFuzzyCompare(value + 1, drawn_ + 1)) return;
  drawn_ = value;
  emit drawnChanged();
  update();
}

int LineChartItem::pinned() const { return pinned_ && *pinned_ < points_.size() ? *pinned_ : -1; }

QString LineChartItem::chip() const {
  const int index = pinned();
  if (index < 0) return {};
  return line_chart::chipText(labels_.value(index), index, points_[index]);
}

QString LineChartItem::summary() const {
  if (points_.isEmpty()) return {};
  qsizetype best = 0;
  for (qsizetype i = 1; i < points_.size(); ++i)
    if (points_[i] > points_[best]) best = i;
  return line_chart::chipText(labels_.value(best), int(best), points_[best]);
}

void LineChartItem::pinAt(double x) {
  const std::optional<int> next = line_chart::pinAt(points_.size(), x, width(), pinned_);
  if (next == pinned_) return;
  pinned_ = next;
  emit pinnedChanged();
  update();
}

void LineChartItem::pinStep(int delta) {
  const std::optional<int> next = line_chart::stepFrom(points_.size(), pinned() >= 0 ? pinned_ : std::nullopt, delta);
  if (next == pinned_) return;
  pinned_ = next;
  emit pinnedChanged();
  update();
}

void LineChartItem::paint(QPainter* painter) {
  const double t = line_chart::easeOutCubic(drawn_);
  if (points_.isEmpty() || drawn_ <= 0) return;
  const double w = width();
  const double h = height();
  const QList<QPointF> points = line_chart::pointsIn(points_, w, h);
  const line_chart::DrawnLine drawn = line_chart::drawnAt(points, t, w);
  painter->setRenderHint(QPainter::Antialiasing);
  if (drawn.clipX) painter->setClipRect(QRectF(0, 0, *drawn.clipX, h));

  QPainterPath fill = pathOf(points);
  fill.lineTo(points.last().x(), h);
  fill.lineTo(points.first().x(), h);
  fill.closeSubpath();
  QLinearGradient gradient(0, 0, 0, h);
  gradient.setColorAt(0, withAlpha(accent_, 0.28));
  gradient.setColorAt(1, withAlpha(accent_, 0));
  painter->fillPath(fill, gradient);

  painter->setPen(QPen(accent_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(pathOf(drawn.line));

  painter->setPen(Qt::NoPen);
  if (line_chart::hasDots(points.size())) {
    painter->setBrush(accent_);
    for (const QPointF& point : points)
      if (line_chart::dotShown(point, drawn.clipX)) painter->drawEllipse(point, 2.6, 2.6);
  }
  const int index = pinned();
  if (index < 0 || !line_chart::markerShown(points.size(), t)) return;
  const QPointF at = points[index];
  painter->setPen(QPen(withAlpha(accent_, 0.5), 1));
  for (const auto& [from, to] : line_chart::dashes(at.y(), h)) painter->drawLine(QPointF(at.x(), from), QPointF(at.x(), to));
  painter->setPen(Qt::NoPen);
  painter->setBrush(accent_);
  painter->drawEllipse(at, 5, 5);
  painter->setBrush(withAlpha(accent_, 0.25));
  painter->drawEllipse(at, 8, 8);
}

}  // namespace pylo
