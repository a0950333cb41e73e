#include "core/text/dates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

const UiLocale english{u"en"_qs, {}, {}};
const UiLocale german{u"de"_qs, {}, {}};

// 2024-03-10 12:30 UTC: a Sunday morning in Los Angeles (just after the clock change), a
// Sunday evening in Tokyo and already Monday on Kiritimati (UTC+14). Held in UTC: a local
// QDateTime means a wall-clock time, which moves when the zone changes.
const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1710073800000, Qt::UTC);

struct ZoneRow {
  const char* zone;
  const char16_t* fullDate;
  const char16_t* weekdayAndDate;
  const char16_t* germanDayAndMonth;
  const char16_t* germanClock;
};

class DatesInZone : public ::testing::TestWithParam<ZoneRow> {};

TEST_P(DatesInZone, FormatTheLocalDate) {
  const ZoneRow& row = GetParam();
  test::ScopedTimeZone zone(row.zone);
  EXPECT_EQ(fullDate(english, instant), QString::fromUtf16(row.fullDate));
  EXPECT_EQ(weekdayAndDate(english, instant), QString::fromUtf16(row.weekdayAndDate));
  EXPECT_EQ(dayAndMonth(german, instant), QString::fromUtf16(row.germanDayAndMonth));
  EXPECT_EQ(clockTime(german, instant), QString::fromUtf16(row.germanClock));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DatesInZone,
    ::testing::Values(ZoneRow{"UTC", u"Mar 10, 2024", u"Sun, Mar 10", u"10. März", u"12:30"},
                      ZoneRow{"America/Los_Angeles", u"Mar 10, 2024", u"Sun, Mar 10", u"10. März", u"05:30"},
                      ZoneRow{"Asia/Tokyo", u"Mar 10, 2024", u"Sun, Mar 10", u"10. März", u"21:30"},
                      ZoneRow{"Pacific/Kiritimati", u"Mar 11, 2024", u"Mon, Mar 11", u"11. März", u"02:30"}));

TEST(Dates, LocaleTagJoinsThePresentParts) {
  EXPECT_EQ(localeTag(english), u"en"_qs);
  EXPECT_EQ(localeTag({u"zh"_qs, u"Hant"_qs, u"TW"_qs}), u"zh-Hant-TW"_qs);
  EXPECT_EQ(localeTag({u"pt"_qs, {}, u"BR"_qs}), u"pt-BR"_qs);
}

TEST(Dates, MonthAndWeekdayNames) {
  EXPECT_EQ(fullMonthIn(u"de"_qs, 3), u"März"_qs);
  EXPECT_EQ(fullMonth(english, 12), u"December"_qs);
  EXPECT_EQ(shortMonth(english, 9), u"Sep"_qs);
  EXPECT_EQ(fullWeekday(english, 1), u"Monday"_qs);
  EXPECT_EQ(fullWeekday(english, 7), u"Sunday"_qs);
  EXPECT_EQ(fullWeekday(german, 7), u"Sonntag"_qs);
  EXPECT_EQ(fullMonth({u"ru"_qs, {}, {}}, 1), u"январь"_qs);  // the stand-alone form
}

TEST(Dates, HourLabelsWrapAroundTheDay) {
  EXPECT_EQ(hourOfDay(english, 25), hourOfDay(english, 1));
  EXPECT_EQ(hourOfDay(english, -1), hourOfDay(english, 23));
  EXPECT_EQ(hourOfDay(english, 13), u"1\u202FPM"_qs);
  EXPECT_EQ(hourOfDay(german, 13), u"13 Uhr"_qs);
}

