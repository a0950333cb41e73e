#include "support/manual_timers.h"

#include <algorithm>

namespace pylo::test {

class ManualTimers::Handle : public PendingTimer {
 public:
  explicit Handle(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
  ~Handle() override { entry_->live = false; }

 private:
  std::shared_ptr<Entry> entry_;
};

std::unique_ptr<PendingTimer> ManualTimers::start(std::chrono::milliseconds wait,
                                                  std::function<void()> fire) {
  started_.push_back(wait);
  auto entry = std::make_shared<Entry>();
  entry->fire = std::move(fire);
  entries_.push_back(entry);
  return std::make_unique<Handle>(entry);
}

int ManualTimers::pending() const {
  return int(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->live; }));
}

bool ManualTimers::fireNext() {
  auto it = std::find_if(entries_.begin(), entries_.end(), [](auto& e) { return e->live; });
  if (it == entries_.end()) return false;
  auto entry = *it;
  entries_.erase(it);
  entry->live = false;
  entry->fire();
  return true;
}

}  // namespace pylo::test
