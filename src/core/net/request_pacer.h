#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"

namespace pylo {

class TimerSource;

// Serialises request starts of one client: each caller takes the next slot in arrival order
// and starts at least `gap` after the start before it. UI thread.
class RequestPacer {
 public:
  using Clock = std::function<std::chrono::milliseconds()>;

  // The event loop's timers and a steady clock unless given.
  explicit RequestPacer(std::chrono::milliseconds gap, TimerSource* timers = nullptr, Clock now = {});

  // Completes when this caller may send.
  QCoro::Task<> take();

 private:
  std::chrono::milliseconds gap_;
  TimerSource& timers_;
  Clock now_;
  Done gate_;
  std::optional<std::chrono::milliseconds> last_;
};

}  // namespace pylo
