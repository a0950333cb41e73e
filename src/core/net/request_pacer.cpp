#include "core/net/request_pacer.h"

#include "core/async/timer_wait.h"
#include "core/util/timer_source.h"

namespace pylo {

namespace {

std::chrono::milliseconds steadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

RequestPacer::RequestPacer(std::chrono::milliseconds gap, TimerSource* timers, Clock now)
    : gap_(gap), timers_(timers ? *timers : TimerSource::system()), now_(now ? std::move(now) : Clock(steadyNow)) {
  gate_.complete({});
}

QCoro::Task<> RequestPacer::take() {
  const Done previous = gate_;
  Done mine;
  gate_ = mine;
  co_await previous;
  if (last_) {
    const std::chrono::milliseconds since = now_() - *last_;
    if (since < gap_) co_await restFor(timers_, gap_ - since);
  }
  last_ = now_();
  mine.complete({});
}

}  // namespace pylo
