#pragma once

#include <QList>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/async/stopper.h"
#include "core/expected.h"
#include "core/util/timer_source.h"

namespace pylo {

enum class WorkerFailure {
  gaveNoAnswer,  // the deadline passed first; the message is the name + " gave no answer"
  stopped,       // the Stopper fired first
  failed,        // the function threw
};

struct WorkerError {
  WorkerFailure kind = WorkerFailure::failed;
  QString message;
  std::chrono::milliseconds deadline{0};
};

inline const WorkerError WorkerStopped{WorkerFailure::stopped, QStringLiteral("WorkerStopped")};

template <typename T>
using WorkerResult = Expected<T, WorkerError>;

struct WorkerOptions {
  std::optional<std::chrono::milliseconds> deadline;
  std::optional<Stopper> stop;
  TimerSource* timers = nullptr;  // where the deadline's wait comes from; none: the event loop
};

namespace detail {

QThreadPool& workerPool();

template <typename Fn>
using WorkerValue = std::conditional_t<std::is_void_v<std::invoke_result_t<Fn&>>, std::monostate,
                                       std::invoke_result_t<Fn&>>;

template <typename Fn>
WorkerResult<WorkerValue<Fn>> callInWorker(Fn& fn, const QString& name) {
  QThread::currentThread()->setObjectName(name);
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) {
      fn();
      return std::monostate{};
    } else {
      return fn();
    }
  } catch (const std::exception& e) {
    return Unexpected{WorkerError{WorkerFailure::failed, QString::fromUtf8(e.what())}};
  } catch (...) {
    return Unexpected{WorkerError{WorkerFailure::failed, QStringLiteral("The worker ended without an answer")}};
  }
}

template <typename V>
QCoro::Task<> deliverReply(QFuture<WorkerResult<V>> reply, Completion<WorkerResult<V>> done) {
  done.complete(co_await reply);
}

template <typename T>
struct TaskValueOf;
template <typename T>
struct TaskValueOf<QCoro::Task<T>> {
  using type = T;
};

}  // namespace detail

// Runs `fn` on a background thread with the inputs it carries (copied in; it must not touch
// the caller's objects) and hands its value back on the UI thread. Threads are never killed:
// at the deadline or on a stop the result is dropped and the caller told at once, while the
// function runs on to its end unobserved. Work that writes files must therefore write a copy
// and rename it (the atomic write), so that no abandoned worker leaves a half-written file;
// work that must be killable belongs in a helper process.
template <typename Fn>
QCoro::Task<WorkerResult<detail::WorkerValue<Fn>>> runWorker(Fn fn, QString name, WorkerOptions options = {}) {
  using V = detail::WorkerValue<Fn>;
  if (options.stop && options.stop->stopped()) co_return Unexpected{WorkerStopped};

  Completion<WorkerResult<V>> done;
  std::unique_ptr<PendingTimer> deadline;
  if (options.deadline) {
    TimerSource& timers = options.timers ? *options.timers : TimerSource::system();
    deadline = timers.start(*options.deadline, [done, name, limit = *options.deadline]() mutable {
      done.complete(Unexpected{WorkerError{WorkerFailure::gaveNoAnswer, name + QStringLiteral(" gave no answer"), limit}});
    });
  }
  std::function<void()> unregister;
  if (options.stop) {
    unregister = options.stop->onStop([done]() mutable { done.complete(Unexpected{WorkerStopped}); });
  }
  detail::deliverReply<V>(QtConcurrent::run(&detail::workerPool(),
                                            [fn = std::move(fn), name]() mutable {
                                              return detail::callInWorker(fn, name);
                                            }),
                          done);

  WorkerResult<V> result = co_await done;
  deadline.reset();
  if (unregister) unregister();
  co_return result;
}

// runWorker without deadline or stop request.
template <typename Fn>
QCoro::Task<WorkerResult<detail::WorkerValue<Fn>>> runOffUi(Fn fn, QString debugName = QStringLiteral("off-ui")) {
  return runWorker(std::move(fn), std::move(debugName));
}

namespace detail {

template <typename T, typename V>
QCoro::Task<> forwardOutcome(QCoro::Task<T> operation, Completion<std::optional<V>> done) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await operation;
      done.complete(std::monostate{});
    } else {
      done.complete(co_await operation);
    }
  } catch (...) {
    done.fail(std::current_exception());
  }
}

}  // namespace detail

// Waits for a started operation, but no longer than `timeout` (none: no limit) and not past a
// stop request; nothing when either comes first. The operation itself is never cancelled.
template <typename T, typename V = std::conditional_t<std::is_void_v<T>, std::monostate, T>>
QCoro::Task<std::optional<V>> orGiveUp(QCoro::Task<T> operation, std::optional<std::chrono::milliseconds> timeout,
                                       std::optional<Stopper> stop = std::nullopt) {
  Completion<std::optional<V>> done;
  std::unique_ptr<QTimer> timer;
  if (timeout) {
    timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [done]() mutable { done.complete(std::nullopt); });
    timer->start(*timeout);
  }
  detail::forwardOutcome<T, V>(std::move(operation), done);
  std::function<void()> unregister;
  if (stop) unregister = stop->onStop([done]() mutable { done.complete(std::nullopt); });

  struct Cleanup {
    std::unique_ptr<QTimer>& timer;
    std::function<void()>& unregister;
    ~Cleanup() {
      timer.reset();
      if (unregister) unregister();
    }
  } cleanup{timer, unregister};
  co_return co_await done;
}

// The most calls of `fn` that mapBounded keeps in flight.
inline constexpr int kMapBoundedLimit = 6;

namespace detail {

template <typename T, typename Fn, typename R>
struct BoundedMap {
  BoundedMap(QList<T> items, Fn fn) : items(std::move(items)), fn(std::move(fn)), results(size_t(this->items.size())) {}
  QList<T> items;
  Fn fn;
  std::vector<std::optional<R>> results;
  qsizetype next = 0;
  int running = 0;
  std::exception_ptr firstFailure;
  Done finished;
};

template <typename T, typename Fn, typename R>
QCoro::Task<> runBoundedRunner(std::shared_ptr<BoundedMap<T, Fn, R>> map) {
  try {
    for (;;) {
      const qsizetype index = map->next++;
      if (index >= map->items.size()) break;
      map->results[size_t(index)].emplace(co_await map->fn(map->items[index]));
    }
  } catch (...) {
    if (!map->firstFailure) map->firstFailure = std::current_exception();
  }
  if (--map->running == 0) map->finished.complete({});
}

}  // namespace detail

// Maps every item through the asynchronous `fn` with at most kMapBoundedLimit calls in flight
// and yields the results in item order. A call that throws ends only its own runner; when all
// runners are done the first failure is raised again.
template <typename T, typename Fn,
          typename R = typename detail::TaskValueOf<std::invoke_result_t<Fn&, const T&>>::type>
QCoro::Task<QList<R>> mapBounded(QList<T> items, Fn fn) {
  QList<R> results;
  if (items.isEmpty()) co_return results;
  auto map = std::make_shared<detail::BoundedMap<T, Fn, R>>(std::move(items), std::move(fn));
  const int runners = int(std::min<qsizetype>(kMapBoundedLimit, map->items.size()));
  map->running = runners;
  for (int i = 0; i < runners; ++i) detail::runBoundedRunner(map);
  co_await map->finished;
  if (map->firstFailure) std::rethrow_exception(map->firstFailure);
  results.reserve(qsizetype(map->results.size()));
  for (auto& slot : map->results) results.append(std::move(*slot));
  co_return results;
}

}  // namespace pylo
