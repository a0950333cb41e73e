#include <gtest/gtest.h>

#include <QDateTime>

#include "data/listening/listen_log.h"
#include "domain/listening/listen_queries.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/files.h"
#include "support/manual_timers.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::fileBytes;
using test::putFile;

qint64 localMs(int year, int month, int day, int hour, int minute, int second) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toMSecsSinceEpoch();
}

class ListenLogTest : public testing::Test {
 protected:
  test::FaultyStorage storage;
  test::ManualTimers timers;
  std::unique_ptr<ListenLog> log = std::make_unique<ListenLog>(storage, timers);
  QStringList quarantined;

  void SetUp() override {
    log->onQuarantine = [this](const QString& store) { quarantined.append(store); };
  }
  void load() { await(log->load()); }
  void flush() { await(log->flush()); }
  QByteArray file(const QString& key) const { return fileBytes(storage.pathOf(key)); }
  void put(const QString& key, const QByteArray& bytes) { putFile(storage.pathOf(key), bytes); }
  bool exists(const QString& key) const { return QFileInfo::exists(storage.pathOf(key)); }
  // A new log over the same files, loaded.
  void reload() {
    log = std::make_unique<ListenLog>(storage, timers);
    log->onQuarantine = [this](const QString& store) { quarantined.append(store); };
    load();
  }
};

TEST_F(ListenLogTest, IgnoresRecordingBeforeTheLoadAndEmptyStretches) {
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 5, 12, 0, 0));
  log->noteTrackEnd(true, localMs(2024, 3, 5, 12, 0, 0));
  load();
  log->addPlaytime(u"a"_s, 0, localMs(2024, 3, 5, 12, 0, 0));
  EXPECT_TRUE(listen_queries::isEmpty(log->data()));
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(ListenLogTest, WritesTheMonthTwentySecondsAfterTheFirstChangeByteForByte) {
  const test::ScopedTimeZone zone("UTC");
  load();
  const qint64 end = localMs(2024, 3, 5, 13, 0, 0);
  log->addPlaytime(u"a"_s, 15000, end - 15000);
  log->addPlaytime(u"a"_s, 15000, end, 30000);
  log->noteTrackEnd(false, end, true, u"a"_s);
  ASSERT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{ListenLog::saveDelay}));
  EXPECT_EQ(log->data().plays, (QList<PlayEvent>{{u"a"_s, end, 30000}}));
  EXPECT_EQ(log->data().sessions, (QList<ListenSession>{{end - 30000, end}}));
  ASSERT_TRUE(timers.fireNext());
  flush();
  EXPECT_EQ(file(u"listen_log/2024-03.json"_s),
            QByteArray(R"({"v":2,"days":{"2024-03-05":{"p":[0,0,0,30000,0,0],"t":{"a":30000},"a":45000,"s":1,)"
                       R"("sk":{"a":1}}},"sessions":[{"s":)") +
                QByteArray::number(end - 30000) + R"(,"e":)" + QByteArray::number(end) +
                R"(}],"plays":[{"t":"a","e":)" + QByteArray::number(end) + R"(,"m":30000}]})");
  EXPECT_FALSE(exists(u"listen_log/index.json"_s));
}

TEST_F(ListenLogTest, APauseOfSixMinutesStartsANewPlayAndSession) {
  load();
  const qint64 t = localMs(2024, 3, 5, 10, 0, 0);
  log->addPlaytime(u"a"_s, 1000, t);
  log->addPlaytime(u"b"_s, 1000, t + 1000);
  log->addPlaytime(u"b"_s, 1000, t + 1000 + 6 * 60000);
  EXPECT_EQ(log->data().plays.size(), 3);
  EXPECT_EQ(log->data().sessions, (QList<ListenSession>{{t - 1000, t + 1000}, {t + 6 * 60000, t + 1000 + 6 * 60000}}));
}

TEST_F(ListenLogTest, AClockSetBackNeitherRunsTimeBackwardsNorUnordersTheLists) {
  load();
  const qint64 t = localMs(2024, 3, 5, 10, 0, 0);
  log->addPlaytime(u"a"_s, 15000, t);
  log->addPlaytime(u"a"_s, 15000, t - 3600000);
  log->addPlaytime(u"a"_s, 15000, t - 3600000 + 15000);
  const ListenLogData& data = log->data();
  EXPECT_EQ(data.plays, (QList<PlayEvent>{{u"a"_s, t - 3600000 + 15000, 30000}, {u"a"_s, t, 15000}}));
  EXPECT_EQ(data.sessions, (QList<ListenSession>{{t - 3600000 - 15000, t - 3600000 + 15000}, {t - 15000, t}}));
  for (const ListenSession& session : data.sessions) EXPECT_LE(session.startMs, session.endMs);
  // An overlapping stretch inside the last session leaves its end alone.
  log->addPlaytime(u"b"_s, 5000, t - 2000);
  EXPECT_EQ(log->data().sessions.last(), (ListenSession{t - 15000, t}));
}

