#include "ui/stats/heat_maps.h"

#include <algorithm>
#include <QLocale>
#include <chrono>

#include "core/text/formatting.h"
#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "ui/stats/heat_scale.h"

namespace pylo {
namespace {

constexpr double kYearColumn = 15;
constexpr double kYearSquare = 12;
constexpr double kYearLabelOverflow = 64;
constexpr double kHeadGap = 6;
constexpr double kRowGap = 4;
constexpr double kCellPad = 2;
constexpr double kWeekLabelWidth = 22;

qint64 totalOn(const DayTotals& days, const QDate& day) { return days.value(listen_days::dayKey(day), 0); }

qint64 largest(const DayTotals& days) {
  qint64 max = 0;
  for (const qint64 ms : days) max = std::max(max, ms);
  return max;
}

// A cell of `slot` width padded by 2 on each side, at the aspect ratio given.
QRectF paddedCell(double x, double y, double slot, double aspect) {
  const double w = std::max(0.0, slot - 2 * kCellPad);
  return {x + kCellPad, y + kCellPad, w, w / aspect};
}

// A date cell of the month view and the year grid: outlined after today, else filled.
HeatCell dateCell(const HeatWords& words, const QRectF& box, double radius, const QDate& day, qint64 ms, qint64 max,
                  const QDate& today) {
  HeatCell cell;
  cell.box = box;
  cell.radius = radius;
  if (day > today) {
    cell.look = HeatCell::Look::outline;
    return cell;
  }
  cell.level = heat::levelOf(ms, max);
  cell.ringed = day == today;
  cell.textOnAccent = heat::inkOnAccent(ms, max);
  cell.words = heat::dayWords(words, day, ms);
  return cell;
}

}  // namespace

QString HeatWords::hour(int hour) const { return hourOfDay(locale, hour); }
QString HeatWords::narrowWeekday(int weekday) const {
  return QLocale(localeTag(locale)).standaloneDayName(weekday, QLocale::NarrowFormat);
}
QString HeatWords::shortWeekday(int weekday) const {
  return QLocale(localeTag(locale)).dayName(weekday, QLocale::ShortFormat);
}
QString HeatWords::shortMonth(int month) const { return pylo::shortMonth(locale, month); }
QString HeatWords::weekdayDate(const QDate& day) const { return weekdayAndDate(locale, day.startOfDay()); }
QString HeatWords::dayMonth(const QDate& day) const { return dayAndMonth(locale, day.startOfDay()); }
QString HeatWords::timeOrNothing(qint64 ms) const {
  if (ms < 1) return texts->a11yNoListening();
  return fmtTotalTime(std::chrono::milliseconds(ms));
}

namespace heat {

int daysFrom(const QDate& a, const QDate& b) { return int(a.daysTo(b)); }

QDate weekStartOf(const QDate& day, int firstWeekday) {
  return day.addDays(-((day.dayOfWeek() + 7 - firstWeekday) % 7));
}

QString dayWords(const HeatWords& words, const QDate& day, qint64 ms) {
  return words.weekdayDate(day) + QStringLiteral(" \u00B7 ") + words.timeOrNothing(ms);
}

std::optional<int> busiestHour(const QList<qint64>& hours) {
  std::optional<int> best;
  for (int h = 0; h < std::min<int>(24, int(hours.size())); ++h)
    if (hours[h] >= 1 && (!best || hours[h] > hours[*best])) best = h;
  return best;
}

std::optional<QString> hourInsight(const HeatWords& words, const QList<qint64>& hours) {
  const std::optional<int> best = busiestHour(hours);
  if (!best) return std::nullopt;
  return words.texts->stHeatBusiestHour(words.hour(*best), fmtTotalTime(std::chrono::milliseconds(hours[*best])));
}

QString hourWords(const HeatWords& words, int hour, qint64 ms) {
  return words.hour(hour) + QStringLiteral(" \u2013 ") + words.hour((hour + 1) % 24) + QStringLiteral(" \u00B7 ") + words.timeOrNothing(ms);
}

std::array<int, 7> rowOrder(int firstWeekday) {
  const int start = std::clamp(firstWeekday, 1, 7) - 1;
  std::array<int, 7> rows{};
  for (int k = 0; k < 7; ++k) rows[std::size_t(k)] = (start + k) % 7;
  return rows;
}

std::optional<std::pair<int, int>> busiestPart(const WeekGrid& grid) {
  std::optional<std::pair<int, int>> best;
  qint64 most = 0;
  for (int row = 0; row < 7; ++row)
    for (int part = 0; part < 6; ++part)
      if (const qint64 ms = grid[std::size_t(row)][std::size_t(part)]; ms > most) {
        most = ms;
        best = {row, part};
      }
  return best;
}

QString weekSummary(const HeatWords& words, const WeekGrid& grid) {
  const std::optional<std::pair<int, int>> best = busiestPart(grid);
  if (!best) return words.texts->a11yHeatmapEmpty();
  const int start = best->second * 4;
  return words.texts->a11yHeatmapSummary(fullWeekday(words.locale, best->first + 1), words.hour(start),
                                         words.hour((start + 4) % 24));
}

std::optional<std::pair<QDate, qint64>> busiestDay(const DayTotals& days) {
  std::optional<std::pair<QString, qint64>> best;
  for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
    if (it.value() <= 0) continue;
    if (!best || it.value() > best->second || (it.value() == best->second && it.key() > best->first))
      best = {it.key(), it.value()};
  }
  if (!best) return std::nullopt;
  const std::optional<QDate> day = listen_days::parseDayKey(best->first);
  if (!day) return std::nullopt;
  return std::pair{*day, best->second};
}

std::optional<QString> monthInsight(const HeatWords& words, const DayTotals& days) {
  const auto best = busiestDay(days);
  if (!best) return std::nullopt;
  return words.texts->stHeatBusiestDay(words.weekdayDate(best->first),
                                       fmtTotalTime(std::chrono::milliseconds(best->second)));
}

QList<std::array<std::optional<QDate>, 7>> weeksOf(const QDate& first, const QDate& last, int firstWeekday) {
  const QDate start = weekStartOf(first, firstWeekday);
  const int rows = std::max(0, daysFrom(start, last)) / 7 + 1;
  QList<std::array<std::optional<QDate>, 7>> weeks;
  for (int r = 0; r < rows; ++r) {
    std::array<std::optional<QDate>, 7> week;
    for (int d = 0; d < 7; ++d) {
      const QDate day = start.addDays(r * 7 + d);
      if (day >= first && day <= last) week[std::size_t(d)] = day;
    }
    weeks.append(week);
  }
  return weeks;
}

std::pair<int, int> daysListened(const DayTotals& days, const QDate& first, const QDate& last, const QDate& today) {
  const QDate end = std::min(last, today);
  const int total = std::max(0, daysFrom(first, end) + 1);
  int listened = 0;
  for (int i = 0; i < total; ++i)
    if (totalOn(days, first.addDays(i)) > 0) ++listened;
  return {listened, total};
}

QString yearInsight(const HeatWords& words, const DayTotals& days, const QDate& first, const QDate& last,
                    const QDate& today, bool isYear) {
  const auto [listened, total] = daysListened(days, first, last, today);
  return isYear ? words.texts->stHeatDaysListenedYear(listened, total)
                : words.texts->stHeatDaysListened(listened, total);
}

int columnsFor(const QDate& first, const QDate& last, int firstWeekday) {
  return std::max(0, daysFrom(weekStartOf(first, firstWeekday), last)) / 7 + 1;
}

QMap<int, int> monthLabels(const QDate& first, const QDate& last, int firstWeekday) {
  const QDate start = weekStartOf(first, firstWeekday);
  QMap<int, int> labels;
  for (QDate month = QDate(first.year(), first.month(), 1).addMonths(1); month <= last; month = month.addMonths(1))
    labels.insert(daysFrom(start, month) / 7, month.month());
  if (labels.isEmpty() || labels.firstKey() >= 3) labels.insert(0, first.month());
  return labels;
}

double openingOffset(const QDate& first, const QDate& last, const QDate& today, int firstWeekday, double width) {
  const int columns = columnsFor(first, last, firstWeekday);
  const int c = daysFrom(weekStartOf(first, firstWeekday), std::min(today, last));
  const double extent = std::max(0.0, columns * kYearColumn - width);
  return std::clamp((columns - c / 7 - 2) * kYearColumn, 0.0, extent);
}

std::pair<QDate, QDate> stripRange(const QDate& today) {
  const QDate end = today.addDays(7 - today.dayOfWeek());
  return {end.addDays(-370), end};
}

double stripCellSize(double width) { return std::clamp((width - 106) / 53, 3.0, 12.0); }

std::optional<QDate> stripBusiest(const DayTotals& days, const QDate& today) {
  const auto [start, end] = stripRange(today);
  std::optional<QDate> best;
  qint64 most = 0;
  for (QDate day = start; day <= end; day = day.addDays(1))
    if (const qint64 ms = totalOn(days, day); ms > most) {
      most = ms;
      best = day;
    }
  return best;
}

QString stripSummary(const HeatWords& words, const DayTotals& days, const QDate& today) {
  const std::optional<QDate> best = stripBusiest(days, today);
  if (!best) return words.texts->a11yHeatmapEmpty();
  return words.texts->a11yYearSummary(words.dayMonth(*best),
                                      fmtTotalTime(std::chrono::milliseconds(totalOn(days, *best))));
}

HeatLayout hourLayout(const HeatWords& words, const HeatGeometry& geometry, const QList<qint64>& hours) {
  HeatLayout layout;
  layout.width = geometry.width;
  qint64 max = 0;
  for (const qint64 ms : hours) max = std::max(max, ms);
  const std::optional<int> busiest = busiestHour(hours);
  const double slot = geometry.width / 6;
  double y = 0;
  for (int row = 0; row < 4; ++row) {
    double rowHeight = 0;
    for (int col = 0; col < 6; ++col) {
      const int h = row * 6 + col;
      const qint64 ms = h < hours.size() ? hours[h] : 0;
      HeatCell cell;
      cell.box = paddedCell(col * slot, y, slot, 1.6);
      cell.radius = geometry.chipRadius;
      cell.level = levelOf(ms, max);
      cell.ringed = busiest == h;
      cell.text = words.hour(h);
      cell.weight = 600;
      cell.textOnAccent = inkOnAccent(ms, max);
      cell.words = hourWords(words, h, ms);
      rowHeight = cell.box.height() + 2 * kCellPad;
      layout.cells.append(cell);
    }
    y += rowHeight + (row < 3 ? kRowGap : 0);
  }
  layout.height = y;
  return layout;
}

HeatLayout weekLayout(const HeatWords& words, const HeatGeometry& geometry, const WeekGrid& grid) {
  HeatLayout layout;
  layout.width = geometry.width;
  layout.summary = weekSummary(words, grid);
  qint64 max = 0;
  for (const auto& row : grid)
    for (const qint64 ms : row) max = std::max(max, ms);
  const double slot = std::max(0.0, geometry.width - kWeekLabelWidth) / 6;
  for (int part = 0; part < 6; ++part)
    layout.labels.append({QRectF(kWeekLabelWidth + part * slot, 0, slot, geometry.lineHeight), words.hour(part * 4)});
  double y = geometry.lineHeight + kHeadGap;
  const std::array<int, 7> rows = rowOrder(geometry.firstWeekday);
  for (int k = 0; k < 7; ++k) {
    const int row = rows[std::size_t(k)];
    double rowHeight = 0;
    for (int part = 0; part < 6; ++part) {
      HeatCell cell;
      cell.box = paddedCell(kWeekLabelWidth + part * slot, y, slot, 1.6);
      cell.radius = geometry.chipRadius;
      cell.level = levelOf(grid[std::size_t(row)][std::size_t(part)], max);
      rowHeight = cell.box.height() + 2 * kCellPad;
      layout.cells.append(cell);
    }
    layout.labels.append({QRectF(0, y, kWeekLabelWidth, rowHeight), words.narrowWeekday(row + 1), 600, true,
                          Qt::AlignLeft | Qt::AlignVCenter});
    y += rowHeight + (k < 6 ? kRowGap : 0);
  }
  layout.height = y;
  return layout;
}

HeatLayout monthLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                       const QDate& first, const QDate& last, const QDate& today) {
  HeatLayout layout;
  layout.width = geometry.width;
  const qint64 max = largest(days);
  const double slot = geometry.width / 7;
  for (int k = 0; k < 7; ++k) {
    const int weekday = (geometry.firstWeekday - 1 + k) % 7 + 1;
    layout.labels.append(
        {QRectF(k * slot, 0, slot, geometry.lineHeight), words.narrowWeekday(weekday), 600, true, Qt::AlignCenter});
  }
  double y = geometry.lineHeight + kHeadGap;
  const auto weeks = weeksOf(first, last, geometry.firstWeekday);
  for (qsizetype r = 0; r < weeks.size(); ++r) {
    const QRectF probe = paddedCell(0, y, slot, 1.25);
    for (int d = 0; d < 7; ++d) {
      const std::optional<QDate>& day = weeks[r][std::size_t(d)];
      if (!day) continue;
      HeatCell cell = dateCell(words, paddedCell(d * slot, y, slot, 1.25), geometry.chipRadius, *day,
                               totalOn(days, *day), max, today);
      const bool firstOfMonth = day->day() == 1;
      cell.text = firstOfMonth ? words.shortMonth(day->month()) : QString::number(day->day());
      cell.weight = firstOfMonth ? 700 : 500;
      layout.cells.append(cell);
    }
    y += probe.height() + 2 * kCellPad + (r + 1 < weeks.size() ? kRowGap : 0);
  }
  layout.height = y;
  return layout;
}

