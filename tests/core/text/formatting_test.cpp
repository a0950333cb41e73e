#include "core/text/formatting.h"

#include <gtest/gtest.h>

#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(Formatting, PluralAddsSUnlessExactlyOne) {
  EXPECT_EQ(plural(0, u"song"_qs), u"0 songs"_qs);
  EXPECT_EQ(plural(1, u"song"_qs), u"1 song"_qs);
  EXPECT_EQ(plural(2, u"song"_qs), u"2 songs"_qs);
  EXPECT_EQ(plural(-1, u"song"_qs), u"-1 songs"_qs);
}

TEST(Formatting, EnglishCounts) {
  const auto c = counts();
  EXPECT_EQ(c->songs(12), u"12 songs"_qs);
  EXPECT_EQ(c->duplicates(1), u"1 duplicate"_qs);
  EXPECT_EQ(c->mins(1), u"1 min"_qs);
  EXPECT_EQ(c->hrs(3), u"3 hr"_qs);
  EXPECT_EQ(c->hoursShort(1), u"1 h"_qs);
  EXPECT_EQ(c->daysAgo(1), u"1 day ago"_qs);
  EXPECT_EQ(c->daysAgo(5), u"5 days ago"_qs);
  EXPECT_EQ(c->underMinute, u"under a minute"_qs);
}

TEST(Formatting, InstalledCountsTakeEffectAtTheNextText) {
  Counts german = Counts::english();
  german.mins = [](qint64 n) { return QString::number(n) + u" Min."_qs; };
  german.underMinute = u"unter einer Minute"_qs;
  setCounts(german);
  EXPECT_EQ(fmtTotalTime(minutes(45)), u"45 Min."_qs);
  EXPECT_EQ(fmtTotalTime(seconds(59)), u"unter einer Minute"_qs);
  setCounts(Counts::english());
  EXPECT_EQ(fmtTotalTime(minutes(45)), u"45 min"_qs);
}

struct SecondsRow {
  qint64 seconds;
  const char16_t* text;
};

class FmtSeconds : public ::testing::TestWithParam<SecondsRow> {};

