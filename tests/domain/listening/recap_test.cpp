#include <gtest/gtest.h>

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>

#include "domain/listening/recap.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A day bucket with `ms` in one part of the day, all on one song.
DayListening dayOf(const QString& track, qint64 ms, int part = 4) {
  DayListening day;
  day.partMs[part] = ms;
  day.trackMs.set(track, ms);
  return day;
}

void addDay(ListenLogData& log, const QString& key, const DayListening& day) {
  if (const DayListening* have = log.days.find(key)) {
    DayListening sum = *have;
    sum.add(day);
    log.days.set(key, sum);
  } else {
    log.days.set(key, day);
  }
}

RecapLookup lookupOf(QHash<QString, RecapNames> known) {
  return [known](const QString& id) -> std::optional<RecapNames> {
    const auto it = known.constFind(id);
    if (it == known.constEnd()) return std::nullopt;
    return *it;
  };
}

const RecapScope march2025 = RecapScope::ofMonth(QDate(2025, 3, 1));

TEST(RecapScope, MonthAndYearBounds) {
  EXPECT_TRUE(march2025.contains(QDate(2025, 3, 1)));
  EXPECT_TRUE(march2025.contains(QDate(2025, 3, 31)));
  EXPECT_FALSE(march2025.contains(QDate(2025, 2, 28)));
  EXPECT_FALSE(march2025.contains(QDate(2024, 3, 10)));
  EXPECT_EQ(RecapScope::ofMonth(QDate(2025, 3, 17)), march2025);
  const RecapScope year = RecapScope::ofYear(2025);
  EXPECT_TRUE(year.contains(QDate(2025, 1, 1)));
  EXPECT_TRUE(year.contains(QDate(2025, 12, 31)));
  EXPECT_FALSE(year.contains(QDate(2026, 1, 1)));
  EXPECT_FALSE(year.contains(QDate()));
}

TEST(RecapScope, PreviousMonthCrossesTheYear) {
  EXPECT_EQ(previousMonthStart(QDate(2026, 1, 20)), QDate(2025, 12, 1));
  EXPECT_EQ(previousMonthStart(QDate(2025, 3, 31)), QDate(2025, 2, 1));
}

TEST(Recap, EmptyLogGivesEveryEmptyValue) {
  const RecapData data = computeRecap({}, march2025, lookupOf({}));
  EXPECT_EQ(data.totalMs, 0);
  EXPECT_FALSE(data.topArtist);
  EXPECT_FALSE(data.topSong);
  EXPECT_TRUE(data.top5.isEmpty());
  EXPECT_FALSE(data.dayPart);
  EXPECT_EQ(data.longestStreak, 0);
  EXPECT_EQ(data.sessions, 0);
  EXPECT_EQ(data.topSource, u"pylo"_s);
  EXPECT_EQ(data.completion, -1);
  EXPECT_FALSE(data.mostSkipped);
}

TEST(Recap, CountsOnlyTheScopesDaysAndIgnoresBadKeys) {
  ListenLogData log;
  addDay(log, u"2025-02-28"_s, dayOf(u"a"_s, 1000));
  addDay(log, u"2025-03-01"_s, dayOf(u"a"_s, 2000));
  addDay(log, u"2025-03-31"_s, dayOf(u"a"_s, 4000));
  addDay(log, u"2025-04-01"_s, dayOf(u"a"_s, 8000));
  addDay(log, u"2025-03"_s, dayOf(u"a"_s, 16000));
  addDay(log, u"2025-03-x"_s, dayOf(u"a"_s, 32000));
  EXPECT_EQ(computeRecap(log, march2025, {}).totalMs, 6000);
  EXPECT_EQ(computeRecap(log, RecapScope::ofYear(2025), {}).totalMs, 15000);
}

