#pragma once

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include "ui/kit/looks_painter.h"

namespace pylo {

// The sleep dial's ring: twelve ticks, the arc from twelve o'clock over the fraction, and the
// knob at its end. Repaints only when one of its inputs moves.
class SleepDialPainter : public LooksPainter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY looksChanged)
  Q_PROPERTY(bool knob READ knob WRITE setKnob NOTIFY looksChanged)
  Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY looksChanged)
  Q_PROPERTY(QColor ring READ ring WRITE setRing NOTIFY looksChanged)
  Q_PROPERTY(QColor tick READ tick WRITE setTick NOTIFY looksChanged)
  Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY looksChanged)
 public:
  explicit SleepDialPainter(QQuickItem* parent = nullptr);

  double fraction() const { return fraction_; }
  void setFraction(double value) { set(fraction_, value); }
  bool knob() const { return knob_; }
  void setKnob(bool value) { set(knob_, value); }
  QColor accent() const { return accent_; }
  void setAccent(const QColor& value) { set(accent_, value); }
  QColor ring() const { return ring_; }
  void setRing(const QColor& value) { set(ring_, value); }
  QColor tick() const { return tick_; }
  void setTick(const QColor& value) { set(tick_, value); }
  QColor ink() const { return ink_; }
  void setInk(const QColor& value) { set(ink_, value); }
  void paint(QPainter* painter) override;

 private:
  double fraction_ = 0;
  bool knob_ = true;
  QColor accent_;
  QColor ring_;
  QColor tick_;
  QColor ink_;
};

}  // namespace pylo
