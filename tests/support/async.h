#pragma once

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <qcoro/qcorotask.h>

namespace pylo::test {

// Long enough for any awaited step of a test under the sanitizers, short enough that a hang
// costs one test and not its whole program.
inline constexpr std::chrono::milliseconds kAwaitTimeout = std::chrono::seconds(30);

// Thrown out of a test body when an awaited task did not finish in time: the test stops there
// and its program goes on with the next one.
struct AwaitTimedOut : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {

struct AwaitDone {
  bool done = false;
  std::exception_ptr error;
  QEventLoop* loop = nullptr;  // the waiting loop, none once the waiter has left

  void finish() {
    done = true;
    if (loop) loop->quit();
  }
};

template <typename T>
struct AwaitState : AwaitDone {
  std::optional<T> value;
};

template <>
struct AwaitState<void> : AwaitDone {};

// The state is shared so that a task left behind by a time-out writes into live memory when it
// ends later.
template <typename T>
QCoro::Task<> runInto(std::shared_ptr<AwaitState<T>> state, QCoro::Task<T> task) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
    } else {
      state->value.emplace(co_await std::move(task));
    }
  } catch (...) {
    state->error = std::current_exception();
  }
  state->finish();
}

// Runs a loop of its own until the task has finished or the time is up.
inline bool waitOn(AwaitDone& state, std::chrono::milliseconds timeout) {
  if (state.done) return true;
  QEventLoop loop;
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  state.loop = &loop;
  loop.exec();
  state.loop = nullptr;
  return state.done;
}

[[noreturn]] inline void timedOut(std::chrono::milliseconds timeout, const char* file, int line) {
  const std::string what = "the task awaited at " + std::string(file) + ":" + std::to_string(line) +
                           " did not finish within " + std::to_string(timeout.count()) + " ms";
  ADD_FAILURE_AT(file, line) << what;
  throw AwaitTimedOut(what);
}

}  // namespace detail

// Runs a task to completion on the test's event loop and returns its value or throws what it
// threw. A task that does not finish within `timeout` fails the test, naming the line that
// awaited it.
template <typename T>
T await(QCoro::Task<T>&& task, std::chrono::milliseconds timeout = kAwaitTimeout, const char* file = __builtin_FILE(),
        int line = __builtin_LINE()) {
  auto state = std::make_shared<detail::AwaitState<T>>();
  detail::runInto<T>(state, std::move(task));
  if (!detail::waitOn(*state, timeout)) detail::timedOut(timeout, file, line);
  if (state->error) std::rethrow_exception(state->error);
  if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

// Runs the UI thread's event loop until it has nothing left to do now: every posted event,
// queued call and due timer handled, and whatever those started in turn. Work on other
// threads and timers due later are not waited for. Takes the place of a fixed wait before
// checking that something did not happen.
inline void settle(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int round = 0; round < 10000; ++round) {
    if (!dispatcher->processEvents(QEventLoop::AllEvents)) return;
  }
  ADD_FAILURE_AT(file, line) << "the event loop kept finding work and never settled";
}

// Spins the event loop until `done` holds or `ms` pass; returns whether it held.
inline bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace pylo::test