TEST_P(FmtSeconds, IsMinutesAndTwoDigitSeconds) {
  EXPECT_EQ(fmtSeconds(GetParam().seconds), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, FmtSeconds,
                         ::testing::Values(SecondsRow{-5, u"0:00"}, SecondsRow{0, u"0:00"}, SecondsRow{65, u"1:05"},
                                           SecondsRow{600, u"10:00"}, SecondsRow{3600, u"60:00"},
                                           SecondsRow{3725, u"62:05"}));

TEST(Formatting, MillisecondsRoundAndDurationsTruncate) {
  EXPECT_EQ(fmtMs(1500), u"0:02"_qs);
  EXPECT_EQ(fmtMs(1499), u"0:01"_qs);
  EXPECT_EQ(fmtMs(-2500), u"0:00"_qs);
  EXPECT_EQ(fmtDuration(milliseconds(1999)), u"0:01"_qs);
  EXPECT_EQ(fmtDuration(minutes(3) + seconds(7)), u"3:07"_qs);
}

struct TotalRow {
  milliseconds duration;
  const char16_t* text;
};

class FmtTotalTime : public ::testing::TestWithParam<TotalRow> {};

TEST_P(FmtTotalTime, UsesTheLargestUnits) {
  EXPECT_EQ(fmtTotalTime(GetParam().duration), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, FmtTotalTime,
                         ::testing::Values(TotalRow{seconds(59), u"under a minute"}, TotalRow{seconds(60), u"1 min"},
                                           TotalRow{minutes(45), u"45 min"}, TotalRow{hours(2), u"2 hr"},
                                           TotalRow{hours(3) + minutes(20), u"3 hr 20 min"},
                                           TotalRow{days(1), u"1 day"},
                                           TotalRow{days(2) + hours(5) + minutes(59), u"2 days 5 hr"},
                                           TotalRow{days(7), u"1 week"}, TotalRow{days(23), u"3 weeks 2 days"}));

TEST(Formatting, ListenTimeShort) {
  const ScreenFormatWords words = ScreenFormatWords::english();
  EXPECT_EQ(listenTimeShort(words, 45'999), u"45s"_qs);
  EXPECT_EQ(listenTimeShort(words, 59 * 60'000 + 59'000), u"59m"_qs);
  EXPECT_EQ(listenTimeShort(words, 60 * 60'000), u"1h 0m"_qs);
  EXPECT_EQ(listenTimeShort(words, 185 * 60'000), u"3h 5m"_qs);
}

struct BytesRow {
  qint64 bytes;
  const char16_t* text;
};

class FmtBytes : public ::testing::TestWithParam<BytesRow> {};

TEST_P(FmtBytes, PicksTheUnitAndPrecision) {
  EXPECT_EQ(fmtBytes(GetParam().bytes), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, FmtBytes,
                         ::testing::Values(BytesRow{0, u"0 B"}, BytesRow{1023, u"1023 B"}, BytesRow{1024, u"1.0 KB"},
                                           BytesRow{1536, u"1.5 KB"}, BytesRow{10'239, u"10.0 KB"},
                                           BytesRow{10'240, u"10 KB"}, BytesRow{5'000'000, u"4.8 MB"},
                                           BytesRow{1024LL * 1024 * 1024, u"1.0 GB"},
                                           BytesRow{1536LL * 1024 * 1024 * 1024, u"1536 GB"}));

const QDateTime now = QDateTime::fromMSecsSinceEpoch(1718000000000, Qt::UTC);

QDateTime daysBefore(double days) { return now.addMSecs(-qint64(days * 86'400'000)); }

TEST(Formatting, AddedBucketsByWholeDaysElapsed) {
  EXPECT_EQ(addedBucket(daysBefore(-3), now), u"Today"_qs);  // in the future
  EXPECT_EQ(addedBucket(daysBefore(1.95), now), u"Today"_qs);
  EXPECT_EQ(addedBucket(daysBefore(5), now), u"This week"_qs);
  EXPECT_EQ(addedBucket(daysBefore(8), now), u"This month"_qs);
  EXPECT_EQ(addedBucket(daysBefore(40), now), u"Last few months"_qs);
  EXPECT_EQ(addedBucket(daysBefore(91), now), u"Earlier"_qs);
  EXPECT_EQ(addedBucket(daysBefore(200), now), u"Earlier"_qs);
}

TEST(Formatting, AddedAgoLabel) {
  EXPECT_EQ(addedAgoLabel(daysBefore(1 + 23.0 / 24), now), u"Today"_qs);
  EXPECT_EQ(addedAgoLabel(daysBefore(2), now), u"2 days ago"_qs);
}

TEST(Formatting, GreetingByHour) {
  EXPECT_EQ(greetingForHour(0), u"Good morning"_qs);
  EXPECT_EQ(greetingForHour(11), u"Good morning"_qs);
  EXPECT_EQ(greetingForHour(12), u"Good afternoon"_qs);
  EXPECT_EQ(greetingForHour(17), u"Good afternoon"_qs);
  EXPECT_EQ(greetingForHour(18), u"Good evening"_qs);
}

TEST(Formatting, EpisodeLength) {
  EXPECT_EQ(episodeLength(0), QString());
  EXPECT_EQ(episodeLength(29'999), u"0 min"_qs);
  EXPECT_EQ(episodeLength(45 * 60'000), u"45 min"_qs);
  EXPECT_EQ(episodeLength(3'570'000), u"1 h"_qs);
  EXPECT_EQ(episodeLength(65 * 60'000), u"1 h 5 min"_qs);
}

struct EpisodeDateRow {
  const char* zone;
  QDateTime published;
  QDateTime now;
  const char16_t* text;
};

class EpisodeDate : public ::testing::TestWithParam<EpisodeDateRow> {};

TEST_P(EpisodeDate, CountsLocalCalendarDays) {
  const EpisodeDateRow& row = GetParam();
  test::ScopedTimeZone zone(row.zone);
  EXPECT_EQ(episodeDate(ScreenFormatWords::english(), {u"en"_qs, {}, {}}, row.published, row.now),
            QString::fromUtf16(row.text));
}

QDateTime utc(int y, int m, int d, int h, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC); }

INSTANTIATE_TEST_SUITE_P(Cases, EpisodeDate,
                         ::testing::Values(
                             // Later today and in the future read as today.
                             EpisodeDateRow{"UTC", utc(2024, 6, 10, 20), utc(2024, 6, 10, 9), u"Today"},
                             EpisodeDateRow{"UTC", utc(2024, 6, 12, 8), utc(2024, 6, 10, 9), u"Today"},
                             // 23:30 and 00:30 UTC are one calendar day apart in UTC, the same day in Tokyo.
                             EpisodeDateRow{"UTC", utc(2024, 6, 9, 23, 30), utc(2024, 6, 10, 0, 30), u"Yesterday"},
                             EpisodeDateRow{"Asia/Tokyo", utc(2024, 6, 9, 23, 30), utc(2024, 6, 10, 0, 30), u"Today"},
                             EpisodeDateRow{"UTC", utc(2024, 6, 4, 12), utc(2024, 6, 10, 9), u"6 days ago"},
                             EpisodeDateRow{"UTC", utc(2024, 6, 3, 12), utc(2024, 6, 10, 9), u"Jun 3"},
                             EpisodeDateRow{"UTC", utc(2023, 12, 20, 12), utc(2024, 1, 10, 9), u"Dec 20 2023"},
                             // Across the spring clock change a calendar day is 23 hours long.
                             EpisodeDateRow{"Europe/Berlin", utc(2024, 3, 30, 23, 30), utc(2024, 3, 31, 22, 0),
                                            u"Yesterday"}));

TEST(Formatting, EpisodeDateWithoutADateIsEmpty) {
  EXPECT_EQ(episodeDate(ScreenFormatWords::english(), {u"en"_qs, {}, {}}, std::nullopt, now), QString());
}

}  // namespace
}  // namespace pylo
