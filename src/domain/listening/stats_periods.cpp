#include <algorithm>

#include <QDateTime>

#include "core/text/dates.h"
#include "domain/listening/listening_stats.h"

namespace pylo {

namespace {

// The day of `day` in the month `months` away, cut to that month's last day.
QDate sameDayMonthsAway(const QDate& day, int months) {
  const QDate first = QDate(day.year(), day.month(), 1).addMonths(months);
  return QDate(first.year(), first.month(), std::min(day.day(), first.daysInMonth()));
}

}  // namespace

PeriodRange periodRange(StatsPeriod period, const QDate& today, int firstWeekday) {
  switch (period) {
    case StatsPeriod::today:
    case StatsPeriod::custom:
      return {today, today};
    case StatsPeriod::week:
      return {weekStartFrom(today.startOfDay(), firstWeekday).date(), today};
    case StatsPeriod::month:
      return {QDate(today.year(), today.month(), 1), today};
    case StatsPeriod::year:
      return {QDate(today.year(), 1, 1), today};
    case StatsPeriod::all:
      break;
  }
  return {std::nullopt, today};
}

std::optional<DayRange> previousRange(StatsPeriod period, const std::optional<QDate>& start, const QDate& end) {
  if (!start || period == StatsPeriod::all) return std::nullopt;
  switch (period) {
    case StatsPeriod::week:
      return DayRange{start->addDays(-7), end.addDays(-7)};
    case StatsPeriod::month:
      return DayRange{QDate(start->year(), start->month(), 1).addMonths(-1), sameDayMonthsAway(end, -1)};
    case StatsPeriod::year:
      return DayRange{QDate(start->year() - 1, 1, 1), sameDayMonthsAway(end, -12)};
    case StatsPeriod::today:
    case StatsPeriod::custom:
    case StatsPeriod::all:
      break;
  }
  const qint64 days = start->daysTo(end);
  return DayRange{start->addDays(-(days + 1)), start->addDays(-1)};
}

}  // namespace pylo
