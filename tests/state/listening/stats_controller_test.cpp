#include "state/listening/stats_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/stats_store.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QDateTime at(int hour, int minute) { return QDateTime(QDate(2024, 3, 2), QTime(hour, minute)); }

class StatsControllerTest : public testing::Test {
 protected:
  std::unique_ptr<StatsController> make() {
    auto made = std::make_unique<StatsController>(store, &timers);
    made->clock = [this] { return now; };
    return made;
  }
  void play(const QStringList& ids) {
    for (const QString& id : ids) stats->noteListen(id);
  }
  QStringList countKeys() const { return stats->playCounts().keys(); }

  Preferences prefs;
  StatsStore store{prefs};
  test::ManualTimers timers;
  QDateTime now = at(9, 0);
  std::unique_ptr<StatsController> stats = make();
};

TEST_F(StatsControllerTest, ARepeatedSongMovesToTheFrontAndCountsTwice) {
  QSignalSpy told(stats.get(), &StatsController::changed);
  play({u"A"_s, u"B"_s, u"A"_s});
  EXPECT_EQ(stats->recents(), (QStringList{u"A"_s, u"B"_s}));
  EXPECT_EQ(stats->playCounts().at(u"A"_s), 2);
  EXPECT_EQ(stats->playCounts().at(u"B"_s), 1);
  EXPECT_EQ(countKeys(), (QStringList{u"A"_s, u"B"_s}));
  EXPECT_EQ(told.count(), 3);
  EXPECT_EQ(store.loadRecents(), (QStringList{u"A"_s, u"B"_s})) << "the recent songs are written at once";
}

TEST_F(StatsControllerTest, TheRecentSongsKeepTheLastEightButEveryCount) {
  for (int i = 1; i <= 9; ++i) stats->noteListen(u"s%1"_s.arg(i));
  EXPECT_EQ(stats->recents(),
            (QStringList{u"s9"_s, u"s8"_s, u"s7"_s, u"s6"_s, u"s5"_s, u"s4"_s, u"s3"_s, u"s2"_s}));
  EXPECT_EQ(stats->playCounts().at(u"s1"_s), 1);
  EXPECT_EQ(store.loadRecents(), stats->recents());
}

struct HourCase {
  int hour;
  int minute;
  DayPart part;
};

class DayPartOfPlayTest : public StatsControllerTest, public testing::WithParamInterface<HourCase> {};

TEST_P(DayPartOfPlayTest, APlayCountsForThePartOfItsLocalHour) {
  now = at(GetParam().hour, GetParam().minute);
  stats->noteListen(u"A"_s);
  for (DayPart part : kDayParts) {
    EXPECT_EQ(stats->dayPartPlays(u"A"_s, part), part == GetParam().part ? 1 : 0) << dayPartName(part).toStdString();
  }
  EXPECT_EQ(stats->playTimes().at(u"A"_s).keys(), QStringList{dayPartName(GetParam().part)});
}

INSTANTIATE_TEST_SUITE_P(Hours, DayPartOfPlayTest,
                         testing::Values(HourCase{0, 0, DayPart::night}, HourCase{4, 59, DayPart::night},
                                         HourCase{5, 0, DayPart::morning}, HourCase{11, 59, DayPart::morning},
                                         HourCase{12, 0, DayPart::afternoon}, HourCase{16, 59, DayPart::afternoon},
                                         HourCase{17, 0, DayPart::evening}, HourCase{21, 59, DayPart::evening},
                                         HourCase{22, 0, DayPart::night}, HourCase{23, 59, DayPart::night}),
                         [](const auto& info) {
                           return "h" + std::to_string(info.param.hour) + "m" + std::to_string(info.param.minute);
                         });

TEST_F(StatsControllerTest, ThePartsOfTheDayListTheirOwnPlaysOnly) {
  now = at(8, 0);
  play({u"morning"_s, u"both"_s});
  now = at(19, 0);
  play({u"both"_s, u"evening"_s, u"evening"_s});
  EXPECT_EQ(stats->idsForDayPart(DayPart::evening), (QStringList{u"evening"_s, u"both"_s}));
  EXPECT_EQ(stats->idsForDayPart(DayPart::morning), (QStringList{u"morning"_s, u"both"_s}));
  EXPECT_TRUE(stats->idsForDayPart(DayPart::night).isEmpty());
  EXPECT_EQ(stats->dayPartPlays(u"both"_s, DayPart::evening), 1);
  EXPECT_EQ(stats->dayPartPlays(u"never"_s, DayPart::evening), 0);
  EXPECT_EQ(stats->dayPartPlays(u"morning"_s, DayPart::evening), 0);
}

