#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/util/timer_source.h"

namespace pylo {

class PyloMotion;

// The light band of a loading placeholder at sweep value `t`, for a placeholder spanning
// `left`..`right`: it lies just left of the box at 0 and just right of it at 1.
struct SheenBand {
  double left = 0;
  double width = 0;
};
SheenBand sheenBand(double left, double right, double t);

// The placeholder's sweep: every shape inside it is shaded by one band that runs across the
// whole placeholder.
class SkeletonSweep : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY sweepChanged)
  Q_PROPERTY(QColor low READ low WRITE setLow NOTIFY coloursChanged)
  Q_PROPERTY(QColor high READ high WRITE setHigh NOTIFY coloursChanged)
 public:
  explicit SkeletonSweep(QQuickItem* parent = nullptr);

  double sweep() const { return sweep_; }
  void setSweep(double value);
  QColor low() const { return low_; }
  void setLow(const QColor& value);
  QColor high() const { return high_; }
  void setHigh(const QColor& value);
  SheenBand band() const { return sheenBand(0, width(), sweep_); }

 signals:
  void sweepChanged();
  void coloursChanged();

 private:
  double sweep_ = 0;
  QColor low_;
  QColor high_;
};

// One placeholder shape, shaded by the band of the sweep it stands in.
class SkeletonShape : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged)
  Q_PROPERTY(bool circle READ circle WRITE setCircle NOTIFY shapeChanged)
 public:
  explicit SkeletonShape(QQuickItem* parent = nullptr);

  double radius() const { return radius_; }
  void setRadius(double value);
  bool circle() const { return circle_; }
  void setCircle(bool value);
  void paint(QPainter* painter) override;
  // The shape's colour at a point of its own (tests).
  QColor colourAt(double x) const;

 signals:
  void shapeChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void findSweep();

  double radius_ = 12;
  bool circle_ = false;
  QPointer<SkeletonSweep> sweep_;
};

// Swaps a placeholder for the content and tells the content's parts whether they arrive with
// motion: only in the turn in which the content replaces a shown placeholder.
class ArrivalState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY stateChanged)
  Q_PROPERTY(bool arrived READ arrived NOTIFY stateChanged)
  Q_PROPERTY(bool arriving READ arriving NOTIFY stateChanged)
 public:
  explicit ArrivalState(QQuickItem* parent = nullptr);

  bool loading() const { return loading_; }
  void setLoading(bool value);
  // A placeholder was shown at some time: the content is built with motion in mind.
  bool arrived() const { return arrived_; }
  // The content is replacing the placeholder in this turn.
  bool arriving() const { return arriving_; }

 signals:
  void stateChanged();

 private:
  void endArrival();

  bool loading_ = false;
  bool arrived_ = false;
  bool waiting_ = false;
  bool arriving_ = false;
};

// One part of arriving content: decides once, when made, whether it fades and rises in, and
// after which delay.
class RiseInState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
  Q_PROPERTY(bool arrived READ arrived WRITE setArrived NOTIFY delayChanged)
  Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
  Q_PROPERTY(bool started READ started NOTIFY startedChanged)
 public:
  explicit RiseInState(QQuickItem* parent = nullptr);

  int delay() const { return delay_; }
  void setDelay(int value);
  // False: the content was ready at once, so the part never moves.
  bool arrived() const { return arrived_; }
  void setArrived(bool value);
  // The part animates in; false means it shows in place at once.
  bool moving() const { return moving_; }
  // The delay is over and the animation runs.
  bool started() const { return started_; }

  void setTimers(TimerSource& timers) { timers_ = &timers; }
  // The motion it reads when made; none stands for its engine's.
  PyloMotion* motion = nullptr;
  // How far the part is drawn below its place at eased progress `e`.
  Q_INVOKABLE static double drop(double e) { return (1 - e) * 12; }

 signals:
  void delayChanged();
  void movingChanged();
  void startedChanged();

 protected:
  void componentComplete() override;

 private:
  void start();

  int delay_ = 0;
  bool arrived_ = true;
  bool moving_ = false;
  bool started_ = false;
  std::unique_ptr<PendingTimer> wait_;
  TimerSource* timers_ = &TimerSource::system();
};

}  // namespace pylo
