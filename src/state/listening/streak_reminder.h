#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace pylo {

class HomeSettings;
struct ListenLogData;
class PendingTimer;
class TimerSource;

// How long from `now` until the next local time of day `minute` (minutes after midnight):
// later today, else tomorrow; at least one minute ahead, so a reminder that just went off does
// not go off again.
std::chrono::milliseconds untilReminder(const QDateTime& now, int minute);

// The daily listening-streak reminder: while "streakReminder" is on it goes off at
// "streakReminderAt" each day, and only on a day without listening yet; it is told the run of
// days up to yesterday that listening today would keep.
class StreakReminder : public QObject {
  Q_OBJECT
 public:
  // `log` gives the listening log as it is when the reminder goes off.
  StreakReminder(HomeSettings& settings, std::function<const ListenLogData&()> log, std::function<void(int streak)> remind,
                 TimerSource& timers, std::function<QDateTime()> now);
  ~StreakReminder() override;

  // Sets the next reminder from the settings as they are now; none while it is off.
  void reschedule();
  bool scheduled() const { return pending_ != nullptr; }

 private:
  void goOff();

  HomeSettings& settings_;
  std::function<const ListenLogData&()> log_;
  std::function<void(int)> remind_;
  TimerSource& timers_;
  std::function<QDateTime()> now_;
  std::unique_ptr<PendingTimer> pending_;
};

}  // namespace pylo
