#include "ui/kit/refresh.h"

#include <QJSEngine>
#include <QKeyEvent>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

const QString failedText = QStringLiteral("Couldn\u2019t refresh. Check your connection and try again.");

// A refresh that ends when the test says so.
struct HeldRefresh {
  RefreshDone done;
  int starts = 0;
  RefreshStart start() {
    return [this](RefreshDone finished) {
      ++starts;
      done = std::move(finished);
    };
  }
};

class PullRunnerTest : public ::testing::Test {
 protected:
  PullRunnerTest() { runner.debugLog = [this](const QString& line) { lines << line; }; }
  test::ManualTimers pullTimers;
  test::ManualTimers toastTimers;
  ToastQueue toasts{toastTimers};
  PullRunner runner{pullTimers, toasts};
  QStringList lines;
  int overs = 0;
  std::function<void()> over = [this] { ++overs; };
};

struct OutcomeCase {
  const char* name;
  RefreshOutcome outcome;
  bool toast;
  const char* line;
};

class PullOutcome : public PullRunnerTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PullOutcome, OnlySuccessEndsQuietly) {
  const OutcomeCase c = GetParam();
  runner.run([&](RefreshDone done) { done(c.outcome); }, [] { return true; }, over);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(toasts.shown(), c.toast);
  if (c.toast) {
    EXPECT_EQ(toasts.message(), failedText);
  }
  EXPECT_EQ(lines, *c.line ? QStringList{QString::fromLatin1(c.line)} : QStringList{});
  EXPECT_EQ(pullTimers.pending(), 0) << "the time limit goes with the pull";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PullOutcome,
    ::testing::Values(OutcomeCase{"success", {true, {}}, false, ""}, OutcomeCase{"falseAtOnce", {false, {}}, true, ""},
                      OutcomeCase{"failure", {false, QStringLiteral("TypeError")}, true, "Pylo: refresh failed (TypeError)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PullRunnerTest, ARefreshThatNeverEndsFailsAfterFifteenSeconds) {
  HeldRefresh held;
  runner.run(held.start(), [] { return true; }, over);
  ASSERT_EQ(pullTimers.started().size(), 1u);
  EXPECT_EQ(pullTimers.started().front(), std::chrono::milliseconds(15000));
  EXPECT_FALSE(toasts.shown());
  ASSERT_TRUE(pullTimers.fireNext());
  EXPECT_TRUE(toasts.shown());
  EXPECT_EQ(overs, 1);
  held.done({true, {}});
  EXPECT_EQ(overs, 1) << "a late answer changes nothing";
}

TEST_F(PullRunnerTest, LeavingTheScreenBeforeASlowPullEndsShowsNoToast) {
  HeldRefresh held;
  bool there = true;
  runner.run(held.start(), [&] { return there; }, over);
  there = false;
  held.done({false, {}});
  EXPECT_FALSE(toasts.shown());
  EXPECT_EQ(overs, 1);
}

class JsRefreshTest : public ::testing::Test {
 protected:
  std::optional<RefreshOutcome> runJs(const char* source) {
    std::optional<RefreshOutcome> outcome;
    const RefreshStart start = refreshFromJs(engine.evaluate(QString::fromLatin1(source)), &engine);
    EXPECT_TRUE(start);
    if (!start) return outcome;
    start([&](const RefreshOutcome& o) { outcome = o; });
    test::spinUntil([&] { return outcome.has_value(); }, 2000);
    return outcome;
  }
  QJSEngine engine;
};

TEST_F(JsRefreshTest, APromiseOfTrueSucceeds) {
  const auto outcome = runJs("(function () { return Promise.resolve(true) })");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->ok);
}

TEST_F(JsRefreshTest, ARejectionFailsWithTheErrorsTypeOnly) {
  const auto outcome = runJs("(function () { return Promise.reject(new TypeError('https://x.example/?token=1')) })");
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->ok);
  EXPECT_EQ(outcome->failure, QStringLiteral("TypeError"));
}

TEST_F(JsRefreshTest, AThrowFailsAndAPlainFalseIsNoSuccess) {
  const auto thrown = runJs("(function () { throw new RangeError('no') })");
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->failure, QStringLiteral("RangeError"));
  const auto plain = runJs("(function () { return false })");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->ok);
  EXPECT_TRUE(plain->failure.isEmpty());
}

// A refresh button shown in a window, its F5 key sent to that window.
class RefreshButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 200);
    button.setParentItem(window.contentItem());
    button.start = held.start();
    button.sheets = &stack;
  }
  bool key(QEvent::Type type, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    QKeyEvent event(type, Qt::Key_F5, modifiers, QString(), repeat);
    QObject* filter = &button;
    return filter->eventFilter(&window, &event);
  }

  SheetStack stack{nullptr};
  QQuickWindow window;
  RefreshButtonState button;
  HeldRefresh held;
};

TEST_F(RefreshButtonTest, F5TwiceRunsOnceAndIsHandledBothTimes) {
  EXPECT_TRUE(key(QEvent::KeyPress));
  EXPECT_TRUE(button.running());
  EXPECT_TRUE(key(QEvent::KeyPress));
  EXPECT_EQ(held.starts, 1);
  held.done({true, {}});
  EXPECT_FALSE(button.running());
  EXPECT_FALSE(button.busyLook());
}

TEST_F(RefreshButtonTest, OnlyAFreshKeyDownCountsWhateverTheModifiers) {
  EXPECT_FALSE(key(QEvent::KeyRelease));
  EXPECT_FALSE(key(QEvent::KeyPress, Qt::NoModifier, true));
  EXPECT_EQ(held.starts, 0);
  EXPECT_TRUE(key(QEvent::KeyPress, Qt::ControlModifier));
  EXPECT_EQ(held.starts, 1);
}

TEST_F(RefreshButtonTest, APanelAboveThePageLeavesTheKeyToOthers) {
  stack.showDialog(nullptr, {});
  EXPECT_FALSE(key(QEvent::KeyPress));
  EXPECT_EQ(held.starts, 0);
  button.setSheetId(stack.top());
  EXPECT_TRUE(key(QEvent::KeyPress)) << "a button in the panel on top still takes it";
}

TEST_F(RefreshButtonTest, TheScreensBusyFlagShowsTheHourglassAndBlocksTaps) {
  button.setScreenBusy(true);
  EXPECT_TRUE(button.busyLook());
  button.run();
  EXPECT_EQ(held.starts, 0);
  button.setScreenBusy(false);
  button.run();
  EXPECT_EQ(held.starts, 1);
}

TEST_F(RefreshButtonTest, AFailedRefreshClearsTheBusyState) {
  button.run();
  held.done({false, QStringLiteral("Error")});
  EXPECT_FALSE(button.running());
}

TEST(PullGesture, OnlyAPullPastTheTriggerStartsOneRefreshAtATime) {
  PullGesture gesture;
  HeldRefresh held;
  gesture.start = held.start();
  gesture.setDistance(PullGesture::trigger - 1);
  EXPECT_LT(gesture.progress(), 1);
  EXPECT_FALSE(gesture.release());
  gesture.setDistance(PullGesture::trigger + 30);
  EXPECT_DOUBLE_EQ(gesture.progress(), 1);
  EXPECT_TRUE(gesture.release());
  EXPECT_TRUE(gesture.refreshing());
  EXPECT_FALSE(gesture.release());
  EXPECT_EQ(held.starts, 1);
  held.done({true, {}});
  EXPECT_FALSE(gesture.refreshing());
}

}  // namespace
}  // namespace pylo
