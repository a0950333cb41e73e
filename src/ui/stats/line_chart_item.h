#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

// The plot of the minutes-per-day chart: the filled line drawn in to `drawn` (0..1, eased
// here), its dots and the pinned point's marker. A tap pins the nearest point (`pinAt`);
// `drawInNeeded` asks the view to run the draw-in again after the points' number or labels
// changed.
class LineChartItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<qreal> points READ points WRITE setPoints NOTIFY pointsChanged)
  Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY pointsChanged)
  Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)
  Q_PROPERTY(double drawn READ drawn WRITE setDrawn NOTIFY drawnChanged)
  Q_PROPERTY(int pinned READ pinned NOTIFY pinnedChanged)
  Q_PROPERTY(QString chip READ chip NOTIFY pinnedChanged)
  Q_PROPERTY(QString summary READ summary NOTIFY pointsChanged)
 public:
  explicit LineChartItem(QQuickItem* parent = nullptr);

  QList<qreal> points() const { return points_; }
  void setPoints(const QList<qreal>& value);
  QStringList labels() const { return labels_; }
  void setLabels(const QStringList& value);
  QColor accent() const { return accent_; }
  void setAccent(const QColor& value);
  double drawn() const { return drawn_; }
  void setDrawn(double value);
  // The pinned index while it is below the number of points, else -1.
  int pinned() const;
  QString chip() const;
  // The reader's words for the whole chart: the busiest point's chip.
  QString summary() const;

  Q_INVOKABLE void pinAt(double x);
  // The arrow keys: the next or the previous point (the first or the last when none is pinned).
  Q_INVOKABLE void pinStep(int delta);
  void paint(QPainter* painter) override;

 signals:
  void pointsChanged();
  void accentChanged();
  void drawnChanged();
  void pinnedChanged();
  void drawInNeeded();

 private:
  QList<qreal> points_;
  QStringList labels_;
  QColor accent_;
  double drawn_ = 0;
  std::optional<int> pinned_;
};

}  // namespace pylo
