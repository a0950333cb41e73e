#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The one vocabulary of animation durations. Reduced motion (the user's setting or the
// system's request) collapses every duration to 1 ms and the stagger to 0.
class PyloMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool preferred READ preferred WRITE setPreferred NOTIFY preferredChanged)
  Q_PROPERTY(bool system READ system WRITE setSystem NOTIFY systemChanged)
  Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)
  Q_PROPERTY(bool systemHeard READ systemHeard WRITE setSystemHeard NOTIFY systemHeardChanged)
  Q_PROPERTY(int base READ base NOTIFY reducedChanged)
  Q_PROPERTY(int fast READ fast NOTIFY reducedChanged)
  Q_PROPERTY(int gradual READ gradual NOTIFY reducedChanged)
  Q_PROPERTY(int ambient READ ambient NOTIFY reducedChanged)
  Q_PROPERTY(int stagger READ stagger NOTIFY reducedChanged)
  Q_PROPERTY(QList<qreal> easeOutCubic READ easeOutCubic CONSTANT)

 public:
  // No default constructor: QML takes the engine's motion, made by the wiring, from `create`.
  explicit PyloMotion(QObject* parent);
  static PyloMotion* create(QQmlEngine* engine, QJSEngine*);

  bool preferred() const { return preferred_; }
  bool system() const { return system_; }
  bool reduced() const { return preferred_ || system_; }
  // The host reports its reduce-motion setting (chooses the settings row's subtitle).
  bool systemHeard() const { return systemHeard_; }

  // The user's setting "reduceMotion", set by the settings model.
  void setPreferred(bool value);
  // The operating system's request, set by the system-signals element.
  void setSystem(bool value);
  void setSystemHeard(bool value);

  int base() const { return reduced() ? 1 : 260; }
  int fast() const { return fastFor(reduced()); }
  int gradual() const { return reduced() ? 1 : 700; }
  int ambient() const { return reduced() ? 1 : 2400; }
  int stagger() const { return reduced() ? 0 : 40; }
  static int fastFor(bool reduced) { return reduced ? 1 : 160; }

  // Cubic Bézier (0.215, 0.61, 0.355, 1) in the form of QML's Easing.bezierCurve.
  static QList<qreal> easeOutCubic();

 signals:
  // The effective reduced-motion value moved.
  void changed();
  void reducedChanged();
  void preferredChanged();
  void systemChanged();
  void systemHeardChanged();

 private:
  template <typename Apply>
  void update(Apply apply);

  bool preferred_ = false;
  bool system_ = false;
  bool systemHeard_ = false;
};

// The motion of the engine that made `object`; none for an object QML did not make.
PyloMotion* motionOf(const QObject* object);

// Tells its owner whenever reduced motion turns on or off, for as long as it lives; an owner
// (or this object) that is gone is never called.
class FollowsReducedMotion : public QObject {
  Q_OBJECT

 public:
  FollowsReducedMotion(PyloMotion& motion, QObject* parent);

 signals:
  void reducedMotionChanged();
};

}  // namespace pylo
