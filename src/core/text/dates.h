#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace pylo {

// The locale of the interface at some place: language, and the script and country when the
// locale names them ("zh" + "Hant", "pt" + "BR").
struct UiLocale {
  QString language;
  QString script;
  QString country;
};

// Date and time texts through CLDR skeletons, so that each language gets its own field order
// and words. Date-times are shown in local time.

// The BCP-47 tag: language, script and country joined by "-".
QString localeTag(const UiLocale& locale);

QString fullDate(const UiLocale& locale, const QDateTime& date);        // "yMMMd"
QString weekdayAndDate(const UiLocale& locale, const QDateTime& date);  // "MMMEd"
QString dayAndMonth(const UiLocale& locale, const QDateTime& date);     // "MMMd"
// Month names (1 to 12) from the first of the month in 2000.
QString fullMonthIn(const QString& localeTag, int month);
QString fullMonth(const UiLocale& locale, int month);
QString shortMonth(const UiLocale& locale, int month);
// Weekday names, 1 = Monday to 7 = Sunday, from the first week of January 2024.
QString fullWeekday(const UiLocale& locale, int weekday);
// The label of an hour of the day (taken modulo 24), skeleton "j".
QString hourOfDay(const UiLocale& locale, int hour);
// Hour and minute of the local time, in the locale's clock format.
QString clockTime(const UiLocale& locale, const QDateTime& dateTime);
// A time of day given in minutes after midnight, in the locale's clock format ("8:00 PM").
QString clockLabel(const UiLocale& locale, int minutes);
// Whether the locale's clock counts the hours 0 to 23.
bool uses24HourClock(const UiLocale& locale);
// An hour of a picker: "00" to "23" on a 24-hour clock, else "12 AM" … "11 PM".
QString pickerHourLabel(const UiLocale& locale, int hour);

// The locale's first day of the week, 1 = Monday to 7 = Sunday; 1 without a locale.
int firstWeekdayOf(const UiLocale& locale);
// The start of the local day of the latest `firstWeekday` on or before the date.
QDateTime weekStartFrom(const QDateTime& date, int firstWeekday);

}  // namespace pylo
