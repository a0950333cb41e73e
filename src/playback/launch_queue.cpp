#include "playback/launch_queue.h"

#include <QDebug>
#include <QPointer>

namespace pylo {

namespace {

constexpr LaunchTurn turnOrder[] = {LaunchTurn::damagedData, LaunchTurn::systemNotice, LaunchTurn::restoreOffer,
                                    LaunchTurn::notificationsBlocked, LaunchTurn::question};

}  // namespace

LaunchQueue::LaunchQueue(std::function<bool()> quiet, TimerSource& timers, QObject* parent)
    : QObject(parent), quiet_(std::move(quiet)), timers_(timers) {}

LaunchQueue::~LaunchQueue() { close(); }

void LaunchQueue::add(LaunchStep step) {
  if (closed_) return;
  for (const std::shared_ptr<Waiting>& waiting : steps_)
    if (waiting->step.key == step.key) return;
  auto waiting = std::make_shared<Waiting>();
  waiting->step = std::move(step);
  if (waiting->step.listenable) waiting->listening = waiting->step.listenable([this] { arm(); });
  steps_.append(waiting);
  arm();
}

void LaunchQueue::close() {
  closed_ = true;
  timer_.reset();
  for (const std::shared_ptr<Waiting>& waiting : steps_) QObject::disconnect(waiting->listening);
  steps_.clear();
}

void LaunchQueue::arm() {
  if (closed_ || running_ || timer_) return;
  if (!next()) {
    quietFor_ = std::chrono::milliseconds(0);
    return;
  }
  timer_ = timers_.start(tick, [this] { ticked(); });
}

void LaunchQueue::ticked() {
  timer_.reset();
  if (closed_ || running_) return;
  const std::shared_ptr<Waiting> step = next();
  if (!step) {
    quietFor_ = std::chrono::milliseconds(0);
    return;
  }
  if (quiet_ && quiet_()) {
    quietFor_ += tick;
    if (quietFor_ >= quietNeeded) {
      quietFor_ = std::chrono::milliseconds(0);
      run(step);
      return;
    }
  } else {
    quietFor_ = std::chrono::milliseconds(0);
  }
  arm();
}

std::shared_ptr<LaunchQueue::Waiting> LaunchQueue::next() const {
  for (const std::shared_ptr<Waiting>& waiting : inTurn()) {
    if (waiting->step.isReady()) return waiting;
    // A question that is not ready may keep the questions after it waiting.
    if (waiting->step.turn == LaunchTurn::question && waiting->step.holds()) return nullptr;
  }
  return nullptr;
}

QList<std::shared_ptr<LaunchQueue::Waiting>> LaunchQueue::inTurn() const {
  QList<std::shared_ptr<Waiting>> out;
  out.reserve(steps_.size());
  for (LaunchTurn turn : turnOrder)
    for (const std::shared_ptr<Waiting>& waiting : steps_)
      if (waiting->step.turn == turn) out.append(waiting);
  return out;
}

QCoro::Task<> LaunchQueue::run(std::shared_ptr<Waiting> step) {
  steps_.removeOne(step);
  QObject::disconnect(step->listening);
  running_ = step;
  LaunchStep::RunResult failure = QString("it has nothing to run");
  const QPointer<LaunchQueue> self(this);
  if (step->step.run) {
    QCoro::Task<LaunchStep::RunResult> running = step->step.run();
    failure = co_await std::move(running);
  }
  if (!self) co_return;
  if (failure) qDebug().noquote() << "Pylo: a launch step failed: " + *failure;
  running_.reset();
  arm();
}

}  // namespace pylo
