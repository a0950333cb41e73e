#pragma once

#include <QString>

namespace pylo {

// A folder of this run's own under the system's temporary folder, made with mode 0700 on first
// use and removed at exit, for files handed to the outside; empty when it cannot be made.
QString privateTempFolder();

}  // namespace pylo
