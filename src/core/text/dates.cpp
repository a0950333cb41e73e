#include "core/text/dates.h"
#include "core/text/long_date.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <memory>

#include "core/text/icu_text.h"

namespace pylo {
namespace {

icu::Locale icuLocale(const QString& tag) {
  // The Gregorian calendar and ASCII digits in every language, as the interface's dates and
  // the catalogue's numbers are.
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
  if (U_FAILURE(status)) locale = icu::Locale::getRoot();
  status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  status = U_ZERO_ERROR;
  locale.setKeywordValue("numbers", "latn", status);
  return locale;
}

// The best pattern for a skeleton in a locale; resolving one is costly, so each is kept.
icu::UnicodeString patternFor(const QString& tag, const icu::Locale& locale, QStringView skeleton) {
  static QMutex mutex;
  static QHash<QString, icu::UnicodeString> patterns;
  const QString key = tag + u'|' + skeleton.toString();
  QMutexLocker lock(&mutex);
  if (const auto found = patterns.constFind(key); found != patterns.cend()) return *found;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  icu::UnicodeString pattern;
  if (U_SUCCESS(status)) pattern = generator->getBestPattern(icutext::toIcu(skeleton), status);
  if (U_FAILURE(status) || pattern.isEmpty()) pattern = icutext::toIcu(skeleton);
  patterns.insert(key, pattern);
  return pattern;
}

// Formats a wall-clock date and time as given: ICU sees it as a UTC instant and formats in
// UTC, so the result does not depend on ICU's own idea of the time zone.
QString formatSkeleton(const QString& tag, QStringView skeleton, QDate date, QTime time = QTime(0, 0)) {
  const icu::Locale locale = icuLocale(tag);
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(patternFor(tag, locale, skeleton), locale, status);
  if (U_FAILURE(status)) return QString();
  format.setTimeZone(*icu::TimeZone::getGMT());
  const UDate instant = double(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
  icu::UnicodeString text;
  format.format(instant, text);
  return icutext::fromIcu(text);
}

QString formatLocal(const UiLocale& locale, QStringView skeleton, const QDateTime& dateTime) {
  const QDateTime local = dateTime.toLocalTime();
  return formatSkeleton(localeTag(locale), skeleton, local.date(), local.time());
}

// A time in the locale's clock with ASCII digits, as every other number of the interface.
QString clockIn(const QString& tag, QTime time) {
  const QLocale qt(tag);
  QString text = qt.toString(time, QLocale::ShortFormat);
  const QString zero = qt.zeroDigit();
  if (zero.size() != 1 || zero[0] == u'0') return text;
  for (QChar& c : text) {
    const int digit = c.unicode() - zero[0].unicode();
    if (digit >= 0 && digit <= 9) c = QChar(u'0' + digit);
  }
  return text;
}

QDate firstOfMonthIn2000(int month) { return QDate(2000, 1, 1).addMonths(month - 1); }

}  // namespace

QString localeTag(const UiLocale& locale) {
  QString tag = locale.language.isEmpty() ? QStringLiteral("und") : locale.language;
  if (!locale.script.isEmpty()) tag += u'-' + locale.script;
  if (!locale.country.isEmpty()) tag += u'-' + locale.country;
  return tag;
}

QString fullDate(const UiLocale& locale, const QDateTime& date) { return formatLocal(locale, u"yMMMd", date); }

QString weekdayAndDate(const UiLocale& locale, const QDateTime& date) { return formatLocal(locale, u"MMMEd", date); }

QString dayAndMonth(const UiLocale& locale, const QDateTime& date) { return formatLocal(locale, u"MMMd", date); }

QString longDateIn(const QString& tag, QDate date) { return formatSkeleton(tag, u"yMMMMd", date); }

QString fullMonthIn(const QString& tag, int month) { return formatSkeleton(tag, u"MMMM", firstOfMonthIn2000(month)); }

QString fullMonth(const UiLocale& locale, int month) { return fullMonthIn(localeTag(locale), month); }

QString shortMonth(const UiLocale& locale, int month) {
  return formatSkeleton(localeTag(locale), u"MMM", firstOfMonthIn2000(month));
}

QString fullWeekday(const UiLocale& locale, int weekday) {
  return formatSkeleton(localeTag(locale), u"EEEE", QDate(2024, 1, 1).addDays(weekday - 1));
}

QString hourOfDay(const UiLocale& locale, int hour) {
  const int wrapped = ((hour % 24) + 24) % 24;
  return formatSkeleton(localeTag(locale), u"j", QDate(2024, 1, 1), QTime(wrapped, 0));
}

QString clockTime(const UiLocale& locale, const QDateTime& dateTime) {
  return clockIn(localeTag(locale), dateTime.toLocalTime().time());
}

QString clockLabel(const UiLocale& locale, int minutes) {
  const int minute = ((minutes % 1440) + 1440) % 1440;
  return clockIn(localeTag(locale), QTime(minute / 60, minute % 60));
}

bool uses24HourClock(const UiLocale& locale) {
  const QString format = QLocale(localeTag(locale)).timeFormat(QLocale::ShortFormat);
  return !format.contains(u'a', Qt::CaseInsensitive);
}

QString pickerHourLabel(const UiLocale& locale, int hour) {
  const int wrapped = ((hour % 24) + 24) % 24;
  if (uses24HourClock(locale)) return QStringLiteral("%1").arg(wrapped, 2, 10, QLatin1Char('0'));
  const QLocale qt(localeTag(locale));
  const int shown = wrapped % 12 == 0 ? 12 : wrapped % 12;
  return QString::number(shown) + u' ' + (wrapped < 12 ? qt.amText() : qt.pmText());
}

int firstWeekdayOf(const UiLocale& locale) {
  if (locale.language.isEmpty()) return 1;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale(localeTag(locale)), status));
  if (U_FAILURE(status)) return 1;
  const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
  if (U_FAILURE(status)) return 1;
  return first == UCAL_SUNDAY ? 7 : int(first) - 1;
}

QDateTime weekStartFrom(const QDateTime& date, int firstWeekday) {
  const QDate day = date.toLocalTime().date();
  const int back = (day.dayOfWeek() + 7 - firstWeekday) % 7;
  // The start of the day, which is later than midnight where a clock change skips midnight.
  return day.addDays(-back).startOfDay();
}

}  // namespace pylo
