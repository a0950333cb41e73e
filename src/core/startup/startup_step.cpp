#include "core/startup/startup_step.h"

namespace pylo {

QString StartupFailure::text() const {
  return QStringLiteral("Pylo could not get past \"") + step + QStringLiteral("\"") +
         (timedOut ? QStringLiteral(": it stopped responding.") : QStringLiteral(": ") + cause);
}

namespace detail {

void noteStepDone(const QString& name, qint64 startMs) {
  const qint64 now = StartupLog::elapsedMs();
  StartupLog::note(QStringLiteral("   done: ") + name + QStringLiteral(" in ") + QString::number(now - startMs) +
                   QStringLiteral(" ms (") + QString::number(now) + QStringLiteral(" ms since start)"));
}

void noteStepFailed(const QString& name, const StartupFailure& failure, std::chrono::milliseconds limit) {
  StartupLog::note(QStringLiteral("   FAILED: ") + name + QStringLiteral(": ") +
                   (failure.timedOut ? QStringLiteral("TimeoutException after ") + QString::number(limit.count()) +
                                           QStringLiteral(" ms")
                                     : failure.cause));
}

}  // namespace detail
}  // namespace pylo
