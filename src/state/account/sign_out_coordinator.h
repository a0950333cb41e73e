#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"

namespace pylo {

class TimerSource;

// What one user-bound controller does when the user leaves. Every part may be empty.
struct SignOutStep {
  QString name;  // for log lines only
  // Stops the controller's user-bound work without losing anything; safe to run twice.
  std::function<void()> suspend;
  // What must reach the cloud before the user leaves; a failure is a short shape for the log.
  std::function<QCoro::Task<Expected<void, QString>>()> cleanup;
  // Forgets per-user state once signed out.
  std::function<void()> clear;
  // Undoes `suspend` when the sign-out or the deletion does not go through.
  std::function<void()> resume;
  // How long the sign-out waits for this step's clean-up.
  std::chrono::milliseconds cleanupLimit{10000};
};

// The one list of sign-out steps, in the order their controllers were made. Signing out
// suspends every step, runs their clean-ups together (each within its own limit; a failed or
// late one does not stop the others), then revokes and signs out of the cloud, then clears
// every step. A revoke that fails resumes them all instead.
class SignOutCoordinator {
 public:
  using StepId = int;
  // Revokes the provider's tokens, then signs out of the cloud.
  using Revoke = std::function<QCoro::Task<Expected<void, CloudError>>()>;

  explicit SignOutCoordinator(TimerSource& timers);

  StepId add(SignOutStep step);
  // Removing a step that is not there does nothing.
  void remove(StepId id);
  QStringList names() const;

  // Suspends every step now; the answer resumes them, once.
  std::function<void()> suspend();
  QCoro::Task<Expected<void, CloudError>> signOut(Revoke revoke);

 private:
  struct Entry {
    StepId id;
    SignOutStep step;
  };
  static std::function<void()> suspendAll(const QList<Entry>& steps);
  QCoro::Task<> runCleanups(QList<Entry> steps);

  TimerSource& timers_;
  QList<Entry> steps_;
  StepId next_ = 1;
};

}  // namespace pylo
