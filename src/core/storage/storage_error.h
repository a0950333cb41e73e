#pragma once

#include <QString>
#include <functional>

#include "core/expected.h"

namespace pylo {

enum class StorageFailure {
  invalidKey,   // a key that is not a relative path of plain names; nothing was touched
  invalidRoot,  // the root-folder provider gave no absolute folder
  readFailed,
  notText,      // the file is not valid UTF-8
  writeFailed,
  removeFailed,
  listFailed,
};

struct StorageError {
  StorageFailure kind = StorageFailure::readFailed;
  QString message;  // what failed and the file system's reason, for a "Pylo: " log line
};

template <typename T = void>
using StorageResult = Expected<T, StorageError>;

// The last step of an atomic write: moves the finished ".new" sibling over the target.
using RenameStep = std::function<StorageResult<>(const QString& from, const QString& to)>;

}  // namespace pylo
