#include "core/util/refresh_gate.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

// Stands for a pass's network wait: the test decides when it answers.
struct Latch {
  std::optional<int> value;
  std::vector<std::coroutine_handle<>> waiters;
  void release(int v) {
    value = v;
    for (auto h : std::exchange(waiters, {})) h.resume();
  }
  // g++ 12 copies what co_await is given, so the awaiter only points at the latch.
  struct Awaiter {
    Latch* latch;
    bool await_ready() const noexcept { return latch->value.has_value(); }
    void await_suspend(std::coroutine_handle<> h) { latch->waiters.push_back(h); }
    int await_resume() const { return *latch->value; }
  };
  Awaiter wait() { return Awaiter{this}; }
};

QCoro::Task<> collect(QCoro::Task<int> task, std::optional<int>& out) {
  const int value = co_await task;
  out = value;
}

// Failure is a negative result here.
class RefreshGateTest : public ::testing::Test {
 protected:
  RefreshGate<int> gate{[](const int& r) { return r < 0; }};
  std::vector<std::unique_ptr<Latch>> passes;
  std::vector<QCoro::Task<>> callers;
  bool freshOnStart = false;

  RefreshGate<int>::Pass pass() {
    return [this]() -> QCoro::Task<int> {
      passes.push_back(std::make_unique<Latch>());
      Latch* latch = passes.back().get();
      if (freshOnStart) gate.markFresh();
      auto answer = latch->wait();
      const int value = co_await answer;
      co_return value;
    };
  }
  void call(bool force, std::optional<int>& out) {
    callers.push_back(collect(gate.run(pass(), force), out));
  }
};

TEST_F(RefreshGateTest, PlainCallsDuringOnePassShareIt) {
  std::optional<int> a, b;
  call(false, a);
  call(false, b);
  ASSERT_EQ(passes.size(), 1u);
  passes[0]->release(3);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_FALSE(gate.running());
}

TEST_F(RefreshGateTest, PlainCallersShareAFailure) {
  std::optional<int> a, b;
  call(false, a);
  call(false, b);
  passes[0]->release(-1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(passes.size(), 1u);
}

TEST_F(RefreshGateTest, ForcedCallAfterAPlainPassRunsASecondPass) {
  std::optional<int> plain, forced;
  call(false, plain);
  call(true, forced);
  passes[0]->release(1);
  EXPECT_EQ(plain, 1);
  EXPECT_FALSE(forced.has_value());
  ASSERT_EQ(passes.size(), 2u);
  passes[1]->release(2);
  EXPECT_EQ(forced, 2);
}

TEST_F(RefreshGateTest, ForcedCallTakesTheResultOfAPassMarkedFresh) {
  freshOnStart = true;
  std::optional<int> plain, forced;
  call(false, plain);
  call(true, forced);
  passes[0]->release(5);
  EXPECT_EQ(forced, 5);
  EXPECT_EQ(passes.size(), 1u);
}

TEST_F(RefreshGateTest, ForcedCallDuringAFailingForcedPassRunsItsOwn) {
  std::optional<int> first, second;
  call(true, first);
  call(true, second);
  passes[0]->release(-1);
  EXPECT_EQ(first, -1);
  ASSERT_EQ(passes.size(), 2u);
  passes[1]->release(4);
  EXPECT_EQ(second, 4);
}

TEST_F(RefreshGateTest, ForcedCallersWaitingTogetherShareTheNextPass) {
  std::optional<int> plain, forcedA, forcedB;
  call(false, plain);
  call(true, forcedA);
  call(true, forcedB);
  passes[0]->release(1);
  ASSERT_EQ(passes.size(), 2u);
  passes[1]->release(9);
  EXPECT_EQ(forcedA, 9);
  EXPECT_EQ(forcedB, 9);
}

TEST_F(RefreshGateTest, MarkFreshWhileIdleDoesNothing) {
  gate.markFresh();
  std::optional<int> plain, forced;
  call(false, plain);
  call(true, forced);
  passes[0]->release(1);
  ASSERT_EQ(passes.size(), 2u);
  passes[1]->release(2);
  EXPECT_EQ(forced, 2);
}

TEST_F(RefreshGateTest, APassThatAnswersAtOnceCompletesItsCaller) {
  std::optional<int> out;
  callers.push_back(collect(gate.run([]() -> QCoro::Task<int> { co_return 8; }, false), out));
  EXPECT_EQ(out, 8);
  EXPECT_FALSE(gate.running());
}

}  // namespace
}  // namespace pylo