class ListenLogZones : public ListenLogTest, public testing::WithParamInterface<const char*> {};

TEST_P(ListenLogZones, AStretchAcrossMidnightAtTheMonthsEndCountsForTheNewDay) {
  const test::ScopedTimeZone zone(GetParam());
  load();
  const qint64 first = localMs(2024, 1, 31, 23, 59, 58);
  log->addPlaytime(u"a"_s, 15000, first);
  const qint64 second = localMs(2024, 2, 1, 0, 0, 5);
  log->addPlaytime(u"a"_s, 7000, second);
  ASSERT_TRUE(log->data().days.contains(u"2024-02-01"_s));
  EXPECT_EQ(log->data().days.at(u"2024-02-01"_s).partMs[0], 7000);
  EXPECT_EQ(log->data().days.at(u"2024-01-31"_s).partMs[5], 15000);
  flush();
  // The play moved to February with its end; the session stays with its start in January.
  EXPECT_EQ(file(u"listen_log/2024-01.json"_s),
            QByteArray(R"({"v":2,"days":{"2024-01-31":{"p":[0,0,0,0,0,15000],"t":{"a":15000},"a":15000}},)") +
                R"("sessions":[{"s":)" + QByteArray::number(first - 15000) + R"(,"e":)" + QByteArray::number(second) +
                R"(}],"plays":[]})");
  EXPECT_EQ(file(u"listen_log/2024-02.json"_s),
            QByteArray(R"({"v":2,"days":{"2024-02-01":{"p":[7000,0,0,0,0,0],"t":{"a":7000},"a":7000}},)") +
                R"("sessions":[],"plays":[{"t":"a","e":)" + QByteArray::number(second) + R"(,"m":22000}]})");
  reload();
  EXPECT_EQ(log->data().plays, (QList<PlayEvent>{{u"a"_s, second, 22000}}));
  EXPECT_EQ(log->data().sessions, (QList<ListenSession>{{first - 15000, second}}));
}

INSTANTIATE_TEST_SUITE_P(Zones, ListenLogZones,
                         testing::Values("UTC", "America/New_York", "Asia/Kolkata", "Pacific/Chatham"));

TEST_F(ListenLogTest, ALeftoverStandsInOnlyForAMissingMonthFile) {
  put(u"listen_log/2024-05.json.new"_s, R"({"v":2,"days":{"2024-05-01":{"p":[5]}}})");
  put(u"listen_log/2024-06.json"_s, R"({"v":1,"days":{"2024-06-01":{"p":[6]}}})");
  put(u"listen_log/2024-06.json.new"_s, R"({"v":2,"days":{"2024-06-02":{"p":[7]}}})");
  put(u"listen_log/notes.txt"_s, "x");
  put(u"listen_log/old/2024-07.json"_s, R"({"v":2,"days":{"2024-07-01":{"p":[8]}}})");
  put(u"listen_log/index.json"_s, R"({"playsTrimmed":true})");
  load();
  EXPECT_EQ(log->data().days.keys(), (QStringList{u"2024-05-01"_s, u"2024-06-01"_s}));
  EXPECT_TRUE(log->data().playsTrimmed);
  EXPECT_TRUE(quarantined.isEmpty());
}

TEST_F(ListenLogTest, AMonthOfANewerVersionIsNeitherLoadedNorWrittenOver) {
  const test::ScopedTimeZone zone("UTC");
  const QByteArray newer = R"({"v":3,"days":{"2024-05-01":{"p":[5]}},"more":1})";
  put(u"listen_log/2024-05.json"_s, newer);
  load();
  EXPECT_TRUE(log->data().days.isEmpty());
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 5, 2, 12, 0, 0));
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 6, 2, 12, 0, 0));
  flush();
  EXPECT_EQ(file(u"listen_log/2024-05.json"_s), newer);
  EXPECT_TRUE(exists(u"listen_log/2024-06.json"_s));
  EXPECT_TRUE(quarantined.isEmpty());
}

