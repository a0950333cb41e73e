#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "playback/queue_edit_fixture.h"
#include "ui/kit/toast_queue.h"
#include "ui/queue/queue_list_model.h"
#include "ui/queue/queue_undo.h"

namespace pylo {
namespace {

using namespace test;

class QueueUndoTest : public QueueEditTest {
 protected:
  void undo() {
    ASSERT_TRUE(toasts.hasAction());
    toasts.runAction(toasts.serial());
  }
  ToastQueue toasts{timers};
};

TEST_F(QueueUndoTest, RemovingShowsAToastAndUndoPutsTheSongBackAtItsPlace) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 4), 0));
  QueueListModel model(*player);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  test::await(removeFromQueue(*player, toasts, 2));
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "3"}));
  EXPECT_EQ(toasts.message(), QString::fromUtf8("Removed \u201cSong 2\u201d"));
  EXPECT_EQ(toasts.actionLabel(), "Undo");
  undo();
  EXPECT_TRUE(spinUntil([&] { return refs(*player).size() == 4; }));
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(removed.count(), 1);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.first().at(1).toInt(), 2) << "the row comes back where it was";
}

TEST_F(QueueUndoTest, RemovingThePlayingSongAndUndoReturnsToItsPosition) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 1));
  handler.position = 25000;
  test::await(removeFromQueue(*player, toasts, 1));
  EXPECT_EQ(player->currentTrack()->ref, "2");
  undo();
  EXPECT_TRUE(spinUntil([&] { return refs(*player).size() == 3; }));
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "2"}));
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(handler.position, 25000);
}

TEST_F(QueueUndoTest, RemovingTheOnlySongAndUndoRestoresTheQueue) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 1), 0));
  test::await(removeFromQueue(*player, toasts, 0));
  EXPECT_FALSE(player->hasQueue());
  undo();
  EXPECT_TRUE(spinUntil([&] { return player->hasQueue(); }));
  EXPECT_EQ(refs(*player), (QStringList{"0"}));
}

TEST_F(QueueUndoTest, AnIndexOutsideTheQueueDoesNothing) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 2), 0));
  test::await(removeFromQueue(*player, toasts, 2));
  test::await(removeFromQueue(*player, toasts, -1));
  EXPECT_EQ(refs(*player).size(), 2);
  EXPECT_FALSE(toasts.shown());
}

TEST_F(QueueUndoTest, LeavingFindsTheSongNearItsOldRowAndIgnoresOneThatLeft) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 5), 0));
  // The row was built when song 3 stood at 1; the queue changed under it since.
  test::await(leaveQueue(*player, toasts, 1, "local:3"));
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "2", "4"}));
  toasts.dismiss(toasts.serial());
  test::await(leaveQueue(*player, toasts, 3, "local:3"));
  EXPECT_EQ(refs(*player).size(), 4);
  EXPECT_FALSE(toasts.shown());
}

TEST_F(QueueUndoTest, ClearingShowsAToastAndUndoBringsTheQueueBack) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 1));
  clearQueueWithUndo(*player, toasts);
  EXPECT_TRUE(spinUntil([&] { return !player->hasQueue(); }));
  EXPECT_EQ(toasts.message(), "Queue cleared");
  undo();
  EXPECT_TRUE(spinUntil([&] { return player->hasQueue(); }));
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "2"}));
  EXPECT_EQ(player->currentIndex(), 1);
}

TEST_F(QueueUndoTest, ClearingAnEmptyQueueShowsNothing) {
  auto player = make();
  clearQueueWithUndo(*player, toasts);
  EXPECT_FALSE(toasts.shown());
}

}  // namespace
}  // namespace pylo
