#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "ui/kit/failure_report.h"

namespace pylo {

struct ActionScope;

struct ShareFile {
  QString path;
  QString mimeType;  // may be empty
};

// What is handed to the outside: a text, files, or both.
struct ShareRequest {
  QString text;
  QList<ShareFile> files;
};

enum class ShareStatus { success, dismissed, unavailable };

struct ShareResult {
  ShareStatus status = ShareStatus::dismissed;
  QString raw;  // how it went: "save", "folder", "copy", or empty
  bool operator==(const ShareResult&) const = default;
};

// The desktop's side of the share sheet. The engine may be given another (tests do).
class DesktopShareActions {
 public:
  virtual ~DesktopShareActions() = default;
  // The save dialog with a suggested name; the chosen path, or empty when cancelled.
  virtual QCoro::Task<QString> saveLocation(QString suggestedName) = 0;
  // Opens the folder in the file manager; a failure is logged only.
  virtual QCoro::Task<> openFolder(QString folder) = 0;
  virtual QCoro::Task<> copyText(QString text) = 0;
};

// Qt's own save dialog, for desktops without the portal's file chooser: given the suggested
// name, the chosen path, empty when cancelled. The start-up sets it.
std::function<QCoro::Task<QString>(QString suggestedName)>& saveDialog();

// The portal's save dialog with a suggested name; where no portal answers, `fallback` asks
// instead (none: nothing is chosen). The chosen path, empty when cancelled.
QCoro::Task<QString> pickSaveLocation(QString suggestedName, std::function<QCoro::Task<QString>(QString)> fallback);

// The portal's save dialog (else Qt's), the desktop's address opener and the clipboard.
class SystemShareActions : public DesktopShareActions {
 public:
  QCoro::Task<QString> saveLocation(QString suggestedName) override;
  QCoro::Task<> openFolder(QString folder) override;
  QCoro::Task<> copyText(QString text) override;

};

// The one way text and files leave the program. This host has no system share sheet: files go
// through our sheet (save, open their folder, copy the text), a bare text is copied. Word
// joiners never leave. A file that could not be saved is the failure.
QCoro::Task<Expected<ShareResult, Failure>> shareOut(ActionScope scope, ShareRequest request);

}  // namespace pylo
