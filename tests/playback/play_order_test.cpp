#include "playback/play_order.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class PlayOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(player.isAvailable());
  }

  void install(int count, int index) {
    QList<PlayableSource> sources;
    for (int i = 0; i < count; ++i) {
      const QString path = dir.filePath(QString("%1.wav").arg(i));
      test::ToneSpec spec;
      spec.seconds = 10;
      ASSERT_TRUE(test::makeTone(path, spec));
      sources.append(PlayableSource{QUrl::fromLocalFile(path), {}});
    }
    ASSERT_TRUE(test::await(player.setSources(sources, index, 0, &order.shuffleOrder())).has_value());
    ASSERT_TRUE(test::spinUntil([&] { return player.processingState() == ProcessingState::ready; }));
  }

  QTemporaryDir dir;
  MediaPlayer player{MediaPlayerOptions{"null", true}};
  PlayOrder order{player};
};

TEST_F(PlayOrderTest, StepBackRestartsAfterThreeSecondsElseGoesBack) {
  install(3, 1);
  EXPECT_EQ(order.stepBackTarget(), 0);
  ASSERT_TRUE(test::await(player.seek(3001)).has_value());
  ASSERT_TRUE(test::spinUntil([&] { return player.positionMs() > 3000; }));
  EXPECT_EQ(order.stepBackTarget(), std::nullopt);
  ASSERT_TRUE(test::await(order.stepBack()).has_value());
  EXPECT_EQ(player.currentIndex(), 1);
}

TEST_F(PlayOrderTest, StepBackAtExactlyThreeSecondsGoesBack) {
  install(3, 1);
  ASSERT_TRUE(test::await(player.seek(PlayOrder::restartThresholdMs)).has_value());
  ASSERT_EQ(player.positionMs(), PlayOrder::restartThresholdMs);
  EXPECT_EQ(order.stepBackTarget(), 0);
  ASSERT_TRUE(test::await(order.stepBack()).has_value());
  EXPECT_EQ(player.currentIndex(), 0);
}

TEST_F(PlayOrderTest, AdvanceStopsAtTheEndUnlessRepeatingAll) {
  install(2, 1);
  ASSERT_TRUE(test::await(order.advance()).has_value());
  EXPECT_EQ(player.currentIndex(), 1);
  order.setRepeatMode(RepeatSetting::all);
  ASSERT_TRUE(test::await(order.advance()).has_value());
  EXPECT_EQ(player.currentIndex(), 0);
}

TEST_F(PlayOrderTest, ShuffleOnPutsTheCurrentSourceFirst) {
  install(5, 3);
  order.setShuffleMode(true);
  EXPECT_TRUE(player.shuffleModeEnabled());
  ASSERT_EQ(player.shuffleIndices().size(), 5);
  EXPECT_EQ(player.shuffleIndices().first(), 3);
  order.setShuffleMode(false);
  EXPECT_FALSE(player.shuffleModeEnabled());
}

struct RepeatCase {
  RepeatSetting setting;
  LoopMode loop;
};

class PlayOrderRepeatTest : public PlayOrderTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(PlayOrderRepeatTest, RepeatIsThePlayersLoopMode) {
  order.setRepeatMode(GetParam().setting);
  EXPECT_EQ(player.loopMode(), GetParam().loop);
  EXPECT_EQ(order.repeatMode(), GetParam().setting);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayOrderRepeatTest,
                         ::testing::Values(RepeatCase{RepeatSetting::one, LoopMode::one},
                                           RepeatCase{RepeatSetting::all, LoopMode::all},
                                           RepeatCase{RepeatSetting::off, LoopMode::off}));

}  // namespace
}  // namespace pylo