TEST_F(ListenLogTest, AnUnreadableMonthIsSetAsideAndASecondOneNeverReplacesTheFirstCopy) {
  put(u"listen_log/2024-03.json"_s, "[]");
  put(u"listen_log/2024-04.json"_s, R"({"v":2,"days":{"2024-04-01":{"p":[5]}}})");
  load();
  EXPECT_EQ(file(u"listen_log/2024-03.json.corrupt"_s), "[]");
  EXPECT_FALSE(exists(u"listen_log/2024-03.json"_s));
  EXPECT_EQ(log->data().days.keys(), QStringList{u"2024-04-01"_s});
  EXPECT_EQ(quarantined, QStringList{ListenLog::storeName});

  put(u"listen_log/2024-03.json"_s, R"({"v":2,"plays":{}})");
  reload();
  EXPECT_EQ(file(u"listen_log/2024-03.json.corrupt"_s), "[]");
  EXPECT_EQ(file(u"listen_log/2024-03.json.corrupt.2"_s), R"({"v":2,"plays":{}})");
  EXPECT_FALSE(exists(u"listen_log/2024-03.json"_s));
}

TEST_F(ListenLogTest, AMonthThatCouldNotBeReadIsNotWipedByTheNextSave) {
  const test::ScopedTimeZone zone("UTC");
  const QByteArray march = R"({"v":2,"days":{"2024-03-01":{"p":[5],"t":{"x":5}}},"sessions":[],"plays":[]})";
  put(u"listen_log/2024-02.json"_s, R"({"v":2,"days":{"2024-02-01":{"p":[4]}}})");
  put(u"listen_log/2024-03.json"_s, march);
  put(u"listen_log/2024-04.json"_s, R"({"v":2,"days":{"2024-04-01":{"p":[6]}}})");
  storage.failRead = [](const QString& key) { return key == u"listen_log/2024-03.json"_s; };
  load();
  EXPECT_TRUE(log->loaded());
  EXPECT_EQ(log->data().days.keys(), QStringList{u"2024-02-01"_s});
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 2, 12, 0, 0));
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 4, 2, 12, 0, 0));
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 2, 2, 12, 0, 0));
  flush();
  EXPECT_EQ(file(u"listen_log/2024-03.json"_s), march);
  EXPECT_EQ(file(u"listen_log/2024-04.json"_s), R"({"v":2,"days":{"2024-04-01":{"p":[6]}}})");
  EXPECT_TRUE(file(u"listen_log/2024-02.json"_s).contains("2024-02-02"));
}

TEST_F(ListenLogTest, AFailedListingWritesNothingOver) {
  const test::ScopedTimeZone zone("UTC");
  const QByteArray march = R"({"v":2,"days":{"2024-03-01":{"p":[5]}}})";
  put(u"listen_log/2024-03.json"_s, march);
  storage.failList = true;
  load();
  EXPECT_TRUE(log->loaded());
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 2, 12, 0, 0));
  flush();
  EXPECT_EQ(file(u"listen_log/2024-03.json"_s), march);
}

TEST_F(ListenLogTest, AFailedWriteKeepsItsMonthForTheNextSave) {
  const test::ScopedTimeZone zone("UTC");
  load();
  storage.failWrite = [](const QString& key) { return key == u"listen_log/2024-03.json"_s; };
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 2, 12, 0, 0));
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 4, 2, 12, 0, 0));
  flush();
  EXPECT_FALSE(exists(u"listen_log/2024-03.json"_s));
  EXPECT_TRUE(exists(u"listen_log/2024-04.json"_s));
  storage.failWrite = {};
  const int before = storage.writes;
  flush();
  EXPECT_TRUE(exists(u"listen_log/2024-03.json"_s));
  EXPECT_EQ(storage.writes, before + 1);
  flush();
  EXPECT_EQ(storage.writes, before + 1);
}

TEST_F(ListenLogTest, TheFiveThousandAndFirstPlayTrimsTheOldestAndMarksTheIndex) {
  const test::ScopedTimeZone zone("UTC");
  load();
  const qint64 t = localMs(2024, 3, 2, 12, 0, 0);
  for (int i = 0; i <= 5000; ++i) log->addPlaytime(i % 2 ? u"a"_s : u"b"_s, 1000, t + i * 1000);
  EXPECT_EQ(log->data().plays.size(), 5000);
  EXPECT_EQ(log->data().plays.front().endMs, t + 1000);
  EXPECT_TRUE(log->data().playsTrimmed);
  flush();
  EXPECT_EQ(file(u"listen_log/index.json"_s), R"({"v":2,"playsTrimmed":true})");
}

