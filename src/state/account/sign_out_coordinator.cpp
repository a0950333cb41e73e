#include "state/account/sign_out_coordinator.h"

#include <QDebug>
#include <memory>
#include <vector>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> cleanUp(SignOutStep step, Done done) {
  const Expected<void, QString> result = co_await step.cleanup();
  if (!result) qDebug().noquote() << u"Pylo: sign-out clean-up ("_s + step.name + u") failed ("_s + result.error() + u')';
  done.complete({});
}

}  // namespace

SignOutCoordinator::SignOutCoordinator(TimerSource& timers) : timers_(timers) {}

SignOutCoordinator::StepId SignOutCoordinator::add(SignOutStep step) {
  const StepId id = next_++;
  steps_.append(Entry{id, std::move(step)});
  return id;
}

void SignOutCoordinator::remove(StepId id) {
  steps_.removeIf([id](const Entry& entry) { return entry.id == id; });
}

QStringList SignOutCoordinator::names() const {
  QStringList names;
  for (const Entry& entry : steps_) names << entry.step.name;
  return names;
}

std::function<void()> SignOutCoordinator::suspendAll(const QList<Entry>& steps) {
  for (const Entry& entry : steps)
    if (entry.step.suspend) entry.step.suspend();
  auto resumed = std::make_shared<bool>(false);
  return [steps, resumed] {
    if (std::exchange(*resumed, true)) return;
    for (const Entry& entry : steps)
      if (entry.step.resume) entry.step.resume();
  };
}

std::function<void()> SignOutCoordinator::suspend() { return suspendAll(steps_); }

QCoro::Task<> SignOutCoordinator::runCleanups(QList<Entry> steps) {
  // All start before any is awaited, so they run together; each has its own limit.
  std::vector<Done> waits;
  std::vector<std::unique_ptr<PendingTimer>> limits;
  for (const Entry& entry : steps) {
    if (!entry.step.cleanup) continue;
    Done done;
    waits.push_back(done);
    QCoro::Task<> running = cleanUp(entry.step, done);
    const QString name = entry.step.name;
    limits.push_back(timers_.start(entry.step.cleanupLimit, [done, name]() mutable {
      if (done.complete({}))
        qDebug().noquote() << u"Pylo: sign-out clean-up ("_s + name + u") still waiting at its limit; signing out anyway"_s;
    }));
  }
  for (const Done& done : waits) co_await done;
}

QCoro::Task<Expected<void, CloudError>> SignOutCoordinator::signOut(Revoke revoke) {
  // Registrations after this moment do not change this sign-out.
  const QList<Entry> steps = steps_;
  const std::function<void()> resume = suspendAll(steps);
  co_await runCleanups(steps);
  const Expected<void, CloudError> revoked = co_await revoke();
  if (!revoked) {
    resume();
    co_return revoked;
  }
  for (const Entry& entry : steps)
    if (entry.step.clear) entry.step.clear();
  co_return {};
}

}  // namespace pylo
