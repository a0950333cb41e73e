#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

struct ServicesBuild;

// One step of building the service container: a wiring unit, or a single controller made
// and connected. A step without a body stands for a unit whose controllers are not built
// yet: it keeps its place in the order, and the hooks that would reach it stay empty.
struct WiringStep {
  QString name;
  std::function<QCoro::Task<>(ServicesBuild&)> body;
};

}  // namespace pylo
