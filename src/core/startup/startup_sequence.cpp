#include "core/startup/startup_sequence.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

#include <qcoro/qcorofuture.h>

#include "core/theme/pylo_colors.h"

namespace pylo {
namespace {

using FirstFailure = std::shared_ptr<std::optional<StartupFailure>>;

// Keeps the first failure, in the order failures occur, of steps awaited together.
template <typename T>
QCoro::Task<StepResult<T>> keepFirstFailure(QCoro::Task<StepResult<T>> step, FirstFailure first) {
  StepResult<T> result = co_await std::move(step);
  if (!result && !*first) *first = result.error();
  co_return result;
}

QCoro::Task<StepOutcome<bool>> startCloudOrDecline(StartupPlan& plan) {
  QCoro::Task<StepOutcome<Nothing>> starting = plan.startCloud();
  const StepOutcome<Nothing> started = co_await std::move(starting);
  if (started) co_return true;
  const QString why = withoutSecrets(started.error().inner ? started.error().inner->text() : started.error().cause);
  StartupLog::note(QStringLiteral("   firebase declined (") + why + QStringLiteral(") — continuing without it"));
  qWarning().noquote() << QStringLiteral("Pylo: Firebase init failed (") + why +
                              QStringLiteral(") — continuing without it.");
  co_return false;
}

QCoro::Task<> deliver(QCoro::Task<bool> running, Completion<bool> done) {
  const bool value = co_await std::move(running);
  done.complete(value);
}

// The copy runs off the UI thread, file by file, until it ends or the step gives up on it.
QCoro::Task<StepOutcome<Nothing>> copyData(LinuxDataImport import, std::shared_ptr<std::atomic<bool>> stop) {
  struct Copied {
    std::optional<int> files;
    QString failure;
  };
  const Copied copied = co_await QtConcurrent::run([import, stop] {
    Copied result;
    result.files = import.copy([stop] { return stop->load(); }, &result.failure);
    return result;
  });
  if (!copied.files) co_return stepFailed(copied.failure);
  StartupLog::note(QStringLiteral("   copied ") + QString::number(*copied.files) + QStringLiteral(" files from ") +
                   import.source);
  co_return Nothing{};
}

QCoro::Task<StepOutcome<Nothing>> declineData(LinuxDataImport import) {
  if (!import.decline()) co_return stepFailed(QStringLiteral("the refusal could not be recorded"));
  co_return Nothing{};
}

// Before the preferences open, so that copied preferences are the ones read. Nothing here
// stops the start-up.
QCoro::Task<> offerDataImport(StartupPlan& plan, StartupLimits limits) {
  if (!plan.offersDataImport()) co_return;
  auto check = [&plan] { return plan.checkDataImport(); };
  QCoro::Task<StepResult<std::optional<LinuxDataImport>>> checking =
      runStep(QStringLiteral("data import check"), check, StepOptions{limits.dataImportCheck, limits.timers});
  const StepResult<std::optional<LinuxDataImport>> found = co_await std::move(checking);
  if (!found || !found.value()) co_return;
  const LinuxDataImport import = *found.value();
  QCoro::Task<bool> asking = plan.askDataImport(import);
  const bool yes = co_await std::move(asking);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  auto body = [import, yes, stop] { return yes ? copyData(import, stop) : declineData(import); };
  QCoro::Task<StepResult<Nothing>> running =
      runStep(yes ? QStringLiteral("data import") : QStringLiteral("data import declined"), body,
              StepOptions{limits.dataImport, limits.timers});
  const StepResult<Nothing> ran = co_await std::move(running);
  if (!ran) stop->store(true);
}

StartupProblem problemOf(const StartupFailure& failure) { return {failure.step, withoutSecrets(failure.text()), {}}; }

// The steps up to the root screen; the problem that stopped them, or none.
QCoro::Task<std::optional<StartupProblem>> runSteps(StartupPlan& plan, StartupLimits limits,
                                                    std::optional<QString>& savedLanguage) {
  const StepOptions standard{limits.step, limits.timers};
  StartupLog::note(QStringLiteral("trusted roots added: ") + QString::number(plan.installTrustedRoots()));
  co_await offerDataImport(plan, limits);

  // The window's set-up reads the saved window place, so the preferences open first.
  auto openPreferences = [&plan] { return plan.openPreferences(); };
  QCoro::Task<StepResult<Nothing>> preferencesStep = runStep(QStringLiteral("preferences"), openPreferences, standard);
  const StepResult<Nothing> preferences = co_await std::move(preferencesStep);
  if (!preferences) co_return problemOf(preferences.error());
  savedLanguage = plan.savedLanguage();

  auto prepareWindow = [&plan] { return plan.prepareWindow(); };
  QCoro::Task<StepResult<Nothing>> windowStep = runStep(QStringLiteral("window setup"), prepareWindow, standard);
  const StepResult<Nothing> window = co_await std::move(windowStep);
  if (!window) co_return problemOf(window.error());

  Completion<bool> cloudReady;
  auto startCloud = [&plan] { return startCloudOrDecline(plan); };
  deliver(runInBackground(QStringLiteral("firebase"), startCloud, false, standard), cloudReady);

  FirstFailure first = std::make_shared<std::optional<StartupFailure>>();
  auto readAccent = [&plan] { return plan.readAccent(); };
  auto accentStep = keepFirstFailure(runStep(QStringLiteral("system accent"), readAccent, standard), first);
  auto restoreFolders = [&plan] { return plan.restoreFolderAccess(); };
  QCoro::Task<Nothing> foldersStep = runInBackground(QStringLiteral("folder access"), restoreFolders, Nothing{},
                                                     StepOptions{limits.folderAccess, limits.timers});
  auto loadFonts = [&plan] { return plan.loadWebFonts(); };
  QCoro::Task<int> fontsStep =
      runInBackground(QStringLiteral("web fonts"), loadFonts, 0, StepOptions{limits.webFonts, limits.timers});
  auto prepareDates = [&plan] { return plan.prepareDateFormats(); };
  auto datesStep = keepFirstFailure(runStep(QStringLiteral("date formats"), prepareDates, standard), first);

  const StepResult<std::optional<Argb>> accent = co_await std::move(accentStep);
  co_await std::move(foldersStep);
  co_await std::move(fontsStep);
  co_await std::move(datesStep);
  if (*first) co_return problemOf(**first);

  auto buildServices = [&plan, cloudReady, colour = accent.value()] { return plan.buildServices(cloudReady, colour); };
  QCoro::Task<StepResult<Nothing>> servicesStep = runStep(QStringLiteral("services"), buildServices, standard);
  const StepResult<Nothing> services = co_await std::move(servicesStep);
  if (!services) co_return problemOf(services.error());

  plan.sendHeldCrashReports(cloudReady);
  plan.installErrorHooks();
  plan.watchFirstFrame();
  StartupLog::note(QStringLiteral("running"));
  plan.showRoot();
  co_return std::nullopt;
}

}  // namespace

QCoro::Task<> runStartup(StartupPlan& plan, const Host& host, std::optional<QString> logFolder,
                         StartupLimits limits) {
  StartupLog::begin(QStringLiteral("Pylo starting on ") + host.describe(), logFolder);
  StartupLog::note(QStringLiteral("updates: ") + nameOf(host.updateChannel));
  std::optional<QString> savedLanguage;
  QCoro::Task<std::optional<StartupProblem>> steps = runSteps(plan, limits, savedLanguage);
  const std::optional<StartupProblem> problem = co_await std::move(steps);
  if (!problem) co_return;
  qWarning().noquote() << QStringLiteral("Pylo: startup failed: ") + problem->error;
  PyloColors::setBrightness(Brightness::dark);
  plan.showFailure(*problem, savedLanguage);
}

}  // namespace pylo
