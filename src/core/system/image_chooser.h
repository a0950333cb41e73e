#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace pylo {

// The desktop's own dialog for choosing one picture file.
class ImageChooser {
 public:
  virtual ~ImageChooser() = default;
  // The chosen picture's path; empty when the user cancelled.
  virtual QCoro::Task<QString> chooseImage() = 0;
};

}  // namespace pylo
