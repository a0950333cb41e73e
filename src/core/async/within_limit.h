#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

// The task's value, or none when `limit` passed on `timers` first. The task is not cancelled:
// it runs on and its late value is dropped.
template <typename T>
QCoro::Task<std::optional<T>> withinLimit(TimerSource& timers, std::chrono::milliseconds limit, QCoro::Task<T> task) {
  Completion<std::optional<T>> done;
  const auto run = [](QCoro::Task<T> running, Completion<std::optional<T>> into) -> QCoro::Task<> {
    into.complete(co_await std::move(running));
  };
  QCoro::Task<> running = run(std::move(task), done);
  const std::unique_ptr<PendingTimer> timer =
      timers.start(limit, [done]() mutable { done.complete(std::nullopt); });
  co_return co_await done;
}

}  // namespace pylo
