#include <gtest/gtest.h>

#include "domain/listening/listen_recording.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace listen_edits;

TEST(ListenRecording, AudioTimeOfABucketWithoutOneStartsFromItsWallClockTotal) {
  const test::ScopedTimeZone zone("UTC");
  ListenLogData log;
  DayListening read;
  read.partMs[1] = 100;
  log.days.set(u"1970-01-01"_s, read);
  ListenDirt dirt;
  recordPlaytime(log, u"a"_s, 50, 3600000 * 13, 75, dirt);
  EXPECT_EQ(log.days.at(u"1970-01-01"_s).audioMs, 175);
  recordPlaytime(log, u"a"_s, 50, 3600000 * 13 + 50, std::nullopt, dirt);
  EXPECT_EQ(log.days.at(u"1970-01-01"_s).audioMs, 225);
  EXPECT_EQ(dirt.months, QSet<QString>{u"1970-01"_s});
}

TEST(ListenRecording, ASkipWithoutASongCountsNoEarlySkip) {
  ListenLogData log;
  ListenDirt dirt;
  recordTrackEnd(log, false, 1000, true, std::nullopt, dirt);
  const DayListening& day = log.days.at(log.days.keys().first());
  EXPECT_EQ(day.skipped, 1);
  EXPECT_TRUE(day.earlySkips.isEmpty());
}

TEST(ListenRecording, MergingManyPlaysIntoAnEmptyLogKeepsTheNewestUpToTheCap) {
  ListenLogData log;
  ListenLogData older;
  for (int i = 0; i < 6000; ++i) older.plays.append({u"a"_s, qint64(i) * 1000, 10});
  ListenDirt dirt;
  mergeNewer(log, older, dirt);
  ASSERT_EQ(log.plays.size(), kMaxListenPlays);
  EXPECT_EQ(log.plays.front().endMs, 1000000);
  EXPECT_TRUE(log.playsTrimmed);
  EXPECT_TRUE(dirt.index);
}

TEST(ListenRecording, MergingWhatTheLogAlreadyCoversChangesNothing) {
  const test::ScopedTimeZone zone("UTC");
  ListenLogData log;
  ListenDirt dirt;
  const qint64 day = 86400000;
  recordPlaytime(log, u"a"_s, 1000, 10 * day, std::nullopt, dirt);
  ListenLogData older;
  DayListening earlier;
  earlier.partMs[0] = 5;
  older.days.set(u"1970-01-03"_s, earlier);
  older.plays.append({u"b"_s, 3 * day, 5});
  older.sessions.append({3 * day - 5, 3 * day});
  const ListenLogData before = log;
  ListenDirt merged;
  mergeNewer(log, older, merged);
  EXPECT_FALSE(merged.any());
  EXPECT_EQ(log.plays, before.plays);
  EXPECT_EQ(log.sessions, before.sessions);
  EXPECT_EQ(log.days.keys(), before.days.keys());
}

TEST(ListenRecording, TheLatestDayIsAddedToOnlyWhenAllItsOlderPlaysAreNewer) {
  const test::ScopedTimeZone zone("UTC");
  const qint64 day = 86400000;
  ListenLogData log;
  ListenDirt dirt;
  recordPlaytime(log, u"a"_s, 1000, 10 * day + 1000, std::nullopt, dirt);
  ListenLogData older;
  DayListening latest;
  latest.partMs[3] = 50;
  older.days.set(u"1970-01-11"_s, latest);
  older.plays.append({u"b"_s, 10 * day + 500, 5});
  older.plays.append({u"b"_s, 10 * day + 5000, 5});
  ListenLogData mixed = log;
  mergeNewer(mixed, older, dirt);
  EXPECT_EQ(mixed.days.at(u"1970-01-11"_s).totalMs(), 1000);
  older.plays.removeFirst();
  mergeNewer(log, older, dirt);
  EXPECT_EQ(log.days.at(u"1970-01-11"_s).totalMs(), 1050);
}

}  // namespace
}  // namespace pylo
