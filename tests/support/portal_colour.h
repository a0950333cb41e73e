#pragma once

#include <QDBusArgument>
#include <QVariant>

namespace pylo::test {

// A colour as the desktop settings portal sends it: a structure of three doubles.
inline QVariant portalRgb(double r, double g, double b) {
  QDBusArgument argument;
  argument.beginStructure();
  argument << r << g << b;
  argument.endStructure();
  return QVariant::fromValue(argument);
}

}  // namespace pylo::test
