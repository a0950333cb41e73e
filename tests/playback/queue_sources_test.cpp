#include "playback/queue_sources.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class QueueSourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(player.isAvailable());
  }

  PlayableSource tone(int i) {
    const QString path = dir.filePath(QString("%1.wav").arg(i));
    test::ToneSpec spec;
    spec.seconds = 10;
    EXPECT_TRUE(test::makeTone(path, spec));
    return PlayableSource{QUrl::fromLocalFile(path), {}};
  }

  void install(int count, int index) {
    QList<PlayableSource> list;
    for (int i = 0; i < count; ++i) list.append(tone(i));
    ASSERT_TRUE(test::await(sources.install(list, index, 0)).has_value());
    ASSERT_TRUE(test::spinUntil([&] { return player.processingState() == ProcessingState::ready; }));
  }

  QTemporaryDir dir;
  MediaPlayer player{MediaPlayerOptions{"null", true}};
  SlotKeepingShuffleOrder order;
  QueueSources sources{player, order, TimerSource::system()};
};

TEST_F(QueueSourcesTest, ReplacingAnEarlierSourceKeepsTheCurrentOne) {
  install(4, 2);
  ASSERT_TRUE(test::await(sources.replace(0, tone(0))).has_value());
  EXPECT_EQ(player.currentIndex(), 2);
  EXPECT_EQ(player.sources().size(), 4);
}

TEST_F(QueueSourcesTest, AReplacedSourceKeepsItsSlotInTheShuffledOrder) {
  install(6, 3);
  player.setShuffleModeEnabled(true);
  const QList<int> before = player.shuffleIndices();
  const PlayableSource replacement = tone(9);
  ASSERT_TRUE(test::await(sources.replace(1, replacement)).has_value());
  EXPECT_EQ(player.shuffleIndices(), before);
  EXPECT_EQ(player.sources().at(1).uri, replacement.uri);
  EXPECT_EQ(player.currentIndex(), 3);
}

TEST_F(QueueSourcesTest, AFailedReplacementLeavesTheListAsLongAsBefore) {
  install(2, 0);
  EXPECT_FALSE(test::await(sources.replace(5, tone(5))).has_value());
  EXPECT_EQ(player.sources().size(), 2);
}

TEST_F(QueueSourcesTest, ANewListGetsAFreshOrderAndAnEmptyOneStops) {
  order.keptOrder = QList<int>{1, 0};
  install(2, 0);
  // The kept order of the last list is not restored: the new one starts at its first song.
  EXPECT_FALSE(order.keptOrder.has_value());
  EXPECT_EQ(order.order(), (QList<int>{0, 1}));
  ASSERT_TRUE(test::await(sources.install({}, 0, 0)).has_value());
  EXPECT_TRUE(player.sources().isEmpty());
  EXPECT_EQ(player.processingState(), ProcessingState::idle);
}

}  // namespace
}  // namespace pylo
