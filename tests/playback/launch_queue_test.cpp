#include "playback/launch_queue.h"

#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

class LaunchQueueTest : public ::testing::Test {
 protected:
  LaunchStep step(LaunchTurn turn, const QString& key, LaunchStep::RunResult result = std::nullopt) {
    LaunchStep out;
    out.turn = turn;
    out.key = key;
    out.run = [this, key, result]() -> QCoro::Task<LaunchStep::RunResult> {
      ran.append(key);
      co_return LaunchStep::RunResult(result);
    };
    return out;
  }
  // Fires up to `ticks` polls; stops early when nothing is pending.
  int fire(int ticks) {
    int fired = 0;
    while (fired < ticks && timers.fireNext()) ++fired;
    return fired;
  }
  void changeReadiness() { notifier.setObjectName(notifier.objectName() + "x"); }
  std::function<QMetaObject::Connection(std::function<void()>)> listenToNotifier() {
    return [this](std::function<void()> onChange) {
      return QObject::connect(&notifier, &QObject::objectNameChanged, std::move(onChange));
    };
  }

  test::ManualTimers timers;
  bool quiet = true;
  QStringList ran;
  QObject notifier;
  LaunchQueue queue{[this] { return quiet; }, timers};
};

TEST_F(LaunchQueueTest, StepsTakeTurnsInKindOrderEachAfterASecondOfQuiet) {
  queue.add(step(LaunchTurn::restoreOffer, "restoreOffer"));
  queue.add(step(LaunchTurn::damagedData, "damagedData"));
  EXPECT_EQ(fire(3), 3);
  EXPECT_TRUE(ran.isEmpty());
  fire(1);
  EXPECT_EQ(ran, QStringList{"damagedData"});
  fire(3);
  EXPECT_EQ(ran.size(), 1) << "the quiet time counts again from 0 after a step";
  fire(1);
  EXPECT_EQ(ran, (QStringList{"damagedData", "restoreOffer"}));
  EXPECT_EQ(fire(10), 0) << "idle once nothing is due";
  for (std::chrono::milliseconds wait : timers.started()) EXPECT_EQ(wait, std::chrono::milliseconds(250));
}

TEST_F(LaunchQueueTest, AnOpenSheetHoldsTheStepUntilTheScreenStayedQuietForASecond) {
  queue.add(step(LaunchTurn::systemNotice, "notice"));
  fire(3);
  quiet = false;
  fire(20);
  EXPECT_TRUE(ran.isEmpty());
  quiet = true;
  fire(3);
  EXPECT_TRUE(ran.isEmpty());
  fire(1);
  EXPECT_EQ(ran, QStringList{"notice"});
}

TEST_F(LaunchQueueTest, ASecondStepWithTheSameKeyIsNotQueued) {
  queue.add(step(LaunchTurn::question, "libraryPrintAgain"));
  queue.add(step(LaunchTurn::question, "libraryPrintAgain"));
  EXPECT_EQ(queue.waiting(), 1);
  fire(20);
  EXPECT_EQ(ran, QStringList{"libraryPrintAgain"});
}

TEST_F(LaunchQueueTest, AHoldingQuestionKeepsLaterQuestionsWaitingButNotEarlierTurns) {
  bool ready = false;
  LaunchStep holder = step(LaunchTurn::question, "nonMusic");
  holder.ready = [&] { return ready; };
  holder.holdsLaterQuestions = [&] { return !ready; };
  holder.listenable = listenToNotifier();
  queue.add(holder);
  queue.add(step(LaunchTurn::question, "upload"));
  queue.add(step(LaunchTurn::systemNotice, "notice"));
  fire(20);
  EXPECT_EQ(ran, QStringList{"notice"});
  EXPECT_EQ(timers.pending(), 0) << "nothing is due while the question holds";
  ready = true;
  changeReadiness();
  fire(20);
  EXPECT_EQ(ran, (QStringList{"notice", "nonMusic", "upload"}));
}

TEST_F(LaunchQueueTest, AStepThatIsNotReadyAndDoesNotHoldIsPassedOver) {
  LaunchStep later = step(LaunchTurn::damagedData, "damagedData");
  later.ready = [] { return false; };
  queue.add(later);
  queue.add(step(LaunchTurn::question, "upload"));
  fire(20);
  EXPECT_EQ(ran, QStringList{"upload"});
  EXPECT_EQ(queue.waiting(), 1);
}

TEST_F(LaunchQueueTest, AFailedStepIsLoggedAndTheNextRunsAfterAFurtherSecond) {
  queue.add(step(LaunchTurn::damagedData, "broken", QString("sheet would not open")));
  LaunchStep empty;
  empty.turn = LaunchTurn::systemNotice;
  empty.key = "nothing";
  queue.add(empty);
  queue.add(step(LaunchTurn::restoreOffer, "restoreOffer"));
  fire(4);
  EXPECT_EQ(ran, QStringList{"broken"});
  fire(4);
  EXPECT_FALSE(queue.running()) << "a step without an action fails at once";
  fire(3);
  EXPECT_EQ(ran.size(), 1);
  fire(1);
  EXPECT_EQ(ran, (QStringList{"broken", "restoreOffer"}));
}

TEST_F(LaunchQueueTest, OneStepRunsAtATimeUntilItsRunCompletes) {
  Done shown;
  LaunchStep sheet = step(LaunchTurn::restoreOffer, "restoreOffer");
  sheet.run = [&]() -> QCoro::Task<LaunchStep::RunResult> {
    ran.append("restoreOffer");
    co_await shown;
    co_return LaunchStep::RunResult();
  };
  queue.add(sheet);
  queue.add(step(LaunchTurn::question, "upload"));
  fire(4);
  EXPECT_TRUE(queue.running());
  EXPECT_EQ(fire(20), 0);
  shown.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return !queue.running(); }));
  fire(4);
  EXPECT_EQ(ran, (QStringList{"restoreOffer", "upload"}));
}

TEST_F(LaunchQueueTest, ClosingDropsWaitingStepsAndTakesNoMore) {
  bool ready = false;
  LaunchStep waiting = step(LaunchTurn::question, "nonMusic");
  waiting.ready = [&] { return ready; };
  waiting.listenable = listenToNotifier();
  queue.add(waiting);
  queue.close();
  ready = true;
  changeReadiness();
  queue.add(step(LaunchTurn::systemNotice, "notice"));
  EXPECT_EQ(fire(20), 0);
  EXPECT_TRUE(ran.isEmpty());
  EXPECT_EQ(queue.waiting(), 0);
}

}  // namespace
}  // namespace pylo
