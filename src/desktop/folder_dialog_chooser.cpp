#include "desktop/folder_dialog_chooser.h"

#include <QFileDialog>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace pylo {

QCoro::Task<QString> FolderDialogChooser::chooseFolder() {
  QPointer<QFileDialog> dialog = new QFileDialog();
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
  if (!dialog) co_return QString();
  const QStringList chosen = dialog->selectedFiles();
  dialog->deleteLater();
  co_return result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString();
}

}  // namespace pylo
