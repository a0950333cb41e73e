#include "ui/stats/stats_page.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo::stats_page {
namespace {

QString dayMonthOf(const UiLocale& locale, const QDate& day) { return dayAndMonth(locale, day.startOfDay()); }

DayTotals totalsOf(const OrderedMap<qint64>& dayMs) {
  DayTotals days;
  days.reserve(dayMs.size());
  for (const QString& key : dayMs.keys()) days.insert(key, dayMs.at(key));
  return days;
}

HeatShape shapeFor(StatsPeriod period, const ListeningStats& stats) {
  switch (period) {
    case StatsPeriod::today: return HeatShape::hours;
    case StatsPeriod::week: return HeatShape::week;
    case StatsPeriod::month: return HeatShape::month;
    case StatsPeriod::year: return HeatShape::year;
    case StatsPeriod::all:
    case StatsPeriod::custom: break;
  }
  return stats.heatShape();
}

}  // namespace

PeriodRange rangeOf(StatsPeriod period, const std::optional<DayRange>& custom, const QDate& today, int firstWeekday) {
  if (period == StatsPeriod::custom) return {custom ? custom->start : today, custom ? custom->end : today};
  return periodRange(period, today, firstWeekday);
}

QString customLabel(const L& texts, const UiLocale& locale, StatsPeriod period, const std::optional<DayRange>& custom) {
  if (period != StatsPeriod::custom || !custom) return texts.commonCustom();
  return dayMonthOf(locale, custom->start) + QStringLiteral(" \u2013 ") + dayMonthOf(locale, custom->end);
}

QString periodTitle(const L& texts, const UiLocale& locale, StatsPeriod period, const PeriodRange& range,
                    const QString& customLabel) {
  switch (period) {
    case StatsPeriod::today: return texts.stToday();
    case StatsPeriod::week: return texts.stWeekOf(dayMonthOf(locale, range.start.value_or(range.end)));
    case StatsPeriod::month: return fullMonth(locale, range.end.month()) + u' ' + QString::number(range.end.year());
    case StatsPeriod::year: return QString::number(range.end.year());
    case StatsPeriod::all: return texts.stAllTime();
    case StatsPeriod::custom: return customLabel;
  }
  return {};
}

QStringList pillLabels(const L& texts, const QString& customLabel) {
  return {texts.stToday(), texts.stWeek(), texts.stMonth(), texts.stYear(), texts.stAllTime(), customLabel};
}

QString localeName(const UiLocale& locale) {
  QString name = locale.language;
  if (!locale.script.isEmpty()) name += u'_' + locale.script;
  if (!locale.country.isEmpty()) name += u'_' + locale.country;
  return name;
}

StatsWords wordsFor(const L& texts, const UiLocale& locale) {
  StatsWords words;
  words.unknownAlbum = texts.stUnknownAlbum();
  for (int part = 0; part < kListenDayParts; ++part) words.partLabels[std::size_t(part)] = hourOfDay(locale, part * 4);
  for (int day = 0; day < 7; ++day)
    words.weekdayLabels[std::size_t(day)] = HeatWords{&texts, locale}.narrowWeekday(day + 1);
  for (int month = 1; month <= 12; ++month) words.monthLabels[std::size_t(month - 1)] = shortMonth(locale, month);
  return words;
}

QString nameOf(Section section) {
  switch (section) {
    case Section::recapBanner: return QStringLiteral("recapBanner");
    case Section::tiles: return QStringLiteral("tiles");
    case Section::bySource: return QStringLiteral("bySource");
    case Section::whenYouListen: return QStringLiteral("whenYouListen");
    case Section::minutes: return QStringLiteral("minutes");
    case Section::mostSkipped: return QStringLiteral("mostSkipped");
    case Section::sessions: return QStringLiteral("sessions");
    case Section::topSongs: return QStringLiteral("topSongs");
    case Section::topAlbums: return QStringLiteral("topAlbums");
    case Section::genres: return QStringLiteral("genres");
    case Section::monthRecap: return QStringLiteral("monthRecap");
    case Section::theYear: return QStringLiteral("theYear");
    case Section::history: return QStringLiteral("history");
    case Section::achievements: return QStringLiteral("achievements");
  }
  return {};
}