HeatLayout yearGridLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                          const QDate& first, const QDate& last, const QDate& today) {
  HeatLayout layout;
  const QDate start = weekStartOf(first, geometry.firstWeekday);
  const int columns = columnsFor(first, last, geometry.firstWeekday);
  const qint64 max = largest(days);
  const double line = geometry.lineHeight;
  layout.width = columns * kYearColumn;
  layout.height = line + 7 * kYearColumn;
  const QMap<int, int> months = monthLabels(first, last, geometry.firstWeekday);
  for (auto it = months.constBegin(); it != months.constEnd(); ++it) {
    const bool nearEnd = it.key() >= columns - 2;
    const double x = nearEnd ? (it.key() + 1) * kYearColumn - kYearLabelOverflow : it.key() * kYearColumn;
    layout.labels.append({QRectF(x, 0, kYearLabelOverflow, line), words.shortMonth(it.value()), 500, false,
                          (nearEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter});
  }
  for (int b = 0; b < columns; ++b) {
    const QDate weekStart = start.addDays(7 * b);
    qint64 weekMs = 0;
    for (int d = 0; d < 7; ++d) {
      const QDate day = weekStart.addDays(d);
      if (day < first || day > last) continue;
      const qint64 ms = totalOn(days, day);
      weekMs += ms;
      const QRectF box(b * kYearColumn, line + d * kYearColumn, kYearSquare, kYearSquare);
      layout.cells.append(dateCell(words, box, 2.4, day, ms, max, today));
    }
    if (weekStart <= today)
      layout.columns.append({QRectF(b * kYearColumn, line, kYearColumn, 7 * kYearColumn),
                             words.texts->a11yWeekListening(words.dayMonth(weekStart), words.timeOrNothing(weekMs)),
                             std::nullopt});
  }
  return layout;
}

HeatLayout yearGridMargin(const HeatWords& words, const HeatGeometry& geometry) {
  HeatLayout layout;
  layout.width = 28;
  layout.height = geometry.lineHeight + 7 * kYearColumn;
  for (const int row : {1, 3, 5}) {
    const int weekday = (geometry.firstWeekday - 1 + row) % 7 + 1;
    layout.labels.append({QRectF(0, geometry.lineHeight + row * kYearColumn, 28, kYearColumn),
                          words.shortWeekday(weekday), 500, false, Qt::AlignLeft | Qt::AlignVCenter});
  }
  return layout;
}

HeatLayout stripLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                       const QDate& today) {
  HeatLayout layout;
  const auto [start, end] = stripRange(today);
  const double s = stripCellSize(geometry.width);
  const double pitch = s + 2;
  qint64 max = 0;
  for (QDate day = start; day <= end; day = day.addDays(1)) max = std::max(max, totalOn(days, day));
  layout.width = 53 * pitch;
  layout.height = 7 * pitch;
  layout.summary = stripSummary(words, days, today);
  for (int c = 0; c < 53; ++c) {
    const QDate weekStart = start.addDays(7 * c);
    qint64 weekMs = 0;
    for (int d = 0; d < 7; ++d) {
      const QDate day = weekStart.addDays(d);
      if (day > today) continue;
      const qint64 ms = totalOn(days, day);
      weekMs += ms;
      HeatCell cell;
      cell.box = QRectF(c * pitch, d * pitch, s, s);
      cell.radius = s / 5;
      cell.level = stripLevelOf(ms, max);
      layout.cells.append(cell);
    }
    if (weekStart <= today)
      layout.columns.append({QRectF(c * pitch, 0, pitch, 7 * pitch),
                             words.texts->a11yWeekListening(words.dayMonth(weekStart), words.timeOrNothing(weekMs)),
                             weekStart});
  }
  return layout;
}

}  // namespace heat

}  // namespace pylo
