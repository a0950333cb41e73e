#include "core/async/workers.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

// Lets a worker block until the test lets it go, so that nothing races the deadline.
struct Gate {
  std::shared_ptr<QSemaphore> open = std::make_shared<QSemaphore>(0);
  void release() { open->release(1000); }
};

// Whether the task failed with an exception (waiting on a throwing task directly never ends).
template <typename T>
QCoro::Task<bool> throws(QCoro::Task<T> task) {
  try {
    co_await task;
  } catch (const std::runtime_error&) {
    co_return true;
  }
  co_return false;
}

void drainWorkers() {
  ASSERT_TRUE(detail::workerPool().waitForDone(5000));
  QCoreApplication::processEvents();
}

TEST(RunWorker, YieldsTheValueBackOnTheUiThread) {
  QThread* ui = QThread::currentThread();
  std::atomic<QThread*> ranOn{nullptr};
  const auto result = test::await([&]() -> QCoro::Task<WorkerResult<int>> {
    auto r = co_await runWorker([&ranOn] { ranOn = QThread::currentThread(); return 42; }, QStringLiteral("tag-read"));
    EXPECT_EQ(QThread::currentThread(), ui);
    co_return r;
  }());
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 42);
  EXPECT_NE(ranOn.load(), ui);
}

TEST(RunWorker, DeadlineDropsTheResultAndTellsTheCaller) {
  Gate gate;
  std::atomic<bool> finished{false};
  const auto result = test::await(runWorker(
      [open = gate.open, &finished] {
        open->acquire();
        finished = true;
        return 7;
      },
      QStringLiteral("loudness"), {.deadline = 50ms}));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, WorkerFailure::gaveNoAnswer);
  EXPECT_EQ(result.error().message, QStringLiteral("loudness gave no answer"));
  EXPECT_EQ(result.error().deadline, 50ms);
  EXPECT_FALSE(finished);
  gate.release();
  drainWorkers();
  EXPECT_TRUE(finished);
}

TEST(RunWorker, AFiredStopperFailsWithoutStartingAWorker) {
  Stopper stopper;
  stopper.stop();
  std::atomic<bool> ran{false};
  const auto result = test::await(runWorker([&ran] { ran = true; return 1; }, QStringLiteral("tag-check"), {.stop = stopper}));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, WorkerFailure::stopped);
  EXPECT_EQ(result.error().message, QStringLiteral("WorkerStopped"));
  drainWorkers();
  EXPECT_FALSE(ran);
}

TEST(RunWorker, StopWhileRunningFailsAtOnce) {
  Gate gate;
  Stopper stopper;
  QTimer::singleShot(20, [stopper]() mutable { stopper.stop(); });
  const auto result = test::await(runWorker([open = gate.open] { open->acquire(); return 1; },
                                            QStringLiteral("library-tools"), {.deadline = 10s, .stop = stopper}));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, WorkerFailure::stopped);
  gate.release();
  drainWorkers();
}

TEST(RunWorker, AStopAfterTheReplyChangesNothing) {
  Stopper stopper;
  int otherCalls = 0;
  stopper.onStop([&] { ++otherCalls; });
  const auto result = test::await(runWorker([] { return QStringLiteral("done"); }, QStringLiteral("tag-write"), {.stop = stopper}));
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, QStringLiteral("done"));
  stopper.stop();
  EXPECT_EQ(otherCalls, 1);
}

TEST(RunWorker, AThrowingFunctionFailsWithItsMessage) {
  const auto result = test::await(runWorker([]() -> int { throw std::runtime_error("bad tag"); }, QStringLiteral("tag-read")));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, WorkerFailure::failed);
  EXPECT_EQ(result.error().message, QStringLiteral("bad tag"));
}

TEST(RunOffUi, RunsAVoidFunction) {
  std::atomic<int> value{0};
  const auto result = test::await(runOffUi([&value] { value = 3; }, QStringLiteral("backdrop-bake")));
  EXPECT_TRUE(result);
  EXPECT_EQ(value, 3);
}

QCoro::Task<int> valueAfter(std::chrono::milliseconds delay, int value, std::shared_ptr<bool> done = {}) {
  co_await QCoro::sleepFor(delay);
  if (done) *done = true;
  co_return value;
}

TEST(OrGiveUp, YieldsTheValueWhenItComesFirst) {
  EXPECT_EQ(test::await(orGiveUp(valueAfter(5ms, 9), 5s)), std::optional<int>(9));
}

TEST(OrGiveUp, WithoutLimitsWaitsForTheOperation) {
  EXPECT_EQ(test::await(orGiveUp(valueAfter(30ms, 4), std::nullopt)), std::optional<int>(4));
}

TEST(OrGiveUp, TimeOutYieldsNothingAndTheOperationGoesOn) {
  auto done = std::make_shared<bool>(false);
  EXPECT_EQ(test::await(orGiveUp(valueAfter(200ms, 1, done), 10ms)), std::nullopt);
  EXPECT_FALSE(*done);
  EXPECT_TRUE(test::spinUntil([&] { return *done; }));
}

TEST(OrGiveUp, StopYieldsNothing) {
  Stopper stopper;
  QTimer::singleShot(10, [stopper]() mutable { stopper.stop(); });
  auto done = std::make_shared<bool>(false);
  EXPECT_EQ(test::await(orGiveUp(valueAfter(300ms, 1, done), std::nullopt, stopper)), std::nullopt);
  EXPECT_FALSE(*done);
  EXPECT_TRUE(test::spinUntil([&] { return *done; }));
  Stopper fired;
  fired.stop();
  auto later = std::make_shared<bool>(false);
  EXPECT_EQ(test::await(orGiveUp(valueAfter(5ms, 1, later), std::nullopt, fired)), std::nullopt);
  EXPECT_TRUE(test::spinUntil([&] { return *later; }));
}

TEST(OrGiveUp, TheOperationsFailurePassesThrough) {
  auto failing = []() -> QCoro::Task<int> {
    co_await QCoro::sleepFor(5ms);
    throw std::runtime_error("refused");
  };
  EXPECT_TRUE(test::await(throws(orGiveUp(failing(), 5s))));
}

TEST(MapBounded, NeverRunsMoreThanSixAtOnceAndKeepsItemOrder) {
  int inFlight = 0;
  int most = 0;
  const QList<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const QList<int> results = test::await(mapBounded(items, [&](const int& item) -> QCoro::Task<int> {
    most = std::max(most, ++inFlight);
    co_await QCoro::sleepFor(std::chrono::milliseconds(5 * (10 - item)));  // later items finish first
    --inFlight;
    co_return item * 10;
  }));
  EXPECT_EQ(most, 6);
  EXPECT_EQ(results, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST(MapBounded, EmptyListCallsNothing) {
  int calls = 0;
  const QList<int> results = test::await(mapBounded(QList<int>{}, [&](const int&) -> QCoro::Task<int> {
    ++calls;
    co_return 0;
  }));
  EXPECT_TRUE(results.isEmpty());
  EXPECT_EQ(calls, 0);
}

TEST(MapBounded, AFailureEndsOnlyItsRunnerThenFailsTheWhole) {
  QList<int> seen;
  const QList<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  auto run = mapBounded(items, [&](const int& item) -> QCoro::Task<int> {
    co_await QCoro::sleepFor(1ms);
    if (item == 2) throw std::runtime_error("item 2");
    seen.append(item);
    co_return item;
  });
  EXPECT_TRUE(test::await(throws(std::move(run))));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace pylo
