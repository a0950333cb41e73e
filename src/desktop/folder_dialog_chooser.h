#pragma once

#include "core/system/folder_chooser.h"

namespace pylo {

// Qt's own folder dialog, for desktops without the portal's file chooser.
class FolderDialogChooser : public FolderChooser {
 public:
  QCoro::Task<QString> chooseFolder() override;
};

}  // namespace pylo
