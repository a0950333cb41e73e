#pragma once

#include <chrono>
#include <coroutine>
#include <memory>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

// `co_await restFor(timers, wait)`: resumes on a later turn of the event loop once `wait` has
// passed on `timers`; a hand-driven clock in tests decides when that is.
inline auto restFor(TimerSource& timers, std::chrono::milliseconds wait) {
  struct Awaiter {
    TimerSource& timers;
    std::chrono::milliseconds wait;
    std::unique_ptr<PendingTimer> pending;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      pending = timers.start(wait, [handle] { detail::resumeLater(handle); });
    }
    void await_resume() {}
  };
  return Awaiter{timers, wait, nullptr};
}

}  // namespace pylo
