#pragma once

#include <QByteArray>
#include <QString>

namespace pylo {

// The per-user folder of the native log and of the single-instance lock: the application
// module's start-up log folder, by the same rule (startupLogFolder). Empty when none can be
// used.
QString privateRuntimeFolder();

// Appends one line, ended by CR LF, to "pylo-native.log" in that folder; `truncate` empties
// the file first. Never fails visibly: without a usable folder or file the line is lost.
// The file is opened without following links.
void appendStartupLog(const QByteArray& text, bool truncate = false);

}  // namespace pylo
