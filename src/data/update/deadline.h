#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

namespace detail {
template <typename T>
QCoro::Task<> settleInto(QCoro::Task<T> operation, Completion<std::optional<T>> done) {
  try {
    done.complete(co_await std::move(operation));
  } catch (...) {
    done.fail(std::current_exception());
  }
}
}  // namespace detail

// The operation's value, or none once `limit` has passed on `timers` first. The operation
// is never cancelled: it runs on and its late value goes unobserved. Its failure is raised.
template <typename T>
QCoro::Task<std::optional<T>> withinLimit(QCoro::Task<T> operation, std::chrono::milliseconds limit,
                                          TimerSource& timers) {
  Completion<std::optional<T>> done;
  const std::unique_ptr<PendingTimer> deadline =
      timers.start(limit, [done]() mutable { done.complete(std::nullopt); });
  detail::settleInto<T>(std::move(operation), done);
  co_return co_await done;
}

}  // namespace pylo
