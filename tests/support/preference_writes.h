#pragma once

#include <QObject>
#include <functional>

#include "core/storage/preferences.h"

namespace pylo::test {

// How many preference changes the action made.
inline int writesDuring(Preferences& prefs, const std::function<void()>& act) {
  int writes = 0;
  const auto connection = QObject::connect(&prefs, &Preferences::changed, [&] { ++writes; });
  act();
  QObject::disconnect(connection);
  return writes;
}

}  // namespace pylo::test
