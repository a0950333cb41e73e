#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "core/text/dates.h"

namespace pylo {

class L;

// Day key ("2024-03-05") to milliseconds listened; days without listening may be absent.
using DayTotals = QHash<QString, qint64>;
// Seven weekday rows (Monday first) of six four-hour parts, milliseconds.
using WeekGrid = std::array<std::array<qint64, 6>, 7>;

// The texts the heat maps show, in one catalogue and one locale.
struct HeatWords {
  const L* texts = nullptr;
  UiLocale locale;

  QString hour(int hour) const;             // "j"
  QString narrowWeekday(int weekday) const;  // 1 = Monday
  QString shortWeekday(int weekday) const;
  QString shortMonth(int month) const;       // "MMM"
  QString weekdayDate(const QDate& day) const;  // "MMMEd"
  QString dayMonth(const QDate& day) const;     // "MMMd"
  // The listening time in words, or "nothing played" below 1 ms.
  QString timeOrNothing(qint64 ms) const;
};

namespace heat {

// Calendar days from a's date to b's date (a day lost or gained to a clock change still counts one).
int daysFrom(const QDate& a, const QDate& b);
QDate weekStartOf(const QDate& day, int firstWeekday);
QString dayWords(const HeatWords& words, const QDate& day, qint64 ms);

// The hour view: the busiest hour (ties go to the earliest), its insight and an hour's words.
std::optional<int> busiestHour(const QList<qint64>& hours);
std::optional<QString> hourInsight(const HeatWords& words, const QList<qint64>& hours);
QString hourWords(const HeatWords& words, int hour, qint64 ms);

// The week view: the grid rows in the locale's week order, and the busiest cell as (row, part),
// ties going to the earlier row, then the earlier part.
std::array<int, 7> rowOrder(int firstWeekday);
std::optional<std::pair<int, int>> busiestPart(const WeekGrid& grid);
QString weekSummary(const HeatWords& words, const WeekGrid& grid);

// The month view: the busiest day (ties go to the later day) and the calendar's rows.
std::optional<std::pair<QDate, qint64>> busiestDay(const DayTotals& days);
std::optional<QString> monthInsight(const HeatWords& words, const DayTotals& days);
QList<std::array<std::optional<QDate>, 7>> weeksOf(const QDate& first, const QDate& last, int firstWeekday);

// The year grid.
std::pair<int, int> daysListened(const DayTotals& days, const QDate& first, const QDate& last, const QDate& today);
QString yearInsight(const HeatWords& words, const DayTotals& days, const QDate& first, const QDate& last,
                    const QDate& today, bool isYear);
int columnsFor(const QDate& first, const QDate& last, int firstWeekday);
// Column index to month (1..12).
QMap<int, int> monthLabels(const QDate& first, const QDate& last, int firstWeekday);
double openingOffset(const QDate& first, const QDate& last, const QDate& today, int firstWeekday, double width);

// The rolling strip: 53 Monday-to-Sunday weeks ending on this week's Sunday.
std::pair<QDate, QDate> stripRange(const QDate& today);
double stripCellSize(double width);
// The first day that beats every earlier one; none when nothing was played.
std::optional<QDate> stripBusiest(const DayTotals& days, const QDate& today);
QString stripSummary(const HeatWords& words, const DayTotals& days, const QDate& today);

}  // namespace heat

// One square of a heat map, placed in the view's own coordinates.
struct HeatCell {
  enum class Look { fill, outline };
  QRectF box;
  Look look = Look::fill;
  std::optional<double> level;  // the accent's opacity; none: the empty colour
  double radius = 0;
  bool ringed = false;          // the busiest hour or today: an ink border
  QString text;                 // drawn on the cell
  int weight = 500;
  bool textOnAccent = false;
  QString words;                // the tooltip and the reader's label; empty: neither
  bool operator==(const HeatCell&) const = default;
};

// A label beside or above the cells (weekday and hour heads, month names).
struct HeatLabel {
  QRectF box;
  QString text;
  int weight = 500;
  bool secondary = false;  // the secondary colour, else the tertiary one
  Qt::Alignment align = Qt::AlignCenter;
  bool operator==(const HeatLabel&) const = default;
};

// A node for screen readers over a week column; `week` is what a tap opens (strip only).
struct HeatColumn {
  QRectF box;
  QString label;
  std::optional<QDate> week;
  bool operator==(const HeatColumn&) const = default;
};

struct HeatLayout {
  QList<HeatCell> cells;
  QList<HeatLabel> labels;
  QList<HeatColumn> columns;
  double width = 0;
  double height = 0;
  // The view's single reader label; empty where the cells or columns speak for themselves.
  QString summary;
};

struct HeatGeometry {
  double width = 0;
  double lineHeight = 16;  // one 11-point line at the user's text scale
  double chipRadius = 8;
  int firstWeekday = 1;
};

namespace heat {

HeatLayout hourLayout(const HeatWords& words, const HeatGeometry& geometry, const QList<qint64>& hours);
HeatLayout weekLayout(const HeatWords& words, const HeatGeometry& geometry, const WeekGrid& grid);
HeatLayout monthLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                       const QDate& first, const QDate& last, const QDate& today);
// In the scrolled content's coordinates, week 0 at the left; the 28-wide margin is separate.
HeatLayout yearGridLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                          const QDate& first, const QDate& last, const QDate& today);
HeatLayout yearGridMargin(const HeatWords& words, const HeatGeometry& geometry);
HeatLayout stripLayout(const HeatWords& words, const HeatGeometry& geometry, const DayTotals& days,
                       const QDate& today);

}  // namespace heat

}  // namespace pylo
