#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace pylo {

// A started one-shot timer; destroying the handle cancels it.
class PendingTimer {
 public:
  virtual ~PendingTimer() = default;
};

// Where waits come from: the event loop's timers in the program, a hand-driven clock in tests.
class TimerSource {
 public:
  virtual ~TimerSource() = default;
  // Runs `fire` once after `wait` on the UI thread, unless the handle is dropped first.
  virtual std::unique_ptr<PendingTimer> start(std::chrono::milliseconds wait,
                                              std::function<void()> fire) = 0;
  // The event loop's timers.
  static TimerSource& system();
};

}  // namespace pylo
