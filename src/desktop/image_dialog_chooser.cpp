#include "desktop/image_dialog_chooser.h"

#include <QFileDialog>

#include "desktop/file_dialog.h"

namespace pylo {

QCoro::Task<QString> ImageDialogChooser::chooseImage() {
  return openFileByDialog([](QFileDialog& dialog) {
    dialog.setMimeTypeFilters({QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/webp"),
                               QStringLiteral("image/bmp"), QStringLiteral("image/gif")});
  });
}

}  // namespace pylo
