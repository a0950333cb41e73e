#pragma once

#include "core/system/image_chooser.h"

namespace pylo {

// Qt's own file dialog showing pictures, for desktops without the portal's file chooser.
class ImageDialogChooser : public ImageChooser {
 public:
  QCoro::Task<QString> chooseImage() override;
};

}  // namespace pylo
