#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/listening/listen_records.h"
#include "state/listening/streak_reminder.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

TEST(UntilReminder, IsLaterTodayElseTomorrow) {
  const QDateTime morning(QDate(2026, 3, 2), QTime(9, 0));
  EXPECT_EQ(untilReminder(morning, 20 * 60), 11h);
  EXPECT_EQ(untilReminder(QDateTime(QDate(2026, 3, 2), QTime(21, 30)), 20 * 60), 22h + 30min);
  EXPECT_EQ(untilReminder(QDateTime(QDate(2026, 3, 2), QTime(20, 0)), 20 * 60), 24h) << "one that just went off";
  EXPECT_EQ(untilReminder(morning, 0), 15h);
}

class StreakReminderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setStreakReminder(true));
  }
  std::unique_ptr<StreakReminder> make() {
    return std::make_unique<StreakReminder>(
        settings, [this]() -> const ListenLogData& { return log; }, [this](int streak) { reminded.push_back(streak); },
        timers, [this] { return now; });
  }
  void listenOn(const QDate& day) {
    DayListening bucket;
    bucket.partMs[3] = 60'000;
    log.days.set(listen_days::dayKey(day), bucket);
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  ListenLogData log;
  test::ManualTimers timers;
  QDateTime now{QDate(2026, 3, 4), QTime(9, 0)};
  std::vector<int> reminded;
};

TEST_F(StreakReminderTest, GoesOffOnADayWithoutListeningWithTheRunItWouldKeep) {
  listenOn(QDate(2026, 3, 2));
  listenOn(QDate(2026, 3, 3));
  auto reminder = make();
  reminder->reschedule();
  ASSERT_EQ(timers.started().back(), 11h);
  now = QDateTime(QDate(2026, 3, 4), QTime(20, 0));
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(reminded, std::vector<int>{2});
  EXPECT_EQ(timers.started().back(), 24h) << "and again the next day";
}

TEST_F(StreakReminderTest, StaysQuietOnceTodayHasListeningOrWhileSwitchedOff) {
  listenOn(QDate(2026, 3, 4));
  auto reminder = make();
  reminder->reschedule();
  now = QDateTime(QDate(2026, 3, 4), QTime(20, 0));
  ASSERT_TRUE(timers.fireNext());
  EXPECT_TRUE(reminded.empty());
  test::await(settings.setStreakReminder(false));
  reminder->reschedule();
  EXPECT_FALSE(reminder->scheduled());
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(StreakReminderTest, ANewTimeTakesThePlaceOfTheOldOne) {
  auto reminder = make();
  reminder->reschedule();
  test::await(settings.setStreakReminderAt(10 * 60));
  reminder->reschedule();
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), 1h);
  now = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(reminded, std::vector<int>{0}) << "no run yet";
}

}  // namespace
}  // namespace pylo
