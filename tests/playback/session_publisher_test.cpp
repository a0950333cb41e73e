#include "playback/session_publisher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class SessionPublisherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(player.isAvailable());
  }

  // Three items in the publisher and their sources in the player, the first one current.
  void install() {
    QList<MediaItem> items;
    QList<PlayableSource> sources;
    for (int i = 0; i < 3; ++i) {
      const QString path = dir.filePath(QString("%1.wav").arg(i));
      ASSERT_TRUE(test::makeTone(path, test::ToneSpec{}));
      items.append(item(i));
      sources.append(PlayableSource{QUrl::fromLocalFile(path), {}});
    }
    publisher.installList(items, 0);
    ASSERT_TRUE(test::await(player.setSources(sources, 0, 0, nullptr)).has_value());
  }

  static MediaItem item(int i) {
    return MediaItem{QString("local:%1").arg(i), QString("Song %1").arg(i), {}, {}, 10000, {}, true};
  }

  QTemporaryDir dir;
  MediaPlayer player{MediaPlayerOptions{"null", true}};
  bool waiting = false;
  bool held = false;
  bool liveStopped = false;
  std::optional<int> jumping;
  std::optional<qint64> shown;
  SessionPublisher publisher{player, SessionPublisher::Reads{
                                         .waiting = [this] { return waiting; },
                                         .held = [this] { return held; },
                                         .jumpingTo = [this] { return jumping; },
                                         .shownPosition = [this] { return shown; },
                                         .liveStopped = [this] { return liveStopped; },
                                     }};
};

TEST_F(SessionPublisherTest, WaitingWithAPausedPlayerShowsBusyThenReady) {
  waiting = true;
  publisher.broadcast();
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::buffering);
  EXPECT_TRUE(publisher.state().playing);
  EXPECT_EQ(publisher.state().controls.at(1).action, MediaAction::pause);
  waiting = false;
  publisher.broadcast();
  // The idle player after a busy spell is shown ready.
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::ready);
  EXPECT_FALSE(publisher.state().playing);
  EXPECT_EQ(publisher.state().compactIndices, (QList<int>{0, 1, 2}));
  publisher.forgetLatches();
  publisher.broadcast();
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::idle);
}

TEST_F(SessionPublisherTest, APendingJumpIsPublishedAtOnce) {
  install();
  jumping = 1;
  publisher.publishItem(player.currentIndex());
  publisher.broadcast();
  EXPECT_EQ(publisher.item()->id, "local:1");
  EXPECT_EQ(publisher.state().queueIndex, 1);
}

TEST_F(SessionPublisherTest, AHeldQueueKeepsItsShownIndexUntilSettled) {
  install();
  publisher.broadcast();
  held = true;
  ASSERT_TRUE(test::await(player.seek(0, 2)).has_value());
  publisher.broadcast();
  EXPECT_EQ(publisher.state().queueIndex, 0);
  held = false;
  publisher.settled();
  EXPECT_EQ(publisher.item()->id, "local:2");
  EXPECT_EQ(publisher.state().queueIndex, 2);
}

TEST_F(SessionPublisherTest, ARestoredSongShowsPausedUntilAStop) {
  EXPECT_TRUE(publisher.publishColdItem(item(4)));
  publisher.broadcast();
  EXPECT_EQ(publisher.item()->id, "local:4");
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::ready);
  EXPECT_FALSE(publisher.state().playing);
  // A song already named stays.
  EXPECT_FALSE(publisher.publishColdItem(item(5)));
  EXPECT_EQ(publisher.item()->id, "local:4");
  publisher.forgetLatches();
  publisher.publishStopped();
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::idle);
}

TEST_F(SessionPublisherTest, ALiveStreamStoppedByAPauseShowsReady) {
  install();
  liveStopped = true;
  publisher.broadcast();
  EXPECT_EQ(publisher.state().processing, PublishedProcessing::ready);
}

TEST_F(SessionPublisherTest, TheShownPositionComesFromTheHookWhenItHasOne) {
  shown = 4200;
  EXPECT_EQ(publisher.shownPosition(), 4200);
  shown.reset();
  EXPECT_EQ(publisher.shownPosition(), player.positionMs());
}

TEST_F(SessionPublisherTest, ReplacedItemsReachTheQueueAndTheCurrentItem) {
  install();
  QSignalSpy items(&publisher, &SessionPublisher::itemPublished);
  QSignalSpy queues(&publisher, &SessionPublisher::queuePublished);
  publisher.replaceItems({});
  EXPECT_EQ(queues.count(), 0);
  MediaItem renamed = item(0);
  renamed.title = "Renamed";
  publisher.replaceItems({{"local:0", renamed}, {"local:9", item(9)}});
  EXPECT_EQ(queues.count(), 1);
  EXPECT_EQ(items.count(), 1);
  EXPECT_EQ(publisher.item()->title, "Renamed");
  EXPECT_EQ(publisher.queue().at(0).title, "Renamed");
  EXPECT_EQ(publisher.queue().size(), 3);
}

TEST_F(SessionPublisherTest, EditsOutsideTheQueuePublishNothing) {
  install();
  QSignalSpy queues(&publisher, &SessionPublisher::queuePublished);
  publisher.removeItem(3);
  publisher.moveItem(0, 3);
  publisher.replaceItem(-1, item(7));
  EXPECT_EQ(queues.count(), 0);
  publisher.moveItem(0, 2);
  EXPECT_EQ(queues.count(), 1);
  EXPECT_EQ(publisher.queue().at(2).id, "local:0");
}

}  // namespace
}  // namespace pylo
