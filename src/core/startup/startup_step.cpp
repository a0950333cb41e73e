#include "core/startup/startup_step.h"

namespace pylo {

QString StartupFailure::text() const {
  return QStringLiteral("Pylo could not get past \"") + step + QStringLiteral("\"") +
         (timedOut ? QStringLiteral(": it stopped responding.") : QStringLiteral(": ") + cause);
}

QString errorText(const std::exception_ptr& error) {
  if (!error) return QStringLiteral("unknown error");
  try {
    std::rethrow_exception(error);
  } catch (const StartupFailure& failure) {
    return failure.text();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
  }
  return QStringLiteral("unknown error");
}

namespace detail {

void noteStepDone(const QString& name, qint64 startMs) {
  const qint64 now = StartupLog::elapsedMs();
  StartupLog::note(QStringLiteral("   done: ") + name + QStringLiteral(" in ") + QString::number(now - startMs) +
                   QStringLiteral(" ms (") + QString::number(now) + QStringLiteral(" ms since start)"));
}

}  // namespace detail
}  // namespace pylo
