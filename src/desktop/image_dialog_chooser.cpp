#include "desktop/image_dialog_chooser.h"

#include <QFileDialog>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace pylo {

QCoro::Task<QString> ImageDialogChooser::chooseImage() {
  QPointer<QFileDialog> dialog = new QFileDialog();
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setMimeTypeFilters({QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/webp"),
                              QStringLiteral("image/bmp"), QStringLiteral("image/gif")});
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
  if (!dialog) co_return QString();
  const QStringList chosen = dialog->selectedFiles();
  dialog->deleteLater();
  co_return result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString();
}

}  // namespace pylo
