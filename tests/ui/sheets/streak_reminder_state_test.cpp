#include "ui/sheets/streak_reminder_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The sheet over a stored time, recording what it stores and how often it reschedules.
struct Sheet {
  explicit Sheet(int stored, const char* language = "en") {
    StreakReminderInputs inputs;
    inputs.storedMinutes = stored;
    inputs.store = [this](int minutes) { this->stored.push_back(minutes); };
    inputs.reschedule = [this] { ++rescheduled; };
    inputs.locale = [language] { return UiLocale{QString::fromLatin1(language), {}, {}}; };
    state = std::make_unique<StreakReminderState>(std::move(inputs));
  }
  QString button() const { return state->buttonLabel().replace(u'\u202F', u' '); }

  std::vector<int> stored;
  int rescheduled = 0;
  std::unique_ptr<StreakReminderState> state;
};

TEST(StreakReminderState, TheDefaultOpensAtEightInTheEvening) {
  Sheet sheet(1200);
  EXPECT_EQ(sheet.state->hour(), 20);
  EXPECT_EQ(sheet.state->minuteIndex(), 0);
  EXPECT_EQ(sheet.state->hourLabels().at(20), u"8 PM"_s);
  EXPECT_EQ(sheet.state->minuteLabels().at(0), u"00"_s);
  EXPECT_EQ(sheet.button(), u"Reminder at 8:00 PM"_s);
}

TEST(StreakReminderState, WheelsHoldTwentyFourHoursAndTwelveMinuteSteps) {
  Sheet twelve(1200);
  const QStringList hours = twelve.state->hourLabels();
  ASSERT_EQ(hours.size(), 24);
  EXPECT_EQ(hours.at(0), u"12 AM"_s);
  EXPECT_EQ(hours.at(12), u"12 PM"_s);
  EXPECT_EQ(twelve.state->minuteLabels(),
            QStringList({u"00"_s, u"05"_s, u"10"_s, u"15"_s, u"20"_s, u"25"_s, u"30"_s, u"35"_s, u"40"_s, u"45"_s,
                         u"50"_s, u"55"_s}));
  Sheet twentyFour(1200, "de");
  EXPECT_EQ(twentyFour.state->hourLabels().at(0), u"00"_s);
  EXPECT_EQ(twentyFour.state->hourLabels().at(12), u"12"_s);
  EXPECT_EQ(twentyFour.button(), u"Reminder at 20:00"_s);
}

TEST(StreakReminderState, AMinuteBetweenStepsStaysUntilTheMinuteWheelTurns) {
  Sheet sheet(1203);
  EXPECT_EQ(sheet.state->minuteIndex(), 0) << "the wheel opens on the step at or below";
  EXPECT_EQ(sheet.button(), u"Reminder at 8:03 PM"_s);
  sheet.state->chooseMinuteIndex(0);
  sheet.state->confirm();
  EXPECT_EQ(sheet.stored, std::vector<int>{1203}) << "the wheel resting where it opened turns nothing";

  sheet.state->chooseMinuteIndex(1);
  sheet.state->chooseMinuteIndex(0);
  sheet.state->confirm();
  EXPECT_EQ(sheet.stored.back(), 1200);
}

TEST(StreakReminderState, TurningTheWheelsMovesTheButtonAndConfirmStoresThenReschedules) {
  Sheet sheet(1200);
  QSignalSpy moved(sheet.state.get(), &StreakReminderState::chosenChanged);
  sheet.state->chooseHour(7);
  sheet.state->chooseMinuteIndex(6);
  EXPECT_EQ(moved.count(), 2);
  sheet.state->chooseHour(7);
  EXPECT_EQ(moved.count(), 2) << "the same hour is no change";
  EXPECT_EQ(sheet.button(), u"Reminder at 7:30 AM"_s);
  EXPECT_TRUE(sheet.stored.empty());
  EXPECT_EQ(sheet.rescheduled, 0);
  sheet.state->confirm();
  EXPECT_EQ(sheet.stored, std::vector<int>{7 * 60 + 30});
  EXPECT_EQ(sheet.rescheduled, 1);
}

TEST(StreakReminderState, WheelIndexesOutsideTheirRangeAreHeldAtTheEnds) {
  Sheet sheet(1200);
  sheet.state->chooseHour(30);
  sheet.state->chooseMinuteIndex(-3);
  sheet.state->confirm();
  EXPECT_EQ(sheet.stored, std::vector<int>{23 * 60});
}

TEST(StreakReminderState, TheWheelsGrowWithTheTextScale) {
  EXPECT_DOUBLE_EQ(StreakReminderState::wheelExtent(1.0), 42);
  EXPECT_DOUBLE_EQ(StreakReminderState::wheelAreaHeight(1.0), 190) << "3 x 42 is below 190";
  EXPECT_DOUBLE_EQ(StreakReminderState::wheelAreaHeight(2.0), 252);
}

}  // namespace
}  // namespace pylo