TEST_F(StatsControllerTest, TheMostPlayedComeFirstWithTiesInCountingOrder) {
  play({u"a"_s, u"b"_s, u"c"_s, u"c"_s, u"b"_s, u"c"_s, u"d"_s});
  EXPECT_EQ(stats->mostPlayedIds(), (QStringList{u"c"_s, u"b"_s, u"a"_s, u"d"_s}));
}

TEST_F(StatsControllerTest, ABurstOfPlaysIsSavedOnce5sAfterTheFirst) {
  for (int i = 0; i < 10; ++i) stats->noteListen(u"A"_s);
  EXPECT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{5000ms}) << "the wait is never restarted";
  EXPECT_TRUE(store.loadPlayCounts().isEmpty());
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"A"_s, 10}}));
  EXPECT_EQ(store.loadPlayTimes(), (PlayTimes{{u"A"_s, {{u"morning"_s, 10}}}}));
  stats->noteListen(u"B"_s);
  EXPECT_EQ(timers.started().size(), 2u) << "a play after the save waits again";
}

TEST_F(StatsControllerTest, AFlushWritesAtOnceAndASecondOneWritesNothing) {
  stats->noteListen(u"A"_s);
  stats->flush();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"A"_s, 1}}));
  EXPECT_EQ(store.loadPlayTimes(), (PlayTimes{{u"A"_s, {{u"morning"_s, 1}}}}));
  prefs.remove(u"playCounts"_s);
  stats->flush();
  EXPECT_FALSE(prefs.contains(u"playCounts"_s));
}

TEST_F(StatsControllerTest, HeldSavesCountInMemoryAndWriteNothingUntilTheReload) {
  stats->noteListen(u"old"_s);
  stats->flush();
  stats->holdSaves();
  // What the restore writes meanwhile.
  store.savePlayCounts(PlayCounts{{u"restored"_s, 7}});
  store.saveRecents({u"restored"_s});

  play({u"A"_s, u"A"_s});
  EXPECT_EQ(stats->playCounts().at(u"A"_s), 2);
  EXPECT_EQ(timers.pending(), 0);
  stats->flush();
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"restored"_s, 7}}));
  EXPECT_EQ(store.loadRecents(), QStringList{u"restored"_s}) << "the restore's recent songs stay";

  const PlayCountMap* counts = &stats->playCounts();
  QSignalSpy told(stats.get(), &StatsController::changed);
  stats->reload();
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(&stats->playCounts(), counts);
  EXPECT_EQ(countKeys(), QStringList{u"restored"_s});
  EXPECT_EQ(stats->recents(), QStringList{u"restored"_s});
  EXPECT_EQ(stats->playTimes().keys(), QStringList{u"old"_s}) << "the restore wrote no play times";

  stats->noteListen(u"B"_s);
  EXPECT_EQ(store.loadRecents(), (QStringList{u"B"_s, u"restored"_s}));
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"restored"_s, 7}, {u"B"_s, 1}}));
}

TEST_F(StatsControllerTest, AHoldDropsASaveThatWasWaiting) {
  stats->noteListen(u"A"_s);
  stats->holdSaves();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_FALSE(prefs.contains(u"playCounts"_s));
}

TEST_F(StatsControllerTest, StoredTablesComeBackInTheirStoredOrderAndNewSongsGoLast) {
  store.savePlayCounts(PlayCounts{{u"b"_s, 2}, {u"a"_s, 5}, {u"c"_s, 1}});
  store.savePlayTimes(PlayTimes{{u"b"_s, {{u"night"_s, 2}}}, {u"a"_s, {{u"night"_s, 2}, {u"evening"_s, 3}}}});
  store.saveRecents({u"c"_s, u"a"_s});
  stats = make();
  EXPECT_EQ(countKeys(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
  EXPECT_EQ(stats->recents(), (QStringList{u"c"_s, u"a"_s}));
  EXPECT_EQ(stats->playTimes().keys(), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(stats->idsForDayPart(DayPart::night), (QStringList{u"a"_s, u"b"_s})) << "equal plays: stored order";
  EXPECT_EQ(stats->dayPartPlays(u"a"_s, DayPart::evening), 3);
  stats->noteListen(u"0"_s);
  EXPECT_EQ(countKeys(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"0"_s}));
}

TEST_F(StatsControllerTest, DisposeFlushesAndTellsNoMore) {
  stats->noteListen(u"A"_s);
  stats->dispose();
  EXPECT_EQ(store.loadPlayCounts(), (PlayCounts{{u"A"_s, 1}}));
  QSignalSpy told(stats.get(), &StatsController::changed);
  stats->noteListen(u"B"_s);
  EXPECT_EQ(told.count(), 0);
}

}  // namespace
}  // namespace pylo
