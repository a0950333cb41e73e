#pragma once

#include <QDBusConnection>
#include <QString>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

// Shows a file in the desktop's file manager, selected in its folder, through the freedesktop
// file-manager service on the session bus.
class FinderFiles {
 public:
  explicit FinderFiles(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(std::move(bus)) {}

  // `path`: an absolute path; the failure's shape when the file manager was not asked.
  QCoro::Task<Expected<void, QString>> reveal(QString path) const;

 private:
  QDBusConnection bus_;
};

}  // namespace pylo
