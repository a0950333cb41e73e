#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "playback/queue_edit_fixture.h"
#include "ui/queue/queue_list_model.h"

namespace pylo {
namespace {

using namespace test;

class QueueListModelTest : public QueueEditTest {
 protected:
  QStringList titles(const QueueListModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
      out.append(model.data(model.index(row), QueueListModel::TitleRole).toString());
    return out;
  }
  QStringList queueTitles(PlayerController& player) {
    QStringList out;
    for (const TrackPtr& track : player.queue()) out.append(track->title);
    return out;
  }
  // (first, last) of each signal's rows, or (first, destination) for moves.
  static QList<std::pair<int, int>> ranges(const QSignalSpy& spy, int second = 2) {
    QList<std::pair<int, int>> out;
    for (const QList<QVariant>& call : spy) out.append({call.at(1).toInt(), call.at(second).toInt()});
    return out;
  }
};

TEST_F(QueueListModelTest, EditsBecomeRowInsertsMovesAndRemovalsNotResets) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 5), 0));
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  ASSERT_EQ(model.count(), 5);

  test::await(player->addToQueue(extra()));
  EXPECT_EQ(ranges(inserted), (QList<std::pair<int, int>>{{5, 5}}));
  EXPECT_EQ(titles(model), queueTitles(*player));

  test::await(player->reorder(1, 3));
  EXPECT_EQ(ranges(moved, 4), (QList<std::pair<int, int>>{{1, 4}})) << "row 1 goes before the old row 4";
  EXPECT_EQ(titles(model), queueTitles(*player));

  test::await(player->reorder(4, 0));
  EXPECT_EQ(ranges(moved, 4).last(), (std::pair<int, int>{4, 0}));
  EXPECT_EQ(titles(model), queueTitles(*player));

  test::await(player->removeAt(2));
  EXPECT_EQ(ranges(removed), (QList<std::pair<int, int>>{{2, 2}}));
  EXPECT_EQ(titles(model), queueTitles(*player));
  EXPECT_EQ(reset.count(), 0);

  test::await(player->playFromTracks(songs("local", 3), 0));
  EXPECT_EQ(reset.count(), 1) << "only a new list resets";
  EXPECT_EQ(titles(model), queueTitles(*player));
}

TEST_F(QueueListModelTest, TwoEditsBetweenChangesReplaceOnlyTheRowsBetweenThem) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 6), 0));
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  // Rows 1 and 4 go in one transaction, before the player tells of a change.
  test::await(player->model().transact([](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    QCoro::Task<PlayerResult> first = t.removeAt(4);
    co_await std::move(first);
    QCoro::Task<PlayerResult> second = t.removeAt(1);
    co_return co_await std::move(second);
  }));
  emit player->changed();
  EXPECT_EQ(titles(model), queueTitles(*player));
  EXPECT_EQ(ranges(removed), (QList<std::pair<int, int>>{{1, 4}}));
  EXPECT_EQ(ranges(inserted), (QList<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(reset.count(), 0);
}

TEST_F(QueueListModelTest, RowKeysFollowTheIndexAfterAnEdit) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 4), 0));
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model.data(model.index(2), QueueListModel::RowKeyRole).toString(), "q2local:2");
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  test::await(player->removeAt(1));
  EXPECT_EQ(model.data(model.index(1), QueueListModel::RowKeyRole).toString(), "q1local:2");
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 2);
}

TEST_F(QueueListModelTest, TheCurrentRowFollowsThePlayerAndTheTotalSumsTheLengths) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 4, 60000), 0));
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model.totalMs(), 240000);
  EXPECT_TRUE(model.data(model.index(0), QueueListModel::CurrentRole).toBool());
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  test::await(player->playQueueItem(2));
  EXPECT_EQ(model.currentIndex(), 2);
  EXPECT_FALSE(model.data(model.index(0), QueueListModel::CurrentRole).toBool());
  EXPECT_TRUE(model.data(model.index(2), QueueListModel::CurrentRole).toBool());
  QList<int> touched;
  for (const QList<QVariant>& call : changed) touched.append(call.at(0).toModelIndex().row());
  EXPECT_TRUE(touched.contains(0) && touched.contains(2));
}

TEST_F(QueueListModelTest, AnEmptyQueueHasNoRowsAndNoCurrentRow) {
  auto player = make();
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model.count(), 0);
  EXPECT_EQ(model.currentIndex(), -1);
  EXPECT_EQ(model.totalMs(), 0);
}

}  // namespace
}  // namespace pylo
