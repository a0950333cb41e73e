#include "ui/kit/toast_queue.h"

#include <gtest/gtest.h>

#include "support/manual_timers.h"

namespace pylo {
namespace {

using std::chrono::milliseconds;

struct TimingCase {
  int length;
  bool withAction;
  int expected;
};

class ToastTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ToastTiming, GrowsWithTheMessage) {
  const TimingCase c = GetParam();
  test::ManualTimers timers;
  ToastQueue queue(timers);
  queue.show(QString(c.length, u'x'), c.withAction ? ToastQueue::Action([] {}) : ToastQueue::Action());
  ASSERT_EQ(timers.started().size(), 1u);
  EXPECT_EQ(timers.started().front(), milliseconds(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ToastTiming,
                         ::testing::Values(TimingCase{10, false, 2500}, TimingCase{60, false, 3900},
                                           TimingCase{92, false, 5000}, TimingCase{200, false, 5000},
                                           TimingCase{10, true, 5500}, TimingCase{40, true, 5700},
                                           TimingCase{110, true, 8500}, TimingCase{300, true, 8500}));

TEST(ToastQueue, TheTimerDismissesTheToast) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  queue.show(QStringLiteral("Copied"));
  EXPECT_TRUE(queue.shown());
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(queue.shown());
}

TEST(ToastQueue, ANewerToastReplacesTheOldOneAndItsTimer) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  const int first = queue.show(QStringLiteral("First"));
  const int second = queue.show(QStringLiteral("Second"));
  EXPECT_NE(first, second);
  EXPECT_EQ(queue.message(), QStringLiteral("Second"));
  EXPECT_EQ(timers.pending(), 1);
  queue.dismiss(first);
  EXPECT_TRUE(queue.shown());
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(queue.shown());
  EXPECT_FALSE(timers.fireNext());
}

TEST(ToastQueue, TheActionDismissesThenRuns) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  bool shownWhenRun = true;
  int runs = 0;
  const int serial = queue.show(QStringLiteral("Removed"), [&] {
    shownWhenRun = queue.shown();
    ++runs;
  }, QStringLiteral("Undo"));
  EXPECT_EQ(queue.actionLabel(), QStringLiteral("Undo"));
  queue.runAction(serial);
  queue.runAction(serial);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(shownWhenRun);
}

TEST(ToastQueue, AnActionWithoutLabelReadsViewAndALabelWithoutActionShowsNone) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  queue.show(QStringLiteral("Saved"), [] {});
  EXPECT_EQ(queue.actionLabel(), QStringLiteral("View"));
  queue.show(QStringLiteral("Saved"), {}, QStringLiteral("Undo"));
  EXPECT_FALSE(queue.hasAction());
  EXPECT_TRUE(queue.actionLabel().isEmpty());
  EXPECT_EQ(timers.started().back(), milliseconds(2500));
}

TEST(ToastQueue, APlainToastGoesOnNavigationAndOneWithAnActionStays) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  QString place = QStringLiteral("home/0");
  queue.navigationPlace = [&] { return place; };

  queue.show(QStringLiteral("Plain"));
  queue.navigationChanged();
  EXPECT_TRUE(queue.shown()) << "a change that keeps the page keeps the toast";
  place = QStringLiteral("library/0");
  queue.navigationChanged();
  EXPECT_FALSE(queue.shown());

  queue.show(QStringLiteral("With action"), [] {});
  place = QStringLiteral("search/1");
  queue.navigationChanged();
  EXPECT_TRUE(queue.shown());
}

TEST(ToastQueue, AccessibleNavigationShowsCloseAndNeverTimesOut) {
  test::ManualTimers timers;
  ToastQueue queue(timers);
  QString place = QStringLiteral("home/0");
  queue.navigationPlace = [&] { return place; };
  queue.setAccessibleNavigation(true);
  const int serial = queue.show(QStringLiteral("Copied"), [] {});
  EXPECT_TRUE(queue.showClose());
  EXPECT_EQ(timers.pending(), 0);
  queue.dismiss(serial);
  EXPECT_FALSE(queue.shown());

  queue.show(QStringLiteral("Plain"));
  place = QStringLiteral("home/1");
  queue.navigationChanged();
  EXPECT_FALSE(queue.shown()) << "a plain toast still goes on navigation";
}

TEST(ToastPlacement, DesktopInsetClearsTheRail) {
  ToastSurroundings around;
  around.desktop = true;
  around.expanded = true;
  EXPECT_EQ(toastLeftInset(around), 236);
  around.nowPlaying = true;
  EXPECT_EQ(toastLeftInset(around), 88);
  around.desktop = false;
  EXPECT_EQ(toastLeftInset(around), std::nullopt);
}

TEST(ToastPlacement, DesktopStandsAboveTheNowPlayingBar) {
  ToastSurroundings around;
  around.nowPlayingBar = 80;
  const ToastPlacement placed = placeToast(around, 88);
  EXPECT_EQ(placed.left, 88);
  EXPECT_EQ(placed.right, 16);
  EXPECT_EQ(placed.bottom, 96);
  EXPECT_EQ(placed.maxWidth, 420);
}

TEST(ToastPlacement, CompactStandsAboveTheBottomChrome) {
  ToastSurroundings around;
  around.desktop = false;
  around.safeBottom = 10;
  EXPECT_EQ(placeToast(around, std::nullopt).bottom, 34);
  around.chromeOnBarScreen = true;
  around.navGrowth = 2;
  EXPECT_EQ(placeToast(around, std::nullopt).bottom, 90);
  around.miniVisible = true;
  around.playerGrowth = 3;
  around.navVisible = true;
  around.transferStrip = 40;
  const ToastPlacement placed = placeToast(around, std::nullopt);
  EXPECT_EQ(placed.bottom, 2 + 152 + 3 + 40 + 10);
  EXPECT_EQ(placed.left, 16);
  EXPECT_LT(placed.maxWidth, 0);
}

}  // namespace
}  // namespace pylo