// Arabic words its dates and hours with the ASCII digits the rest of the interface uses.
TEST(Dates, ArabicDatesAndHoursUseAsciiDigits) {
  test::ScopedTimeZone zone("UTC");
  const UiLocale arabic{u"ar"_qs, {}, {}};
  const QStringList texts = {hourOfDay(arabic, 16), fullDate(arabic, instant), dayAndMonth(arabic, instant),
                             clockTime(arabic, instant), clockLabel(arabic, 16 * 60 + 5)};
  for (const QString& text : texts) {
    EXPECT_TRUE(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        << text.toStdString();
    for (const QChar c : text) EXPECT_FALSE(c.isDigit() && c.unicode() > 0x7F) << text.toStdString();
  }
}

TEST(Dates, ClockTimeFollowsTheLocale) {
  test::ScopedTimeZone zone("UTC");
  EXPECT_TRUE(clockTime(english, instant).startsWith(u"12:30")) << clockTime(english, instant).toStdString();
  EXPECT_TRUE(clockTime(english, instant).endsWith(u"PM"));
}

TEST(Dates, FirstWeekdayOfTheLocale) {
  EXPECT_EQ(firstWeekdayOf(english), 7);  // the United States start on Sunday
  EXPECT_EQ(firstWeekdayOf({u"en"_qs, {}, u"GB"_qs}), 1);
  EXPECT_EQ(firstWeekdayOf(german), 1);
  EXPECT_EQ(firstWeekdayOf({}), 1);
}

struct WeekStartRow {
  QDate date;
  int first;
  QDate start;
};

class WeekStart : public ::testing::TestWithParam<WeekStartRow> {};

TEST_P(WeekStart, IsTheLatestFirstWeekdayOnOrBefore) {
  test::ScopedTimeZone zone("Europe/Berlin");
  const WeekStartRow& row = GetParam();
  const QDateTime result = weekStartFrom(QDateTime(row.date, QTime(15, 45)), row.first);
  EXPECT_EQ(result.date(), row.start);
  EXPECT_EQ(result.time(), QTime(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, WeekStart,
                         ::testing::Values(WeekStartRow{QDate(2024, 3, 13), 7, QDate(2024, 3, 10)},  // Wed, Sunday
                                           WeekStartRow{QDate(2024, 3, 10), 7, QDate(2024, 3, 10)},  // Sunday
                                           WeekStartRow{QDate(2024, 3, 2), 1, QDate(2024, 2, 26)},   // Sat 2nd
                                           WeekStartRow{QDate(2024, 3, 4), 1, QDate(2024, 3, 4)},
                                           WeekStartRow{QDate(2024, 1, 3), 6, QDate(2023, 12, 30)}));

TEST(WeekStartAcrossClockChange, StartsWhenTheDayDoes) {
  // Santiago moved its clocks from 00:00 to 01:00 on Sunday 8 September 2024.
  test::ScopedTimeZone zone("America/Santiago");
  const QDateTime result = weekStartFrom(QDateTime(QDate(2024, 9, 11), QTime(12, 0)), 7);
  EXPECT_TRUE(result.isValid());
  EXPECT_EQ(result.date(), QDate(2024, 9, 8));
  EXPECT_EQ(result.time(), QTime(1, 0));
}


struct ClockRow {
  const char* language;
  int minutes;
  const char16_t* label;
  const char16_t* hour;  // the picker's label of the label's hour
};

class ClockLabels : public ::testing::TestWithParam<ClockRow> {};

TEST_P(ClockLabels, WordTheMinutesOfTheDayInTheLocalesClock) {
  const ClockRow& row = GetParam();
  const UiLocale locale{QString::fromLatin1(row.language), {}, {}};
  EXPECT_EQ(clockLabel(locale, row.minutes).replace(u'\u202F', u' '), QString::fromUtf16(row.label));
  EXPECT_EQ(pickerHourLabel(locale, row.minutes / 60), QString::fromUtf16(row.hour));
}

INSTANTIATE_TEST_SUITE_P(Times, ClockLabels,
                         ::testing::Values(ClockRow{"en", 1200, u"8:00 PM", u"8 PM"},
                                           ClockRow{"en", 1203, u"8:03 PM", u"8 PM"},
                                           ClockRow{"en", 0, u"12:00 AM", u"12 AM"},
                                           ClockRow{"en", 720, u"12:00 PM", u"12 PM"},
                                           ClockRow{"en", 1439, u"11:59 PM", u"11 PM"},
                                           ClockRow{"de", 1200, u"20:00", u"20"},
                                           ClockRow{"de", 0, u"00:00", u"00"},
                                           ClockRow{"de", 725, u"12:05", u"12"}));

TEST(Dates, TwelveOrTwentyFourHoursByTheLocale) {
  EXPECT_FALSE(uses24HourClock(english));
  EXPECT_TRUE(uses24HourClock(german));
  EXPECT_TRUE(uses24HourClock({u"en"_qs, {}, u"GB"_qs}));
}

}  // namespace
}  // namespace pylo
