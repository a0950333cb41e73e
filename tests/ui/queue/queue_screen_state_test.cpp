#include <QFile>

#include "playback/queue_edit_fixture.h"
#include "ui/kit/toast_queue.h"
#include "ui/queue/queue_drop.h"
#include "ui/queue/queue_screen_state.h"

namespace pylo {
namespace {

using namespace test;

class QueueScreenStateTest : public QueueEditTest {
 protected:
  ToastQueue toasts{timers};
};

TEST_F(QueueScreenStateTest, ADraggedRowReachesThePlayerOnDrop) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 5), 0));
  QueueScreenState state(*player, toasts);
  QueueReorder& reorder = *state.reorder();
  reorder.begin(0, 0, 64);
  reorder.dragTo(140);
  EXPECT_EQ(refs(*player), (QStringList{"0", "1", "2", "3", "4"})) << "the queue moves only on the drop";
  reorder.drop();
  EXPECT_TRUE(spinUntil([&] { return refs(*player).first() != "0"; }));
  EXPECT_EQ(refs(*player), (QStringList{"1", "2", "0", "3", "4"}));
  EXPECT_EQ(player->currentTrack()->ref, "0") << "the playing entry stays current";
}

TEST_F(QueueScreenStateTest, KeyboardMovesReachThePlayer) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 4), 0));
  QueueScreenState state(*player, toasts);
  EXPECT_EQ(state.reorder()->moveDown(1), 2);
  EXPECT_TRUE(spinUntil([&] { return refs(*player).at(2) == "1"; }));
  EXPECT_EQ(state.reorder()->moveUp(3), 2);
  EXPECT_TRUE(spinUntil([&] { return refs(*player).at(2) == "3"; }));
  EXPECT_EQ(refs(*player), (QStringList{"0", "2", "3", "1"}));
  EXPECT_EQ(state.reorder()->moveUp(0), -1);
}

TEST_F(QueueScreenStateTest, TheHeaderAndTheCountLineFollowTheQueue) {
  auto player = make();
  QueueScreenState state(*player, toasts);
  EXPECT_FALSE(state.hasCurrent());
  EXPECT_FALSE(state.hasEntries());
  EXPECT_EQ(state.countLine(), "0 tracks · under a minute");
  EXPECT_FALSE(state.glowShown()) << "no glow without a song";
  test::await(player->playFromTracks(songs("local", 3, 600000), 1));
  EXPECT_TRUE(state.hasEntries());
  EXPECT_EQ(state.countLine(), "3 tracks · 30 min");
  EXPECT_TRUE(state.currentLine().startsWith("Song 1"));
  EXPECT_TRUE(state.glowShown());
  EXPECT_EQ(state.glowColour(), state.currentGradientStart());
  bool tint = false;
  state.artTint = [&tint] { return tint; };
  EXPECT_FALSE(state.glowShown()) << "pages that keep their own colours draw no glow";
}

TEST_F(QueueScreenStateTest, PlayAndRemoveGoToThePlayer) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 3), 0));
  QueueScreenState state(*player, toasts);
  state.play(2);
  EXPECT_TRUE(spinUntil([&] { return player->currentIndex() == 2; }));
  state.remove(0);
  EXPECT_TRUE(spinUntil([&] { return refs(*player).size() == 2; }));
  EXPECT_TRUE(toasts.hasAction());
  EXPECT_FALSE(state.leave(0, "local:0")) << "a song that left already brings its row back";
  EXPECT_TRUE(state.leave(5, "local:2"));
  EXPECT_TRUE(spinUntil([&] { return refs(*player).size() == 1; }));
}

TEST_F(QueueScreenStateTest, SavingHandsOnTheQueueInQueueOrder) {
  auto player = make();
  QueueScreenState state(*player, toasts);
  EXPECT_FALSE(state.canSave()) << "without a place to keep playlists nothing is offered";
  QList<QStringList> kept;
  state.keepAsPlaylist = [&kept](const TrackList& tracks) {
    QStringList ids;
    for (const TrackPtr& track : tracks) ids.append(track->id);
    kept.append(ids);
  };
  EXPECT_TRUE(state.canSave());
  state.saveAsPlaylist();
  EXPECT_TRUE(kept.isEmpty()) << "an empty queue makes no playlist";
  test::await(player->playFromTracks(songs("local", 3), 2));
  state.saveAsPlaylist();
  EXPECT_EQ(kept, (QList<QStringList>{{"local:0", "local:1", "local:2"}})) << "the stored order, not the play order";
  EXPECT_FALSE(toasts.shown()) << "the page shows nothing further";
}

TEST(QueueDrop, AudioFilesAreKeptAndOtherItemsCounted) {
  QTemporaryDir dir;
  const QString song = dir.filePath("a.mp3");
  const QString note = dir.filePath("notes.txt");
  for (const QString& path : {song, note}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const DroppedFiles dropped = dropOnQueue({QUrl::fromLocalFile(song), QUrl::fromLocalFile(note),
                                            QUrl::fromLocalFile(dir.path()), QUrl("https://example.org/x.mp3")});
  ASSERT_EQ(dropped.files.size(), 1);
  EXPECT_EQ(dropped.files.first().path, song);
  EXPECT_EQ(dropped.skipped, 2) << "the folder is left out, the note and the web address are skipped";
}

TEST(QueueDrop, TheToastSaysWhatWasAddedAndSkipped) {
  EXPECT_EQ(droppedToastText(2, 0), "Added 2 songs to the queue");
  EXPECT_EQ(droppedToastText(1, 3), "Added 1 song to the queue · 3 files skipped: not audio");
  EXPECT_EQ(droppedToastText(0, 1), "Nothing in there Pylo can play · 1 file skipped: not audio");
}

TEST_F(QueueScreenStateTest, DroppedLibrarySongsJoinTheQueue) {
  QTemporaryDir files;
  const QString path = files.filePath("b.mp3");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  Track known;
  known.id = "local:b";
  known.sourceId = "local";
  known.ref = path;
  known.title = "Known";
  const TrackPtr song = makeTrack(known);
  auto player = make();
  test::await(player->playFromTracks(songs("local", 2), 0));
  QueueScreenState state(*player, toasts, [song] { return TrackList{song}; });
  state.dropFiles({QUrl::fromLocalFile(path), QUrl::fromLocalFile(files.filePath("c.txt"))});
  EXPECT_TRUE(spinUntil([&] { return player->queue().size() == 3; }));
  EXPECT_EQ(player->queue().last()->id, "local:b");
  EXPECT_EQ(toasts.message(), "Added 1 song to the queue · 1 file skipped: not audio");
}

}  // namespace
}  // namespace pylo
