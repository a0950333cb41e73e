#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/startup/host.h"
#include "core/startup/linux_data_import.h"
#include "core/startup/startup_problem.h"
#include "core/startup/startup_step.h"
#include "core/theme/colour.h"

namespace pylo {

// The value of a step that yields nothing (a coroutine task cannot carry std::monostate).
struct Nothing {};

// What the start-up sequence runs at each of its steps. The application fills it in; tests
// build their own plan. A body that fails says why in its outcome; the sequence reports it.
class StartupPlan {
 public:
  virtual ~StartupPlan() = default;

  virtual int installTrustedRoots() = 0;
  // Whether this host has another package family whose data may be brought across (Linux).
  virtual bool offersDataImport() const { return false; }
  // The other package family's data, when offering its copy is due.
  virtual QCoro::Task<StepOutcome<std::optional<LinuxDataImport>>> checkDataImport() {
    co_return std::optional<LinuxDataImport>();
  }
  // Asks whether to copy it: true copies, false starts fresh.
  virtual QCoro::Task<bool> askDataImport(const LinuxDataImport& import) {
    Q_UNUSED(import);
    co_return false;
  }
  // Opens the preferences store.
  virtual QCoro::Task<StepOutcome<Nothing>> openPreferences() = 0;
  // The stored "language" ("" when unset); asked once the preferences are open.
  virtual QString savedLanguage() = 0;
  // Prepares the window; it may read the saved window place from the open preferences.
  virtual QCoro::Task<StepOutcome<Nothing>> prepareWindow() = 0;
  // Starts the cloud back end; fails when it is not available.
  virtual QCoro::Task<StepOutcome<Nothing>> startCloud() = 0;
  virtual QCoro::Task<StepOutcome<std::optional<Argb>>> readAccent() = 0;
  virtual QCoro::Task<StepOutcome<Nothing>> restoreFolderAccess() = 0;
  virtual QCoro::Task<StepOutcome<int>> loadWebFonts() = 0;
  virtual QCoro::Task<StepOutcome<Nothing>> prepareDateFormats() = 0;
  // Builds the service container with the cloud-ready signal and the accent colour.
  virtual QCoro::Task<StepOutcome<Nothing>> buildServices(Completion<bool> cloudReady, std::optional<Argb> accent) = 0;
  virtual void sendHeldCrashReports(Completion<bool> cloudReady) = 0;
  virtual void installErrorHooks() = 0;
  virtual void watchFirstFrame() = 0;
  virtual void showRoot() = 0;
  virtual void showFailure(const StartupProblem& problem, const std::optional<QString>& savedLanguage) = 0;
};

struct StartupLimits {
  std::chrono::milliseconds step = std::chrono::seconds(30);
  std::chrono::milliseconds folderAccess = std::chrono::seconds(10);
  std::chrono::milliseconds webFonts = std::chrono::seconds(10);
  TimerSource* timers = nullptr;
  std::chrono::milliseconds dataImportCheck = std::chrono::seconds(10);
  std::chrono::milliseconds dataImport = std::chrono::seconds(3600);
};

// The start-up sequence: begins the start-up log, runs the logged, time-limited steps in
// their order, and shows the root screen, or the failure screen when a foreground step
// fails. Never fails itself.
QCoro::Task<> runStartup(StartupPlan& plan, const Host& host, std::optional<QString> logFolder,
                         StartupLimits limits = {});

}  // namespace pylo
