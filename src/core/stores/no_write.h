#pragma once

#include <qcoro/qcorotask.h>

namespace pylo {

// The completion of a write that was not needed.
inline QCoro::Task<> noWrite() { co_return; }

}  // namespace pylo
