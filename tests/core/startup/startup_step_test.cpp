#include "core/startup/startup_step.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;
using test::await;

class StartupStepTest : public testing::Test {
 protected:
  void SetUp() override {
    StartupLog::setClock([this] { return now; });
    StartupLog::begin(QStringLiteral("start"), std::nullopt);
  }
  void TearDown() override { StartupLog::setClock({}); }
  QStringList notes() const { return StartupLog::lines().mid(1); }

  qint64 now = 0;
  test::ManualTimers timers;
  StepOptions manual{30s, &timers};
};

TEST_F(StartupStepTest, LogsTheStartAndTheDurationOfAStepThatWorks) {
  now = 40;
  Completion<int> gate;
  auto body = [&gate]() -> QCoro::Task<StepOutcome<int>> { co_return co_await gate; };
  QCoro::Task<StepResult<int>> step = runStep(QStringLiteral("preferences"), body, manual);
  EXPECT_EQ(notes(), QStringList{QStringLiteral("-> preferences")});
  now = 52;
  gate.complete(7);
  const StepResult<int> result = await(std::move(step));
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 7);
  EXPECT_EQ(notes().constLast(), QStringLiteral("   done: preferences in 12 ms (52 ms since start)"));
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(StartupStepTest, AFailureBeforeTheFirstWaitFailsLikeALaterOne) {
  auto early = []() -> QCoro::Task<StepOutcome<int>> { co_return stepFailed(QStringLiteral("disk gone")); };
  const StepResult<int> result = await(runStep(QStringLiteral("preferences"), early, manual));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().step, QStringLiteral("preferences"));
  EXPECT_EQ(result.error().text(), QStringLiteral("Pylo could not get past \"preferences\": disk gone"));
  EXPECT_EQ(notes(), (QStringList{QStringLiteral("-> preferences"), QStringLiteral("   FAILED: preferences: disk gone")}));
}

TEST_F(StartupStepTest, ABodyThatThrowsFailsItsStepAtOnceWithTheErrorsShape) {
  Completion<int> gate;
  auto throws = [&gate]() -> QCoro::Task<StepOutcome<int>> {
    co_await gate;
    throw std::runtime_error("lost");
  };
  QCoro::Task<StepResult<int>> step = runStep(QStringLiteral("services"), throws, manual);
  gate.complete(1);
  const StepResult<int> result = await(std::move(step));
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().timedOut);
  EXPECT_EQ(result.error().cause, QStringLiteral("std::runtime_error"));
}

TEST_F(StartupStepTest, AStepThatExceedsItsLimitFailsAtTheLimitAndDropsTheLateValue) {
  Completion<int> never;
  auto hangs = [never]() -> QCoro::Task<StepOutcome<int>> { co_return co_await never; };
  QCoro::Task<StepResult<int>> step = runStep(QStringLiteral("system accent"), hangs, manual);
  ASSERT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{30s});
  ASSERT_TRUE(timers.fireNext());
  const StepResult<int> result = await(std::move(step));
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().timedOut);
  EXPECT_EQ(result.error().text(), QStringLiteral("Pylo could not get past \"system accent\": it stopped responding."));
  never.complete(3);
  test::settle();
  EXPECT_EQ(notes(), (QStringList{QStringLiteral("-> system accent"),
                                  QStringLiteral("   FAILED: system accent: TimeoutException after 30000 ms")}));
}

TEST_F(StartupStepTest, ARealTimerFiresTheLimitOfAStepThatHangs) {
  Completion<int> never;
  auto hangs = [never]() -> QCoro::Task<StepOutcome<int>> { co_return co_await never; };
  const StepResult<int> result = await(runStep(QStringLiteral("services"), hangs, StepOptions{20ms, nullptr}));
  never.complete(0);
  test::settle();
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().timedOut);
}

TEST_F(StartupStepTest, ANestedFailurePassesUnchangedWithOneFailedLine) {
  auto inner = []() -> QCoro::Task<StepOutcome<int>> { co_return stepFailed(QStringLiteral("no portal")); };
  auto outer = [&]() -> QCoro::Task<StepOutcome<int>> {
    QCoro::Task<StepResult<int>> running = runStep(QStringLiteral("inner"), inner, manual);
    StepResult<int> nested = co_await std::move(running);
    if (!nested) co_return passOn(nested.error());
    co_return *nested;
  };
  const StepResult<int> result = await(runStep(QStringLiteral("outer"), outer, manual));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().step, QStringLiteral("inner"));
  EXPECT_EQ(notes(), (QStringList{QStringLiteral("-> outer"), QStringLiteral("-> inner"),
                                  QStringLiteral("   FAILED: inner: no portal")}));
}

TEST_F(StartupStepTest, ABackgroundStepYieldsItsFallbackAndTellsTheFailure) {
  auto fails = []() -> QCoro::Task<StepOutcome<int>> { co_return stepFailed(QStringLiteral("offline")); };
  std::optional<StartupFailure> told;
  const int value = await(runInBackground(QStringLiteral("web fonts"), fails, 0, manual,
                                          [&told](const StartupFailure& f) { told = f; }));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->step, QStringLiteral("web fonts (in the background)"));
  EXPECT_EQ(notes(), (QStringList{QStringLiteral("-> web fonts (in the background)"),
                                  QStringLiteral("   FAILED: web fonts (in the background): offline")}));
}

TEST_F(StartupStepTest, ABackgroundStepThatWorksGivesItsValue) {
  auto works = []() -> QCoro::Task<StepOutcome<int>> { co_return 4; };
  EXPECT_EQ(await(runInBackground(QStringLiteral("web fonts"), works, 0, manual)), 4);
  EXPECT_EQ(notes().constLast(), QStringLiteral("   done: web fonts (in the background) in 0 ms (0 ms since start)"));
}

}  // namespace
}  // namespace pylo
