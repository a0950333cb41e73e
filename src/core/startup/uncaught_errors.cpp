#include "core/startup/uncaught_errors.h"

#include <QDebug>
#include <cstdlib>
#include <exception>

#include "core/startup/crash_reports.h"
#include "core/startup/startup_log.h"

namespace pylo {
namespace {

QString textOf(const std::exception_ptr& error) {
  if (!error) return QStringLiteral("the program ended without an exception");
  try {
    std::rethrow_exception(error);
  } catch (const FormatError&) {
    // Its shape already holds its message and place.
  } catch (const std::exception& e) {
    return errorShape(error) + QStringLiteral(": ") + QString::fromUtf8(e.what());
  } catch (...) {
  }
  return errorShape(error);
}

[[noreturn]] void reportAndEnd() {
  reportUncaught(withoutSecrets(textOf(std::current_exception())), QString());
  std::abort();
}

}  // namespace

void reportUncaught(const QString& error, const QString& stack) {
  StartupLog::note(QStringLiteral("uncaught: ") + error);
  qWarning().noquote() << QStringLiteral("Pylo: uncaught: ") + error + QLatin1Char('\n') + stack;
  CrashReports::record(error, stack, true);
}

void installUncaughtHook() { std::set_terminate(&reportAndEnd); }

}  // namespace pylo
