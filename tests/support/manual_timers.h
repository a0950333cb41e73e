#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/timer_source.h"

namespace pylo::test {

// A timer source driven by hand: records every wait asked for and fires only on request.
class ManualTimers : public TimerSource {
 public:
  std::unique_ptr<PendingTimer> start(std::chrono::milliseconds wait,
                                      std::function<void()> fire) override;

  // Every wait ever started, in order.
  const std::vector<std::chrono::milliseconds>& started() const { return started_; }
  // Timers started and neither fired nor cancelled.
  int pending() const;
  // Fires the earliest pending timer; false when none is pending.
  bool fireNext();

 private:
  struct Entry {
    std::function<void()> fire;
    bool live = true;
  };
  class Handle;

  std::vector<std::chrono::milliseconds> started_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace pylo::test
