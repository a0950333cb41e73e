#include "desktop/image_dialog_chooser.h"

#include <QFileDialog>

#include "desktop/file_dialog.h"

namespace pylo {

QCoro::Task<QString> ImageDialogChooser::chooseImage() {
  return chooseByDialog([](QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setMimeTypeFilters({QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/webp"),
                               QStringLiteral("image/bmp"), QStringLiteral("image/gif")});
  });
}

}  // namespace pylo
