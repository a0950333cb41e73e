#include "desktop/folder_dialog_chooser.h"

#include <QFileDialog>

#include "desktop/file_dialog.h"

namespace pylo {

QCoro::Task<QString> FolderDialogChooser::chooseFolder() {
  return chooseByDialog([](QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  });
}

}  // namespace pylo