QList<Section> sectionsFor(const ListeningStats& stats, StatsPeriod period, int activeWithData) {
  if (stats.listenedMs <= 0) return {};
  QList<Section> sections{Section::recapBanner, Section::tiles};
  if (activeWithData > 1) sections << Section::bySource;
  sections << Section::whenYouListen << Section::minutes;
  if (!stats.mostSkipped.isEmpty()) sections << Section::mostSkipped;
  if (!stats.recentSessions.isEmpty()) sections << Section::sessions;
  if (!stats.topTracks.isEmpty()) sections << Section::topSongs;
  if (!stats.topAlbums.isEmpty()) sections << Section::topAlbums;
  sections << Section::genres << Section::monthRecap;
  if (period != StatsPeriod::year) sections << Section::theYear;
  sections << Section::history << Section::achievements;
  return sections;
}

std::optional<QString> listenSummary(const L& texts, const ListeningStats& stats) {
  qint64 night = 0, morning = 0, midday = 0, evening = 0;
  for (const auto& row : stats.weekGrid) {
    night += row[0];
    morning += row[1] + row[2];
    midday += row[3];
    evening += row[4] + row[5];
  }
  const qint64 total = night + morning + midday + evening;
  if (total < 1) return std::nullopt;
  const auto share = [total](qint64 ms) { return qint64(std::llround(double(ms) * 100 / double(total))); };
  struct Candidate {
    qint64 ms;
    QString type;
    QString share;
  };
  QList<Candidate> candidates{{evening, texts.stEveningListener(), texts.stPctAfter16(share(evening))},
                              {morning, texts.stMorningListener(), texts.stPctBeforeNoon(share(morning))},
                              {midday, texts.stMiddayListener(), texts.stPctMidday(share(midday))},
                              {night, texts.stNightOwl(), texts.stPctAfterMidnight(share(night))}};
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.ms > b.ms; });
  return texts.stYoureTypeShare(candidates.first().type, candidates.first().share);
}

HeatSection heatSection(const L& texts, const HeatWords& words, const ListeningStats& stats, StatsPeriod period,
                        const QDate& today, int firstWeekday) {
  HeatSection section;
  HeatInput& input = section.input;
  input.firstWeekday = firstWeekday;
  input.today = today;
  input.first = stats.firstDay;
  input.last = stats.lastDay;
  if (period == StatsPeriod::month) {
    input.first = QDate(today.year(), today.month(), 1);
    input.last = input.first.addMonths(1).addDays(-1);
  } else if (period == StatsPeriod::year) {
    input.first = QDate(today.year(), 1, 1);
    input.last = QDate(today.year(), 12, 31);
  }
  const std::optional<QString> summary = listenSummary(texts, stats);
  switch (shapeFor(period, stats)) {
    case HeatShape::hours: {
      input.kind = HeatInput::Kind::hours;
      input.hours = QList<qint64>(stats.hours.begin(), stats.hours.end());
      if (const auto line = heat::hourInsight(words, input.hours)) section.lines << *line;
      break;
    }
    case HeatShape::week:
      input.kind = HeatInput::Kind::week;
      input.grid = stats.weekGrid;
      if (summary) section.lines << *summary;
      break;
    case HeatShape::month:
      input.kind = HeatInput::Kind::month;
      input.days = totalsOf(stats.dayMs);
      if (const auto line = heat::monthInsight(words, input.days)) section.lines << *line;
      break;
    case HeatShape::year:
      input.kind = HeatInput::Kind::yearGrid;
      input.days = totalsOf(stats.dayMs);
      section.lines << heat::yearInsight(words, input.days, input.first, input.last, today,
                                         period == StatsPeriod::year);
      if (summary) section.lines << *summary;
      break;
  }
  return section;
}

QString sessionStart(const L& texts, const UiLocale& locale, const QDateTime& start, const QDate& today) {
  const QDateTime local = start.toLocalTime();
  QString day;
  if (local.date() == today) {
    day = texts.stToday();
  } else if (local.date() == today.addDays(-1)) {
    day = texts.stYesterday();
  } else {
    day = weekdayAndDate(locale, local);
  }
  return day + QStringLiteral(" \u00B7 ") + clockTime(locale, local);
}

QString historyLine(const L& texts, int plays) {
  return plays >= 1 ? texts.stEveryPlayCount(plays) : texts.stEveryPlay();
}

QList<WeekDay> weekDays(const HeatWords& words, const QDate& weekStart, const DayTotals& days, const QDate& today) {
  QList<WeekDay> out;
  for (int i = 0; i < 7; ++i) {
    const QDate day = weekStart.addDays(i);
    if (day > today) break;
    const qint64 ms = days.value(listen_days::dayKey(day), 0);
    out.append({day, fullWeekday(words.locale, day.dayOfWeek()) + QStringLiteral(", ") + words.dayMonth(day),
                words.timeOrNothing(ms), ms > 0});
  }
  return out;
}

}  // namespace pylo::stats_page
