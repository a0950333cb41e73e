#include "ui/sheets/streak_reminder_state.h"

#include <algorithm>

#include "l10n/messages.h"

namespace pylo {

namespace {

int minuteOfDay(int minutes) { return std::clamp(minutes, 0, 1439); }

}  // namespace

StreakReminderState::StreakReminderState(StreakReminderInputs inputs, QObject* parent)
    : QObject(parent),
      inputs_(std::move(inputs)),
      hour_(minuteOfDay(inputs_.storedMinutes) / 60),
      minute_(minuteOfDay(inputs_.storedMinutes) % 60) {}

UiLocale StreakReminderState::locale() const {
  return inputs_.locale ? inputs_.locale() : UiLocale{QStringLiteral("en"), {}, {}};
}

QString StreakReminderState::buttonLabel() const {
  return L::of().icuRemindMeAt(clockLabel(locale(), hour_ * 60 + minute_));
}

QStringList StreakReminderState::hourLabels() const {
  const UiLocale shown = locale();
  QStringList labels;
  for (int hour = 0; hour < 24; ++hour) labels.append(pickerHourLabel(shown, hour));
  return labels;
}

QStringList StreakReminderState::minuteLabels() const {
  QStringList labels;
  for (int minute = 0; minute < 60; minute += kMinuteStep)
    labels.append(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
  return labels;
}

void StreakReminderState::chooseHour(int index) {
  const int hour = std::clamp(index, 0, 23);
  if (hour == hour_) return;
  hour_ = hour;
  emit chosenChanged();
}

void StreakReminderState::chooseMinuteIndex(int index) {
  // The wheel coming to rest where it opened keeps a stored minute between steps.
  if (index == minuteIndex()) return;
  const int minute = std::clamp(index, 0, 60 / kMinuteStep - 1) * kMinuteStep;
  if (minute == minute_) return;
  minute_ = minute;
  emit chosenChanged();
}

void StreakReminderState::confirm() {
  if (inputs_.store) inputs_.store(hour_ * 60 + minute_);
  if (inputs_.reschedule) inputs_.reschedule();
}

qreal StreakReminderState::wheelAreaHeight(qreal textScale) { return std::max(3 * wheelExtent(textScale), 190.0); }

}  // namespace pylo
