#include "data/notifications/notifications_service.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include "l10n/lookup.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "support/fake_notification_server.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeNotificationServer;

// Runs against a fake server on a private bus (the test runs under dbus-run-session).
class NotificationsOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    ASSERT_TRUE(fake.publish());
    notices.openStats = [this] { opened << u"stats"_s; };
    notices.showWindow = [this] { opened << u"window"_s; };
  }
  // Lets the signal cross the bus and reach the service.
  void tap(uint id, const QString& action) {
    emit fake.ActionInvoked(id, action);
    test::spinUntil([this] { return !opened.isEmpty(); });
  }

  FakeNotificationServer fake;
  NotificationsService notices{QDBusConnection::sessionBus()};
  QStringList opened;
};

TEST_F(NotificationsOnBus, MilestoneShowsWithTheOpenActionAndTheDesktopEntry) {
  test::await(notices.start());
  EXPECT_TRUE(notices.actionsOffered());
  ASSERT_TRUE(test::await(notices.showMilestone(u"First hundred plays"_s)));
  ASSERT_EQ(fake.shown.size(), 1u);
  const auto& shown = fake.shown.front();
  EXPECT_EQ(shown.app, u"Pylo"_s);
  EXPECT_EQ(shown.summary, u"Milestone unlocked"_s);
  EXPECT_EQ(shown.body, u"First hundred plays"_s);
  EXPECT_EQ(shown.actions, (QStringList{u"default"_s, u"Open Pylo"_s}));
  EXPECT_EQ(shown.hints.value(u"desktop-entry"_s).toString(), u"org.pylo.Pylo"_s);
}

TEST_F(NotificationsOnBus, TappingARecapBringsTheWindowAndOpensTheStatistics) {
  test::await(notices.start());
  ASSERT_TRUE(test::await(notices.showRecap(QDate(2026, 2, 1))));
  EXPECT_EQ(fake.shown.front().summary, u"Your February recap is ready"_s);
  EXPECT_EQ(fake.shown.front().body, u"Look back at the month in Listening stats."_s);
  tap(7, u"default"_s);
  EXPECT_EQ(opened, (QStringList{u"window"_s, u"stats"_s}));
}

TEST_F(NotificationsOnBus, TapsOfOtherNoticesOrOtherActionsAreNotOurs) {
  test::await(notices.start());
  ASSERT_TRUE(test::await(notices.showMilestone(u"x"_s)));
  emit fake.ActionInvoked(99, u"default"_s);
  emit fake.ActionInvoked(7, u"other"_s);
  emit fake.NotificationClosed(7, 2);
  emit fake.ActionInvoked(7, u"default"_s);
  // The server's signals go out before its answer to a later call.
  ASSERT_TRUE(test::await(notices.showMilestone(u"y"_s)));
  test::settle();
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NotificationsOnBus, ServerWithoutActionsGetsNone) {
  fake.capabilities = {u"body"_s};
  test::await(notices.start());
  EXPECT_FALSE(notices.actionsOffered());
  ASSERT_TRUE(test::await(notices.showNewEpisodes(u"3 new episodes"_s)));
  EXPECT_TRUE(fake.shown.front().actions.isEmpty());
}

TEST_F(NotificationsOnBus, MarkupIsEscapedOnlyForServersThatReadIt) {
  test::await(notices.start());
  ASSERT_TRUE(test::await(notices.showMilestone(u"<b>Rock & Roll</b>"_s)));
  EXPECT_EQ(fake.shown.back().body, u"<b>Rock & Roll</b>"_s);
  fake.capabilities << u"body-markup"_s;
  NotificationsService marked{QDBusConnection::sessionBus()};
  test::await(marked.start());
  ASSERT_TRUE(test::await(marked.showMilestone(u"<b>Rock & Roll</b>"_s)));
  EXPECT_EQ(fake.shown.back().body, u"&lt;b&gt;Rock &amp; Roll&lt;/b&gt;"_s);
}

TEST_F(NotificationsOnBus, RefusedNoticeIsReportedNotThrown) {
  fake.refuse = true;
  test::await(notices.start());
  EXPECT_FALSE(test::await(notices.showMilestone(u"x"_s)));
}

TEST_F(NotificationsOnBus, WordsOfAnotherLanguage) {
  notices.setWords(NotificationWords::of(lookupL(LocaleTag::parse(u"de")), u"de"_s));
  test::await(notices.start());
  ASSERT_TRUE(test::await(notices.showRecap(QDate(2026, 3, 1))));
  EXPECT_TRUE(fake.shown.front().summary.contains(u"März"_s)) << fake.shown.front().summary.toStdString();
}

TEST(NotificationsService, WithoutABusNothingIsShownAndNothingFails) {
  NotificationsService notices;
  test::await(notices.start());
  EXPECT_FALSE(test::await(notices.showMilestone(u"x"_s)));
  EXPECT_FALSE(test::await(notices.showRecap(QDate(2026, 1, 1))));
}

TEST_F(NotificationsOnBus, TheStreakReminderIsWordedByTheRunItWouldKeep) {
  test::await(notices.start());
  for (int streak : {0, 1, 5}) ASSERT_TRUE(test::await(notices.showStreakReminder(streak)));
  ASSERT_EQ(fake.shown.size(), 3u);
  EXPECT_EQ(fake.shown[0].summary, u"Start a streak"_s);
  EXPECT_EQ(fake.shown[1].summary, u"One day in"_s);
  EXPECT_EQ(fake.shown[1].body, u"Listen today and it becomes a run."_s);
  EXPECT_EQ(fake.shown[2].summary, u"Keep the run going"_s);
}

}  // namespace
}  // namespace pylo
