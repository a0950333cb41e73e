#include "ui/motion/pylo_haptics.h"

#include <QQmlEngine>

namespace pylo {

PyloHaptics::PyloHaptics(QObject* parent) : QObject(parent) {}

PyloHaptics& PyloHaptics::instance() {
  static PyloHaptics haptics;
  return haptics;
}

PyloHaptics* PyloHaptics::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
  return &instance();
}

void PyloHaptics::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  emit enabledChanged();
}

}  // namespace pylo
