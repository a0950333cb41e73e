#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

// The way a file was shown in the file manager.
enum class RevealedBy { portal, fileManager, xdgOpen, none };

struct RevealOptions {
  // How long each service gets to answer.
  std::chrono::milliseconds limit = std::chrono::seconds(12);
  // Starts a program without waiting for it; the failure's words when it could not start.
  std::function<Expected<void, QString>(const QString& program, const QStringList& arguments)> startDetached;
};

// Shows the file selected in its folder: through the file manager service and the desktop
// portal's OpenURI (the portal first when preferred, as inside a sandbox), else by opening its
// folder with "xdg-open". Never fails; what went wrong becomes one debug line per attempt.
QCoro::Task<RevealedBy> revealOnLinux(QString path, bool preferPortal, RevealOptions options = {});

}  // namespace pylo
