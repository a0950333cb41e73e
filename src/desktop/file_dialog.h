#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

class QFileDialog;

namespace pylo {

// Qt's own file dialog, for desktops without the portal's file chooser: the one chosen path,
// empty when cancelled. `setUp` says what it asks for (a file of some types, a folder).
QCoro::Task<QString> chooseByDialog(std::function<void(QFileDialog&)> setUp);

}  // namespace pylo
