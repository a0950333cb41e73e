#include "state/listening/streak_reminder.h"

#include "core/stores/home_settings.h"
#include "core/util/timer_source.h"
#include "domain/listening/listen_queries.h"

namespace pylo {

std::chrono::milliseconds untilReminder(const QDateTime& now, int minute) {
  const QTime at = QTime(0, 0).addSecs(qint64(minute) * 60);
  QDateTime next(now.date(), at);
  if (next < now.addSecs(60)) next = QDateTime(now.date().addDays(1), at);
  return std::chrono::milliseconds(now.msecsTo(next));
}

StreakReminder::StreakReminder(HomeSettings& settings, std::function<const ListenLogData&()> log,
                               std::function<void(int)> remind, TimerSource& timers, std::function<QDateTime()> now)
    : settings_(settings), log_(log), remind_(std::move(remind)), timers_(timers), now_(std::move(now)) {}

StreakReminder::~StreakReminder() = default;

void StreakReminder::reschedule() {
  pending_.reset();
  if (!settings_.streakReminder()) return;
  pending_ = timers_.start(untilReminder(now_(), int(settings_.streakReminderAt())), [this] { goOff(); });
}

void StreakReminder::goOff() {
  pending_.reset();
  const QDate today = now_().date();
  if (settings_.streakReminder() && log_ && remind_) {
    const ListenLogData& log = log_();
    if (!listen_queries::listenedToday(log, today)) remind_(listen_queries::currentStreak(log, today));
  }
  reschedule();
}

}  // namespace pylo
