#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "core/async/completion.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

QCoro::Task<int> later(int value) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(1ms);
  co_await timer;
  co_return value;
}

QCoro::Task<int> never(Completion<int> gate) { co_return co_await gate; }

QCoro::Task<> failing() {
  co_await later(0);
  throw std::runtime_error("broke");
}

TEST(TestAwait, GivesTheTasksValue) { EXPECT_EQ(test::await(later(7)), 7); }

TEST(TestAwait, PassesOnWhatTheTaskThrew) { EXPECT_THROW(test::await(failing()), std::runtime_error); }

void awaitWhatNeverEnds() {
  static Completion<int> gate;
  EXPECT_THROW(test::await(never(gate), 20ms), test::AwaitTimedOut);
}

TEST(TestAwait, ATaskThatNeverEndsFailsTheTestInsteadOfHanging) {
  EXPECT_NONFATAL_FAILURE(awaitWhatNeverEnds(), "did not finish within 20 ms");
}

TEST(TestSettle, RunsQueuedWorkAndWhatItQueuesInTurn) {
  int steps = 0;
  QTimer::singleShot(0, [&] {
    ++steps;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { QTimer::singleShot(0, [&] { ++steps; }); }, Qt::QueuedConnection);
  });
  test::settle();
  EXPECT_EQ(steps, 2);
}

TEST(TestSettle, LeavesLaterTimersAlone) {
  bool fired = false;
  QTimer later;
  later.setSingleShot(true);
  QObject::connect(&later, &QTimer::timeout, [&] { fired = true; });
  later.start(10min);
  test::settle();
  EXPECT_FALSE(fired);
}

}  // namespace
}  // namespace pylo
