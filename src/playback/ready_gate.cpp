#include "playback/ready_gate.h"

#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

namespace {

QCoro::Task<> settleGate(Done gate, Done settled) {
  try {
    co_await gate;
  } catch (...) {
    // Its failure is the start-up's to report; here it only ends the wait.
  }
  settled.complete({});
}

QCoro::Task<> markReady(Done gate, std::function<void()> then) {
  co_await gate;
  then();
}

}  // namespace

ReadyGate::ReadyGate() { settled_.complete({}); }

void ReadyGate::set(Done task) {
  Done settled;
  settleGate(task, settled);
  settled_ = settled;
  open_ = false;
  markReady(settled, [this, settled] {
    if (settled_.sameAs(settled)) open_ = true;
  });
}

}  // namespace pylo