TEST_F(ListenLogTest, ARestoreReplacesTheLogAndRetiresBothSingleFiles) {
  const test::ScopedTimeZone zone("UTC");
  put(u"listen_log/2023-01.json"_s, R"({"v":2,"days":{"2023-01-01":{"p":[5]}}})");
  const qint64 end = localMs(2024, 2, 3, 12, 0, 0);
  put(u"listen_log.restore.json"_s,
      QByteArray(R"({"v":1,"exportedAt":"x","days":{"2024-02-03":{"p":[0,0,0,9]}},"plays":[{"t":"a","e":)") +
          QByteArray::number(end) + R"(,"m":9}],"playsTrimmed":true})");
  put(u"listen_log.json"_s, R"({"v":2,"days":{"2022-01-01":{"p":[5]}}})");
  load();
  EXPECT_EQ(log->data().days.keys(), QStringList{u"2024-02-03"_s});
  EXPECT_FALSE(exists(u"listen_log/2023-01.json"_s));
  EXPECT_FALSE(exists(u"listen_log.restore.json"_s));
  EXPECT_FALSE(exists(u"listen_log.json"_s));
  EXPECT_EQ(file(u"listen_log/2024-02.json"_s),
            QByteArray(R"({"v":2,"days":{"2024-02-03":{"p":[0,0,0,9,0,0],"t":{}}},"sessions":[],"plays":[{"t":"a","e":)") +
                QByteArray::number(end) + R"(,"m":9}]})");
  EXPECT_EQ(file(u"listen_log/index.json"_s), R"({"v":2,"playsTrimmed":true})");
}

TEST_F(ListenLogTest, ARestoreOfAnUnknownVersionIsSetAsideAndTheMonthsStay) {
  put(u"listen_log/2023-01.json"_s, R"({"v":2,"days":{"2023-01-01":{"p":[5]}}})");
  put(u"listen_log.restore.json"_s, R"({"v":3})");
  load();
  EXPECT_EQ(log->data().days.keys(), QStringList{u"2023-01-01"_s});
  EXPECT_EQ(file(u"listen_log.restore.json.corrupt"_s), R"({"v":3})");
  EXPECT_EQ(quarantined, QStringList{ListenLog::storeName});
}

TEST_F(ListenLogTest, AnOlderFileIsMergedWhereTheMonthsLackItThenDeleted) {
  const test::ScopedTimeZone zone("UTC");
  const qint64 latest = localMs(2024, 3, 5, 12, 0, 0);
  put(u"listen_log/2024-03.json"_s, QByteArray(R"({"v":2,"days":{"2024-03-05":{"p":[0,0,0,100],"t":{"a":100}}},)") +
                                        R"("plays":[{"t":"a","e":)" + QByteArray::number(latest) + R"(,"m":100}]})");
  const qint64 newer = localMs(2024, 3, 5, 18, 0, 0);
  put(u"listen_log.json.new"_s,
      QByteArray(R"({"v":2,"days":{"2024-03-01":{"p":[1]},"2024-03-05":{"p":[0,0,0,0,50],"t":{"b":50}},)") +
          R"("2023-07-01":{"p":[7]}},"plays":[{"t":"b","e":)" + QByteArray::number(newer) +
          R"(,"m":50},{"t":"c","e":5,"m":5}]})");
  load();
  EXPECT_EQ(log->data().days.keys(), (QStringList{u"2024-03-05"_s, u"2023-07-01"_s}));
  const DayListening& day = log->data().days.at(u"2024-03-05"_s);
  EXPECT_EQ(day.totalMs(), 150);
  EXPECT_EQ(day.audioMs, 150);
  EXPECT_EQ(log->data().plays.size(), 3);
  EXPECT_FALSE(exists(u"listen_log.json.new"_s));
  EXPECT_TRUE(exists(u"listen_log/2023-07.json"_s));
  EXPECT_TRUE(exists(u"listen_log/1970-01.json"_s));
}

TEST_F(ListenLogTest, AnImportChangedBeforeItsSaveEndedStaysForTheNextLoad) {
  put(u"listen_log.json"_s, R"({"v":2,"days":{"2024-03-01":{"p":[1]}}})");
  storage.failWrite = [this](const QString& key) {
    if (key.startsWith(u"listen_log/"_s)) put(u"listen_log.json"_s, R"({"v":2,"days":{"2024-03-02":{"p":[1]}}})");
    return false;
  };
  load();
  EXPECT_TRUE(exists(u"listen_log.json"_s));
  storage.failWrite = {};
  reload();
  EXPECT_TRUE(log->data().days.contains(u"2024-03-02"_s));
  EXPECT_FALSE(exists(u"listen_log.json"_s));
}

TEST_F(ListenLogTest, DisposeDropsThePendingSave) {
  load();
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 2, 12, 0, 0));
  EXPECT_EQ(timers.pending(), 1);
  log->dispose();
  EXPECT_EQ(timers.pending(), 0);
  log->addPlaytime(u"a"_s, 1000, localMs(2024, 3, 2, 12, 0, 0));
  EXPECT_EQ(timers.pending(), 0);
}

}  // namespace
}  // namespace pylo
