#include "ui/motion/pylo_motion.h"

#include <QQmlEngine>

#include "ui/kit/engine_objects.h"

namespace pylo {

PyloMotion::PyloMotion(QObject* parent) : QObject(parent) {}

PyloMotion* PyloMotion::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloMotion>(engine, "PyloMotion");
}

PyloMotion* motionOf(const QObject* object) { return EngineObjects::find<PyloMotion>(qmlEngine(object)); }

template <typename Apply>
void PyloMotion::update(Apply apply) {
  const bool before = reduced();
  apply();
  if (reduced() == before) return;
  emit reducedChanged();
  emit changed();
}

void PyloMotion::setPreferred(bool value) {
  if (value == preferred_) return;
  update([&] { preferred_ = value; });
  emit preferredChanged();
}

void PyloMotion::setSystem(bool value) {
  if (value == system_) return;
  update([&] { system_ = value; });
  emit systemChanged();
}

void PyloMotion::setSystemHeard(bool value) {
  if (value == systemHeard_) return;
  systemHeard_ = value;
  emit systemHeardChanged();
}

QList<qreal> PyloMotion::easeOutCubic() { return {0.215, 0.61, 0.355, 1.0, 1.0, 1.0}; }

FollowsReducedMotion::FollowsReducedMotion(PyloMotion& motion, QObject* parent) : QObject(parent) {
  connect(&motion, &PyloMotion::changed, this, &FollowsReducedMotion::reducedMotionChanged);
}

}  // namespace pylo