TEST(Recap, UnknownSongsCountInTimeButNotInTheRanking) {
  ListenLogData log;
  DayListening day = dayOf(u"known"_s, 1000, 4);
  day.partMs[2] = 5000;
  day.trackMs.set(u"ghost"_s, 5000);
  addDay(log, u"2025-03-02"_s, day);
  const RecapData data = computeRecap(log, march2025, lookupOf({{u"known"_s, {u"Song"_s, u"Artist"_s}}}));
  EXPECT_EQ(data.totalMs, 6000);
  EXPECT_EQ(data.topSong, u"Song"_s);
  EXPECT_EQ(data.topArtist, u"Artist"_s);
  EXPECT_EQ(data.top5, (QList<RecapSong>{{u"Song"_s, 1000}}));
  EXPECT_EQ(data.dayPart, RecapDayPart::morning);
  EXPECT_EQ(data.dayPartPercent, 83);
}

TEST(Recap, RanksSongsAndArtistsByTimeAndKeepsSameTitlesApart) {
  ListenLogData log;
  DayListening day;
  const QList<std::pair<QString, qint64>> plays{{u"1"_s, 100}, {u"2"_s, 700}, {u"3"_s, 300}, {u"4"_s, 400},
                                                {u"5"_s, 500}, {u"6"_s, 600}, {u"7"_s, 200}};
  for (const auto& [id, ms] : plays) {
    day.trackMs.set(id, ms);
    day.partMs[5] += ms;
  }
  addDay(log, u"2025-03-05"_s, day);
  const RecapData data = computeRecap(log, march2025,
                                      lookupOf({{u"1"_s, {u"One"_s, u"X"_s}},
                                                {u"2"_s, {u"Two"_s, u"Y"_s}},
                                                {u"3"_s, {u"Same"_s, u"X"_s}},
                                                {u"4"_s, {u"Same"_s, u"X"_s}},
                                                {u"5"_s, {u"Five"_s, u"Z"_s}},
                                                {u"6"_s, {u"Six"_s, u"Z"_s}},
                                                {u"7"_s, {u"Seven"_s, u"X"_s}}}));
  EXPECT_EQ(data.top5, (QList<RecapSong>{{u"Two"_s, 700}, {u"Six"_s, 600}, {u"Five"_s, 500}, {u"Same"_s, 400},
                                         {u"Same"_s, 300}}));
  EXPECT_EQ(data.topSong, u"Two"_s);
  EXPECT_EQ(data.topArtist, u"Z"_s);  // 1100 against X's 1000 and Y's 700
}

struct SourceCase {
  QString trackId;
  QString source;
};

class RecapSource : public testing::TestWithParam<SourceCase> {};

TEST_P(RecapSource, NamesTheKeyBeforeTheFirstBar) { EXPECT_EQ(recapSourceOf(GetParam().trackId), GetParam().source); }

INSTANTIATE_TEST_SUITE_P(Ids, RecapSource,
                         testing::Values(SourceCase{u"/music/a.mp3"_s, u"pylo"_s},
                                         SourceCase{u"local|/music/a.mp3"_s, u"pylo"_s},
                                         SourceCase{u"cloudstream|f1"_s, u"pylo"_s},
                                         SourceCase{u"|odd"_s, u"pylo"_s},
                                         SourceCase{u"radio|station|x"_s, u"radio"_s},
                                         SourceCase{u"deezer|12"_s, u"deezer"_s},
                                         SourceCase{u"jellyfin|a|b"_s, u"jellyfin"_s}));

TEST(Recap, TopSourceIsTheSourceWithTheMostTime) {
  ListenLogData log;
  DayListening day = dayOf(u"/music/a.mp3"_s, 1000);
  day.trackMs.set(u"cloudstream|x"_s, 1000);
  addDay(log, u"2025-03-05"_s, day);
  EXPECT_EQ(computeRecap(log, march2025, {}).topSource, u"pylo"_s);
  day.trackMs.set(u"radio|r1"_s, 4500);  // against 4000 of the own songs over both days
  addDay(log, u"2025-03-06"_s, day);
  EXPECT_EQ(computeRecap(log, march2025, {}).topSource, u"radio"_s);
}

struct DayPartCase {
  std::array<qint64, kListenDayParts> parts;
  std::optional<RecapDayPart> part;
  int percent;
};

class RecapDayParts : public testing::TestWithParam<DayPartCase> {};

