#pragma once

#include "core/async/completion.h"

namespace pylo {

// The start-up task that play requests wait for. A failed task counts as done: play requests
// must not wait for ever on it. Open until a task is set.
class ReadyGate {
 public:
  ReadyGate();

  void set(Done task);
  bool isOpen() const { return open_; }
  // Completes when the task set last has ended, failed or not.
  Done settled() const { return settled_; }

 private:
  Done settled_;
  bool open_ = true;
};

}  // namespace pylo
