#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class PyloHaptics;
class PyloMotion;

// Where the success moment stands at controller value `c` (0..1 over 800 ms): the control's
// fade, the ring, the tick and the scale of the drawing.
struct SuccessPhases {
  double fade = 0;
  double ring = 0;
  double tick = 0;
  double scale = 0.86;
};
SuccessPhases successPhases(double c);

// The tick's stroke width for a drawing of side `side`, and the part of its polyline drawn at
// progress `tick`, in the drawing's own coordinates.
double successStrokeWidth(double side);
QPainterPath successTickPath(double side, double tick);

// The disc, its ring drawn clockwise from the top, and the tick.
class SuccessTickPainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double ring READ ring WRITE setRing NOTIFY paintChanged)
  Q_PROPERTY(double tick READ tick WRITE setTick NOTIFY paintChanged)
  Q_PROPERTY(QColor stroke READ stroke WRITE setStroke NOTIFY paintChanged)
  Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY paintChanged)
 public:
  explicit SuccessTickPainter(QQuickItem* parent = nullptr);

  double ring() const { return ring_; }
  void setRing(double value) { set(ring_, value); }
  double tick() const { return tick_; }
  void setTick(double value) { set(tick_, value); }
  QColor stroke() const { return stroke_; }
  void setStroke(const QColor& value) { set(stroke_, value); }
  QColor fill() const { return fill_; }
  void setFill(const QColor& value) { set(fill_, value); }
  void paint(QPainter* painter) override;

 signals:
  void paintChanged();

 private:
  template <typename T>
  void set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    update();
    emit paintChanged();
  }

  double ring_ = 0;
  double tick_ = 0;
  QColor stroke_;
  QColor fill_;
};

// The timeline of the success moment: plays when `done` turns true (with one announcement and
// one success haptic), rests drawn, and retracts when `done` turns false.
class SuccessMomentState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
  Q_PROPERTY(bool playOnFirstShow READ playOnFirstShow WRITE setPlayOnFirstShow NOTIFY playOnFirstShowChanged)
  Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
  Q_PROPERTY(double value READ value NOTIFY valueChanged)
  Q_PROPERTY(bool showing READ showing NOTIFY valueChanged)
  Q_PROPERTY(double fade READ fade NOTIFY valueChanged)
  Q_PROPERTY(double ring READ ring NOTIFY valueChanged)
  Q_PROPERTY(double tick READ tick NOTIFY valueChanged)
  Q_PROPERTY(double drawingScale READ drawingScale NOTIFY valueChanged)
  Q_PROPERTY(QString announced READ announced NOTIFY announcedChanged)
 public:
  static constexpr int total = 800;
  static constexpr double drawShare = 420.0 / 800.0;

  explicit SuccessMomentState(QQuickItem* parent = nullptr);

  bool done() const { return done_; }
  void setDone(bool value);
  bool playOnFirstShow() const { return playOnFirstShow_; }
  void setPlayOnFirstShow(bool value);
  QString label() const { return label_; }
  void setLabel(const QString& value);

  double value() const { return value_; }
  bool showing() const { return value_ > 0; }
  double fade() const { return phases_.fade; }
  double ring() const { return phases_.ring; }
  double tick() const { return phases_.tick; }
  double drawingScale() const { return phases_.scale; }
  // The live region's text: the label while a played moment is told.
  QString announced() const { return announced_; }
  bool settled() const { return settled_; }
  QVariantAnimation& timeline() { return timeline_; }

  // What it reads and plays; none stands for its engine's.
  PyloMotion* motion = nullptr;
  PyloHaptics* haptics = nullptr;

 signals:
  void doneChanged();
  void playOnFirstShowChanged();
  void labelChanged();
  void valueChanged();
  void announcedChanged();
  // A played moment has finished.
  void settledNow();

 protected:
  void componentComplete() override;

 private:
  void play();
  void retract();
  void settle();
  void setValue(double value);
  // Whether the given motion, or else the engine's, asks for reduced motion.
  bool reducedMotion() const;

  bool done_ = false;
  bool playOnFirstShow_ = false;
  QString label_;
  QString announced_;
  bool settled_ = false;
  bool forward_ = false;
  bool reconfiguring_ = false;
  double value_ = 0;
  SuccessPhases phases_;
  QVariantAnimation timeline_;
};

}  // namespace pylo
