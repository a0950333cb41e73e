#include "ui/kit/toast_chrome.h"

#include <QAccessible>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/manual_timers.h"

namespace pylo {
namespace {

class ToastChromeTest : public testing::Test {
 protected:
  test::ManualTimers timers;
  ToastQueue toasts{timers};
  ToastChrome chrome{toasts};
};

TEST_F(ToastChromeTest, TheDesktopToastStandsClearOfTheRailAndTheNowPlayingBar) {
  chrome.setDesktop(true);
  chrome.setExpanded(true);
  toasts.show(QStringLiteral("Copied"));
  EXPECT_EQ(toasts.placement().left, 236);
  EXPECT_EQ(toasts.placement().bottom, 16);
  QSignalSpy moved(&toasts, &ToastQueue::placementChanged);
  chrome.setNowPlayingBar(88);
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(toasts.placement().bottom, 104);
  chrome.setNowPlayingBar(0);
  EXPECT_EQ(toasts.placement().bottom, 16);
}

TEST_F(ToastChromeTest, OnTheNowPlayingPageTheToastStartsBesideTheNarrowRail) {
  chrome.setExpanded(true);
  chrome.setNowPlaying(true);
  toasts.show(QStringLiteral("Copied"));
  EXPECT_EQ(toasts.placement().left, 88);
}

struct CompactCase {
  bool mini;
  bool nav;
  QString under;
  qreal expected;
};

class CompactToast : public ToastChromeTest, public testing::WithParamInterface<CompactCase> {};

// Growths 6 and 4, a 30 px transfer strip and a 10 px safe area.
TEST_P(CompactToast, FloatsAboveTheBottomChrome) {
  const CompactCase c = GetParam();
  chrome.setDesktop(false);
  chrome.setNavGrowth(6);
  chrome.setPlayerGrowth(4);
  chrome.setTransferStrip(30);
  chrome.setSafeBottom(10);
  chrome.setMiniVisible(c.mini);
  chrome.setNavVisible(c.nav);
  chrome.setChromeScreen(c.under);
  toasts.show(QStringLiteral("Removed"));
  EXPECT_EQ(toasts.placement().left, 16);
  EXPECT_EQ(toasts.placement().bottom, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Chrome, CompactToast,
                         testing::Values(CompactCase{true, true, QStringLiteral("home"), 6 + 152 + 4 + 30 + 10},
                                         CompactCase{false, false, QStringLiteral("album"), 6 + 78 + 10},
                                         CompactCase{false, false, QStringLiteral("queue"), 24 + 10},
                                         CompactCase{false, true, QStringLiteral("sleep"), 24 + 30 + 10}));

TEST(ToastChrome, TheTwentyScreensOfTheBottomBar) {
  for (const char* screen : {"home", "library", "search", "album", "artist", "playlist", "smartPlaylist", "homeList",
                             "social", "profile", "settings", "podcasts", "podcastShow", "radio", "stats", "history",
                             "inbox", "spotify", "about", "more"})
    EXPECT_TRUE(screenHasBottomBar(QString::fromLatin1(screen))) << screen;
  for (const char* screen : {"queue", "sleep", "nowPlaying", ""})
    EXPECT_FALSE(screenHasBottomBar(QString::fromLatin1(screen))) << screen;
}

TEST_F(ToastChromeTest, APlainToastGoesWhenThePlaceMovesAndOneWithAnActionStays) {
  chrome.setPlace(QStringLiteral("home/home"));
  toasts.show(QStringLiteral("Copied"));
  chrome.setPlace(QStringLiteral("home/home"));
  EXPECT_TRUE(toasts.shown());
  chrome.setPlace(QStringLiteral("home/album"));
  EXPECT_FALSE(toasts.shown());
  toasts.show(QStringLiteral("Removed"), [] {});
  chrome.setPlace(QStringLiteral("library/library"));
  EXPECT_TRUE(toasts.shown());
}

TEST_F(ToastChromeTest, UnchangedValuesTellNothing) {
  QSignalSpy changed(&chrome, &ToastChrome::changed);
  chrome.setDesktop(true);
  chrome.setNowPlayingBar(0);
  chrome.setChromeScreen(QString());
  EXPECT_EQ(changed.count(), 0);
  chrome.setMiniVisible(true);
  EXPECT_EQ(changed.count(), 1);
}

TEST(ToastChrome, GoneChromeLeavesTheQueueWithoutHooks) {
  test::ManualTimers timers;
  ToastQueue toasts(timers);
  { ToastChrome chrome(toasts); }
  EXPECT_FALSE(toasts.surroundings);
  EXPECT_FALSE(toasts.navigationPlace);
  toasts.show(QStringLiteral("Still shows"));
  EXPECT_TRUE(toasts.shown());
}

TEST_F(ToastChromeTest, ThePlatformsAssistiveTechnologyDecidesAccessibleNavigation) {
  chrome.followPlatformAccessibility();
  EXPECT_EQ(toasts.accessibleNavigation(), QAccessible::isActive());
}

}  // namespace
}  // namespace pylo
