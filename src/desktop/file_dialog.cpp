#include "desktop/file_dialog.h"

#include <QFileDialog>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace pylo {

QCoro::Task<QString> chooseByDialog(std::function<void(QFileDialog&)> setUp) {
  QPointer<QFileDialog> dialog = new QFileDialog();
  setUp(*dialog);
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
  if (!dialog) co_return QString();
  const QStringList chosen = dialog->selectedFiles();
  dialog->deleteLater();
  co_return result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString();
}

}  // namespace pylo
