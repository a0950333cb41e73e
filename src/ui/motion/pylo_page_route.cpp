#include "ui/motion/pylo_page_route.h"

#include "ui/motion/pylo_motion.h"

namespace pylo {

PyloPageRoute::PyloPageRoute(QObject* parent) : QObject(parent) {}

PyloPageRoute::PyloPageRoute(PyloMotion& motion, QObject* parent) : QObject(parent) { follow(motion); }

void PyloPageRoute::classBegin() {
  if (PyloMotion* motion = motion_ ? nullptr : motionOf(this)) follow(*motion);
}

void PyloPageRoute::follow(PyloMotion& motion) {
  motion_ = &motion;
  connect(&motion, &PyloMotion::reducedChanged, this, &PyloPageRoute::durationsChanged);
}

int PyloPageRoute::transitionDuration() const { return motion_ && motion_->reduced() ? 1 : 340; }

int PyloPageRoute::reverseTransitionDuration() const { return motion_ && motion_->reduced() ? 1 : 260; }

QList<qreal> PyloPageRoute::curve() { return PyloMotion::easeOutCubic(); }

QList<qreal> PyloPageRoute::reverseCurve() {
  const QList<qreal> c = curve();
  // Point-reflecting the control points (x1, y1), (x2, y2) through (0.5, 0.5).
  return {1.0 - c[2], 1.0 - c[3], 1.0 - c[0], 1.0 - c[1], 1.0, 1.0};
}

}  // namespace pylo
