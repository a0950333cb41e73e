#include <gtest/gtest.h>

#include <QSignalSpy>

#include "state/listening/listening_stats_controller.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

// Stands for the log, the library or the tags: something that tells of its changes.
class FakeInput : public QObject {
  Q_OBJECT
 signals:
  void changed();
};

struct ListeningStatsControllerTest : ::testing::Test {
  ListeningStatsControllerTest() {
    controller.listenTo(&log, &FakeInput::changed);
    controller.listenTo(&tags, &FakeInput::changed);
  }

  void addListening(qint64 ms) {
    DayListening bucket;
    bucket.partMs[3] = ms;
    data.days.set(listen_days::dayKey(today), bucket);
  }

  ListeningStatsController::Inputs inputs() {
    return {[this]() -> const ListenLogData& {
              ++counts;
              return data;
            },
            [] { return StatsLibrary{}; }, [this] { return today; }};
  }

  StatsQuery query(QString locale = QStringLiteral("en")) {
    return {today, today, std::nullopt, QStringLiteral("pylo"), locale, {}};
  }

  QDate today{2024, 6, 12};
  ListenLogData data;
  int counts = 0;
  FakeInput log;
  FakeInput tags;
  test::ManualTimers timers;
  ListeningStatsController controller{inputs(), timers};
  QSignalSpy told{&controller, &ListeningStatsController::changed};
};

TEST_F(ListeningStatsControllerTest, GivesTheKeptCountForAnEqualQuery) {
  addListening(1000);
  EXPECT_EQ(controller.statsFor(query()).listenedMs, 1000);
  StatsQuery other = query();
  other.words.unknownAlbum = QStringLiteral("Other words");
  controller.statsFor(other);
  EXPECT_EQ(counts, 1);
  controller.statsFor(query(QStringLiteral("fr")));
  EXPECT_EQ(counts, 2);
  EXPECT_EQ(told.count(), 0);
}

TEST_F(ListeningStatsControllerTest, NothingHappensBeforeTheFirstQuery) {
  emit log.changed();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(counts, 0);
}

TEST_F(ListeningStatsControllerTest, WhileShownAChangeRecountsOnce300msLater) {
  controller.statsFor(query());
  addListening(2000);
  emit log.changed();
  emit tags.changed();
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), 300ms);
  EXPECT_EQ(counts, 1);
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(counts, 2);
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(controller.statsFor(query()).listenedMs, 2000);
  EXPECT_EQ(counts, 2);
}

TEST_F(ListeningStatsControllerTest, AQueryCountsAtOnceAndDropsThePendingRecount) {
  controller.statsFor(query());
  emit log.changed();
  controller.statsFor(query(QStringLiteral("fr")));
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(counts, 2);
  EXPECT_EQ(told.count(), 0);
}

TEST_F(ListeningStatsControllerTest, WhileHiddenChangesOnlyMarkTheCountStale) {
  controller.statsFor(query());
  controller.setShown(false);
  addListening(3000);
  emit log.changed();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(counts, 1);
  controller.setShown(true);
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(controller.statsFor(query()).listenedMs, 3000);
  EXPECT_EQ(counts, 2);
  EXPECT_EQ(told.count(), 0);
}

TEST_F(ListeningStatsControllerTest, HidingCancelsAPendingRecountAndMarksStale) {
  controller.statsFor(query());
  emit log.changed();
  QSignalSpy shown(&controller, &ListeningStatsController::shownChanged);
  controller.setShown(false);
  controller.setShown(false);
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(timers.pending(), 0);
  controller.setShown(true);
  controller.statsFor(query());
  EXPECT_EQ(counts, 2);
}

TEST_F(ListeningStatsControllerTest, HidingWithoutAPendingRecountKeepsTheCount) {
  controller.statsFor(query());
  controller.setShown(false);
  controller.setShown(true);
  controller.statsFor(query());
  EXPECT_EQ(counts, 1);
}

TEST_F(ListeningStatsControllerTest, DisposeStopsListeningAndTheTimer) {
  controller.statsFor(query());
  emit log.changed();
  controller.dispose();
  EXPECT_EQ(timers.pending(), 0);
  emit log.changed();
  emit tags.changed();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(told.count(), 0);
}

}  // namespace
}  // namespace pylo

#include "listening_stats_controller_test.moc"
