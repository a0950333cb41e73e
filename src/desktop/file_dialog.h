#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

class QFileDialog;

namespace pylo {

// Qt's own dialog for opening one file, for desktops without the portal's file chooser: the
// chosen path, empty when cancelled. `offer` sets the files it lists.
QCoro::Task<QString> openFileByDialog(std::function<void(QFileDialog&)> offer);

}  // namespace pylo
