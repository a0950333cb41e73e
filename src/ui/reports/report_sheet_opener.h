#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/reports/dev_reporter.h"
#include "domain/library/track.h"
#include "ui/kit/failure_report.h"

class QQuickWindow;

namespace pylo {

class KitDialogs;
class Preferences;
class ToastQueue;

// Opens the report sheet from an error, a toast or the settings: the screenshot is taken
// first, so it shows the screen the user was on; the toast after it tells how the send went.
class ReportSheetOpener {
 public:
  struct Deps {
    KitDialogs* dialogs = nullptr;
    ToastQueue* toasts = nullptr;
    std::function<QQuickWindow*()> window;
    std::function<TrackPtr(const QString& id)> trackById;
    std::function<QString()> uid;  // "" when signed out
    std::function<QCoro::Task<DevReportEnv>()> env;
    std::function<QCoro::Task<bool>()> unmetered;
    DevReportBackend* backend = nullptr;  // none without a cloud
    Preferences* preferences = nullptr;
  };
  explicit ReportSheetOpener(Deps deps);

  void open(const std::optional<FailureReport>& report, const QVariant& song);

 private:
  QCoro::Task<std::optional<bool>> askMetered(qint64 bytes);
  QCoro::Task<DevSendResult> send(DevReport report, FilePlan plan, std::optional<QByteArray> shot);

  Deps deps_;
};

}  // namespace pylo
