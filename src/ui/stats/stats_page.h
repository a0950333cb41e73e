#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/text/dates.h"
#include "domain/listening/listening_stats.h"
#include "ui/stats/heat_map_model.h"

namespace pylo {

class L;

namespace stats_page {

// The range a period covers today: the picked range for custom (today where none).
PeriodRange rangeOf(StatsPeriod period, const std::optional<DayRange>& custom, const QDate& today, int firstWeekday);
// The custom pill's label: "Custom", or the picked range's two dates while custom is chosen.
QString customLabel(const L& texts, const UiLocale& locale, StatsPeriod period, const std::optional<DayRange>& custom);
// The period's wording for the share card.
QString periodTitle(const L& texts, const UiLocale& locale, StatsPeriod period, const PeriodRange& range,
                    const QString& customLabel);
// The six pills' labels in the strip's order.
QStringList pillLabels(const L& texts, const QString& customLabel);

// The locale's name as the count keys it ("pt_BR", "zh_Hant_TW").
QString localeName(const UiLocale& locale);
// The count's words for a locale.
StatsWords wordsFor(const L& texts, const UiLocale& locale);

// The sections of the page with listening, in their order, each only when it has something.
enum class Section {
  recapBanner,
  tiles,
  bySource,
  whenYouListen,
  minutes,
  mostSkipped,
  sessions,
  topSongs,
  topAlbums,
  genres,
  monthRecap,
  theYear,
  history,
  achievements,
};
QString nameOf(Section section);
QList<Section> sectionsFor(const ListeningStats& stats, StatsPeriod period, int activeWithData);

// The "When you listen" section: the map it shows and its lines.
struct HeatSection {
  HeatInput input;
  QStringList lines;  // the insight and listener-type lines that have a text
};
HeatSection heatSection(const L& texts, const HeatWords& words, const ListeningStats& stats, StatsPeriod period,
                        const QDate& today, int firstWeekday);
// "You're an evening listener — 62% after 16:00", or none without listening in the grid.
std::optional<QString> listenSummary(const L& texts, const ListeningStats& stats);

// A session's start: "Today", "Yesterday" or its weekday and date, then its time of day.
QString sessionStart(const L& texts, const UiLocale& locale, const QDateTime& start, const QDate& today);

// The history row's second line.
QString historyLine(const L& texts, int plays);

// One day of the week sheet.
struct WeekDay {
  QDate day;
  QString label;   // "Monday, Mar 4"
  QString detail;  // its time, or "nothing played"
  bool enabled = false;
  bool operator==(const WeekDay&) const = default;
};
QList<WeekDay> weekDays(const HeatWords& words, const QDate& weekStart, const DayTotals& days, const QDate& today);

}  // namespace stats_page

}  // namespace pylo
