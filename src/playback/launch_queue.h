#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"

namespace pylo {

// The kinds of launch steps, in the order in which they take turns.
enum class LaunchTurn { damagedData, systemNotice, restoreOffer, notificationsBlocked, question };

// One thing that wants the user's attention after start-up.
struct LaunchStep {
  // The error of a run that failed; none when it ran.
  using RunResult = std::optional<QString>;

  LaunchTurn turn = LaunchTurn::question;
  // Shows the notice, sheet or question.
  std::function<QCoro::Task<RunResult>()> run;
  // Whether it may run now; empty means always.
  std::function<bool()> ready;
  // Subscribes to the changes its readiness depends on; the queue re-checks on each.
  std::function<QMetaObject::Connection(std::function<void()> onChange)> listenable;
  // For a question that is not ready: whether later questions wait for it.
  std::function<bool()> holdsLaterQuestions;
  // A step whose key equals that of a waiting step is not queued.
  QString key;

  bool isReady() const { return !ready || ready(); }
  bool holds() const { return holdsLaterQuestions && holdsLaterQuestions(); }
};

// Shows launch steps one at a time, in turn order, each only after the screen stayed quiet
// (nothing open over the root screen) for a second.
class LaunchQueue : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds quietNeeded{1000};
  static constexpr std::chrono::milliseconds tick{quietNeeded / 4};

  explicit LaunchQueue(std::function<bool()> quiet, TimerSource& timers = TimerSource::system(),
                       QObject* parent = nullptr);
  ~LaunchQueue() override;

  void add(LaunchStep step);
  // Stops the queue for good: nothing waiting runs, nothing new is taken.
  void close();

  bool closed() const { return closed_; }
  bool running() const { return running_ != nullptr; }
  qsizetype waiting() const { return steps_.size(); }

 private:
  struct Waiting {
    LaunchStep step;
    QMetaObject::Connection listening;
  };

  void arm();
  void ticked();
  std::shared_ptr<Waiting> next() const;
  QList<std::shared_ptr<Waiting>> inTurn() const;
  QCoro::Task<> run(std::shared_ptr<Waiting> step);

  std::function<bool()> quiet_;
  TimerSource& timers_;
  QList<std::shared_ptr<Waiting>> steps_;
  std::shared_ptr<Waiting> running_;
  std::unique_ptr<PendingTimer> timer_;
  std::chrono::milliseconds quietFor_{0};
  bool closed_ = false;
};

}  // namespace pylo
