#include "core/async/workers.h"

#include <algorithm>

namespace pylo::detail {

// A pool of its own, so that workers abandoned at their deadline never starve the file
// work of the storage. Never destroyed: an abandoned worker must not hold up the exit.
QThreadPool& workerPool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(std::max(16, 2 * QThread::idealThreadCount()));
    return p;
  }();
  return *pool;
}

}  // namespace pylo::detail
