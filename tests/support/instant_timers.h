#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/timer_source.h"

namespace pylo::test {

// Waits that pass at once on the next turn of the event loop, on a clock of their own that
// moves by each wait: pacing and retry delays are checked without sleeping. Waits longer than
// `longest` (time limits) never pass.
class InstantTimers : public TimerSource {
 public:
  std::unique_ptr<PendingTimer> start(std::chrono::milliseconds wait, std::function<void()> fire) override {
    waits.push_back(wait);
    auto live = std::make_shared<bool>(true);
    if (wait > longest) return std::make_unique<Handle>(live);
    clock += wait;
    QTimer::singleShot(0, [live, fire = std::move(fire)] {
      if (*live) fire();
    });
    return std::make_unique<Handle>(live);
  }

  std::function<std::chrono::milliseconds()> now() {
    return [this] { return clock; };
  }

  std::vector<std::chrono::milliseconds> waits;
  std::chrono::milliseconds clock{100000};
  std::chrono::milliseconds longest = std::chrono::milliseconds::max();

 private:
  struct Handle : PendingTimer {
    explicit Handle(std::shared_ptr<bool> l) : live(std::move(l)) {}
    ~Handle() override { *live = false; }
    std::shared_ptr<bool> live;
  };
};

}  // namespace pylo::test
