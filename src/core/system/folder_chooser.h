#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace pylo {

// The desktop's own dialog for choosing one folder.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // The chosen folder's path; empty when the user cancelled.
  virtual QCoro::Task<QString> chooseFolder() = 0;
};

}  // namespace pylo
