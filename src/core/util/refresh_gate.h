#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

namespace pylo {

// Lets one refresh pass of a feature run at a time. Plain callers share the running pass;
// a forced caller gets the result of a pass that was forced or marked itself fresh, and
// otherwise runs a pass of its own once the running one ends.
template <typename Result>
class RefreshGate {
 public:
  using Pass = std::function<QCoro::Task<Result>()>;
  // Tells a failed pass from a good one; without it every result counts as good.
  using IsFailure = std::function<bool(const Result&)>;

  explicit RefreshGate(IsFailure isFailure = {}) : state_(std::make_shared<State>()) {
    state_->isFailure = std::move(isFailure);
  }

  QCoro::Task<Result> run(Pass fn, bool force) {
    // Awaiters and tasks are named locals, and awaiters only share the round: g++ 12
    // mishandles temporaries inside co_await and copies what it is given.
    auto state = state_;
    if (!state->running) {
      auto round = std::make_shared<Round>();
      round->force = force;
      state->running = round;
      drive(state, round, fn);
      RoundAwaiter own{round};
      Result result = co_await own;
      co_return result;
    }
    RoundAwaiter shared{state->running};
    Result result = co_await shared;
    if (!force) co_return result;
    const bool failed = state->isFailure && state->isFailure(result);
    if (!failed && shared.round->force) co_return result;
    auto again = run(std::move(fn), true);
    Result next = co_await again;
    co_return next;
  }

  // Called by a running pass that is about to fetch fresh data.
  void markFresh() {
    if (state_->running) state_->running->force = true;
  }

  bool running() const { return state_->running != nullptr; }

 private:
  struct Round {
    bool force = false;
    std::optional<Result> result;
    std::vector<std::coroutine_handle<>> waiters;
  };
  struct State {
    std::shared_ptr<Round> running;
    IsFailure isFailure;
  };
  struct RoundAwaiter {
    std::shared_ptr<Round> round;
    bool await_ready() const noexcept { return round->result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) { round->waiters.push_back(waiter); }
    Result await_resume() const { return *round->result; }
  };

  static QCoro::Task<> drive(std::shared_ptr<State> state, std::shared_ptr<Round> round,
                             Pass fn) {
    auto pass = fn();
    Result result = co_await pass;
    round->result = std::move(result);
    if (state->running == round) state->running.reset();
    for (auto waiter : std::exchange(round->waiters, {})) waiter.resume();
  }

  std::shared_ptr<State> state_;
};

}  // namespace pylo
