#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/shell/shell_navigator.h"
#include "ui/shell/shell_tabs.h"

namespace pylo {
namespace {

class Navigator : public testing::Test {
 protected:
  void SetUp() override {
    stack.setTab(NavTab::home);
    stack.setNav(&nav);
  }

  QStringList screens() const {
    QStringList shown;
    for (int i = 0; i < stack.rowCount(); ++i) {
      const QModelIndex at = stack.index(i);
      shown.append(at.data(ShellNavigator::ScreenRole).toString() +
                   (at.data(ShellNavigator::LeavingRole).toBool() ? QStringLiteral("~") : QString()));
    }
    return shown;
  }
  int idAt(int row) const { return stack.index(row).data(ShellNavigator::EntryIdRole).toInt(); }

  NavController nav;
  ShellNavigator stack;
  QAbstractItemModelTester tester{&stack, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Navigator, APushedPageJoinsOnTopAndAPoppedOnePlaysItsExit) {
  nav.openAlbum(QStringLiteral("A"));
  EXPECT_EQ(screens(), (QStringList{"home", "album"}));
  EXPECT_TRUE(stack.index(1).data(ShellNavigator::AnimatedRole).toBool());
  EXPECT_EQ(stack.topIndex(), 1);
  const int album = idAt(1);
  nav.pop();
  EXPECT_EQ(screens(), (QStringList{"home", "album~"}));
  EXPECT_EQ(stack.topIndex(), 0);
  stack.released(album);
  EXPECT_EQ(screens(), (QStringList{"home"}));
}

TEST_F(Navigator, PagesThatStayAreNeverRebuilt) {
  nav.openAlbum(QStringLiteral("A"));
  QSignalSpy removed(&stack, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&stack, &QAbstractItemModel::rowsInserted);
  QObject* home = stack.index(0).data(ShellNavigator::EntryRole).value<QObject*>();
  nav.openArtist(QStringLiteral("B"));
  nav.chooseTab(NavTab::library);
  nav.chooseTab(NavTab::home);
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(removed.count(), 0);
  EXPECT_EQ(stack.index(0).data(ShellNavigator::EntryRole).value<QObject*>(), home);
}

TEST_F(Navigator, WithoutAnimationPagesComeAndGoAtOnce) {
  stack.setAnimate(false);
  nav.openAlbum(QStringLiteral("A"));
  nav.openArtist(QStringLiteral("B"));
  EXPECT_FALSE(stack.index(2).data(ShellNavigator::AnimatedRole).toBool());
  nav.popToRoot();
  EXPECT_EQ(screens(), (QStringList{"home"}));
}

TEST_F(Navigator, FollowsOnlyItsOwnTab) {
  ShellNavigator library;
  library.setNav(&nav);
  library.setTab(NavTab::library);
  EXPECT_EQ(library.rowCount(), 0) << "no stack before the first visit";
  EXPECT_EQ(library.topIndex(), -1);
  nav.chooseTab(NavTab::library);
  nav.openAlbum(QStringLiteral("A"));
  EXPECT_EQ(library.rowCount(), 2);
  EXPECT_EQ(screens(), (QStringList{"home"}));
}

TEST_F(Navigator, AQueuePageThatLeavesAnEmptyQueueTakesThePlayerWithIt) {
  for (const bool queued : {false, true}) {
    nav.openNow();
    nav.openQueue();
    stack.setQueueHasEntries(queued);
    const int queue = idAt(stack.topIndex());
    stack.removedByGesture(queue);
    EXPECT_EQ(nav.screen(), queued ? AppScreen::now : AppScreen::home);
    nav.popToRoot();
  }
}

TEST_F(Navigator, AReleasedQueueWithAnEmptyQueueClosesThePlayerBeneath) {
  nav.openNow();
  nav.openQueue();
  const int queue = idAt(2);
  nav.pop();
  stack.released(queue);
  EXPECT_EQ(nav.screen(), AppScreen::home);
  EXPECT_EQ(screens(), (QStringList{"home", "now~"}));
}

TEST_F(Navigator, AGestureOnARootOrAGonePageChangesNothing) {
  QSignalSpy changed(&nav, &NavController::changed);
  stack.removedByGesture(idAt(0));
  stack.removedByGesture(-1);
  stack.released(idAt(0));
  EXPECT_EQ(changed.count(), 0);
}

TEST(ShellTabs, SwitchingFadesTheOldTabOutBeforeTheNewOneComesIn) {
  NavController nav;
  ShellTabs tabs;
  QAbstractItemModelTester tester(&tabs, QAbstractItemModelTester::FailureReportingMode::Fatal);
  tabs.setNav(&nav);
  EXPECT_TRUE(tabs.visited(QStringLiteral("home")));
  EXPECT_FALSE(tabs.visited(QStringLiteral("library")));
  QSignalSpy started(&tabs, &ShellTabs::fadeStarted);
  nav.chooseTab(NavTab::library);
  EXPECT_EQ(started.count(), 1);
  EXPECT_TRUE(tabs.visited(QStringLiteral("library")));
  EXPECT_EQ(tabs.leaving(), QStringLiteral("home"));
  EXPECT_TRUE(tabs.shown(QStringLiteral("home")));
  EXPECT_FALSE(tabs.active(QStringLiteral("home")));
  EXPECT_FALSE(tabs.animates(QStringLiteral("library"))) << "a page pushed during the fade shows at once";
  EXPECT_TRUE(tabs.animates(QStringLiteral("home")));
  tabs.setFade(0.42);
  EXPECT_EQ(tabs.opacityOf(QStringLiteral("home")), 0);
  EXPECT_EQ(tabs.opacityOf(QStringLiteral("library")), 0) << "between 40 % and 45 % neither shows";
  tabs.setFade(0.2);
  EXPECT_GT(tabs.opacityOf(QStringLiteral("home")), 0);
  tabs.setFade(1);
  EXPECT_EQ(tabs.opacityOf(QStringLiteral("library")), 1);
  tabs.fadeDone();
  EXPECT_FALSE(tabs.shown(QStringLiteral("home")));
  EXPECT_TRUE(tabs.animates(QStringLiteral("library")));
}

TEST(ShellTabs, TheCurvesMeetTheirEnds) {
  EXPECT_EQ(ShellTabs::outOpacity(0), 1);
  EXPECT_EQ(ShellTabs::outOpacity(0.4), 0);
  EXPECT_EQ(ShellTabs::inOpacity(0.45), 0);
  EXPECT_DOUBLE_EQ(ShellTabs::inOpacity(1), 1);
  EXPECT_GT(ShellTabs::inOpacity(0.7), 0);
}

}  // namespace
}  // namespace pylo
