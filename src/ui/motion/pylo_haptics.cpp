#include "ui/motion/pylo_haptics.h"

#include <QQmlEngine>

#include "ui/kit/engine_objects.h"

namespace pylo {

PyloHaptics::PyloHaptics(QObject* parent) : QObject(parent) {}

PyloHaptics* PyloHaptics::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloHaptics>(engine, "PyloHaptics");
}

void PyloHaptics::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  emit enabledChanged();
}

}  // namespace pylo