TEST_P(RecapDayParts, NamesTheLargestShare) {
  ListenLogData log;
  DayListening day;
  day.partMs = GetParam().parts;
  addDay(log, u"2025-03-05"_s, day);
  const RecapData data = computeRecap(log, march2025, {});
  EXPECT_EQ(data.dayPart, GetParam().part);
  EXPECT_EQ(data.dayPartPercent, GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, RecapDayParts,
    testing::Values(
        // Evenly between 17:00 and 09:00: the evening wins the tie.
        DayPartCase{{0, 0, 500, 0, 500, 0}, RecapDayPart::evening, 50},
        DayPartCase{{0, 300, 300, 0, 0, 0}, RecapDayPart::morning, 100},
        DayPartCase{{100, 0, 0, 100, 0, 0}, RecapDayPart::midday, 50},
        DayPartCase{{700, 100, 0, 200, 0, 0}, RecapDayPart::night, 70},
        DayPartCase{{0, 0, 0, 0, 1, 1}, RecapDayPart::evening, 100},
        // 2 of 3 is 66.67, rounded on its own.
        DayPartCase{{1, 0, 0, 2, 0, 0}, RecapDayPart::midday, 67},
        DayPartCase{{0, 0, 0, 0, 0, 0}, std::nullopt, 0}));

TEST(Recap, SharesRoundHalvesAwayFromZero) {
  ListenLogData log;
  DayListening day;
  day.partMs = {1, 0, 0, 0, 0, 199};  // evening 99.5 %
  addDay(log, u"2025-03-05"_s, day);
  EXPECT_EQ(computeRecap(log, march2025, {}).dayPartPercent, 100);
  day.partMs = {0, 0, 0, 0, 0, 0};
  day.completed = 1;
  day.skipped = 7;  // 12.5 %
  addDay(log, u"2025-03-06"_s, day);
  EXPECT_EQ(computeRecap(log, march2025, {}).completion, 13);
}

struct CompletionCase {
  qint64 finished;
  qint64 unfinished;
  int completion;
};

class RecapCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(RecapCompletion, IsTheShareOfEndedSongsFinished) {
  ListenLogData log;
  DayListening day;
  day.completed = GetParam().finished;
  day.skipped = GetParam().unfinished;
  addDay(log, u"2025-03-05"_s, day);
  EXPECT_EQ(computeRecap(log, march2025, {}).completion, GetParam().completion);
}

INSTANTIATE_TEST_SUITE_P(Counts, RecapCompletion,
                         testing::Values(CompletionCase{3, 1, 75}, CompletionCase{0, 4, 0}, CompletionCase{5, 0, 100},
                                         CompletionCase{0, 0, -1}, CompletionCase{2, 1, 67}));

TEST(Recap, MostSkippedFallsBackToTheNextKnownSong) {
  ListenLogData log;
  DayListening day;
  day.earlySkips.set(u"ghost"_s, 9);
  day.earlySkips.set(u"b"_s, 3);
  day.earlySkips.set(u"c"_s, 5);
  addDay(log, u"2025-03-05"_s, day);
  const RecapLookup lookup = lookupOf({{u"b"_s, {u"Bee"_s, u"A"_s}}, {u"c"_s, {u"Sea"_s, u"A"_s}}});
  EXPECT_EQ(computeRecap(log, march2025, lookup).mostSkipped, u"Sea"_s);
  EXPECT_FALSE(computeRecap(log, march2025, lookupOf({})).mostSkipped);
  EXPECT_FALSE(computeRecap(log, RecapScope::ofYear(2024), lookup).mostSkipped);
}

TEST(Recap, LongestStreakIsOverTheWholeLog) {
  ListenLogData log;
  for (int i = 0; i < 40; ++i) addDay(log, listen_days::dayKey(QDate(2025, 2, 10).addDays(i)), dayOf(u"a"_s, 10));
  addDay(log, u"2025-03-25"_s, dayOf(u"a"_s, 0));  // a day without listening breaks nothing
  EXPECT_EQ(computeRecap(log, march2025, {}).longestStreak, 40);
  EXPECT_EQ(computeRecap(log, RecapScope::ofYear(2019), {}).longestStreak, 40);
}

TEST(Recap, SessionsCountByTheirLocalStart) {
  const test::ScopedTimeZone zone("Asia/Tokyo");
  ListenLogData log;
  // 2025-02-28 16:30 UTC is 2025-03-01 01:30 in Tokyo; 2025-03-31 15:30 UTC is already April there.
  const auto utc = [](int month, int day, int hour, int minute) {
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
  };
  log.sessions = {{utc(2, 28, 14, 0), utc(2, 28, 14, 30)},
                  {utc(2, 28, 16, 30), utc(2, 28, 17, 0)},
                  {utc(3, 15, 10, 0), utc(3, 15, 11, 0)},
                  {utc(3, 31, 15, 30), utc(3, 31, 16, 0)}};
  EXPECT_EQ(computeRecap(log, march2025, {}).sessions, 2);
}

TEST(Recap, YearCountsEveryDayOfTheYearIncludingLaterOnes) {
  ListenLogData log;
  addDay(log, u"2025-01-01"_s, dayOf(u"a"_s, 1));
  addDay(log, u"2025-12-31"_s, dayOf(u"a"_s, 2));
  addDay(log, u"2024-12-31"_s, dayOf(u"a"_s, 4));
  addDay(log, u"2026-01-01"_s, dayOf(u"a"_s, 8));
  EXPECT_EQ(computeRecap(log, RecapScope::ofYear(2025), {}).totalMs, 3);
}

// A generated year of listening, checked against sums made the plain way.
TEST(Recap, GeneratedYearMatchesPlainSums) {
  QRandomGenerator random(7);
  ListenLogData log;
  QHash<QString, RecapNames> known;
  for (int i = 0; i < 30; ++i)
    known.insert(u"local|/m/%1.mp3"_s.arg(i), {u"Song %1"_s.arg(i), u"Artist %1"_s.arg(i % 4)});
  qint64 march = 0;
  qint64 year = 0;
  QHash<QString, qint64> artistMs;
  for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
    if (random.bounded(5) == 0) continue;
    DayListening bucket;
    for (int n = 0; n < 3; ++n) {
      const int song = random.bounded(30);
      const qint64 ms = random.bounded(1, 600000);
      const QString id = u"local|/m/%1.mp3"_s.arg(song);
      const qint64* have = bucket.trackMs.find(id);
      bucket.trackMs.set(id, (have ? *have : 0) + ms);
      bucket.partMs[random.bounded(kListenDayParts)] += ms;
      if (day.month() == 3) {
        march += ms;
        artistMs[known.value(id).artist] += ms;
      }
      year += ms;
    }
    addDay(log, listen_days::dayKey(day), bucket);
  }
  const RecapData inMarch = computeRecap(log, march2025, lookupOf(known));
  EXPECT_EQ(inMarch.totalMs, march);
  EXPECT_EQ(computeRecap(log, RecapScope::ofYear(2025), lookupOf(known)).totalMs, year);
  ASSERT_TRUE(inMarch.topArtist);
  for (auto it = artistMs.cbegin(); it != artistMs.cend(); ++it)
    EXPECT_GE(artistMs.value(*inMarch.topArtist), it.value());
  ASSERT_EQ(inMarch.top5.size(), 5);
  for (qsizetype i = 1; i < inMarch.top5.size(); ++i) EXPECT_GE(inMarch.top5[i - 1].ms, inMarch.top5[i].ms);
  EXPECT_EQ(inMarch.topSource, u"pylo"_s);
}

TEST(RecapNotice, DueOnTheFirstFourDaysOnceAMonth) {
  const auto at = [](int month, int day) { return QDateTime(QDate(2026, month, day), QTime(9, 0)); };
  EXPECT_EQ(recapNoticeKey(QDate(2026, 3, 2)), u"2026-3"_s);
  EXPECT_EQ(recapNoticeDue(at(3, 1), true, {}), QDate(2026, 2, 1));
  EXPECT_EQ(recapNoticeDue(at(1, 4), true, u"2025-12"_s), QDate(2025, 12, 1));
  EXPECT_FALSE(recapNoticeDue(at(3, 5), true, {}));
  EXPECT_FALSE(recapNoticeDue(at(3, 2), false, {}));
  EXPECT_FALSE(recapNoticeDue(at(3, 2), true, u"2026-3"_s));
}

}  // namespace
}  // namespace pylo
