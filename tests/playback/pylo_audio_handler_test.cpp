#include "playback/pylo_audio_handler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class PyloAudioHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(handler.player().isAvailable());
  }

  void install(int count, int index = 0) {
    QList<MediaItem> items;
    QList<PlayableSource> sources;
    for (int i = 0; i < count; ++i) {
      const QString path = dir.filePath(QString("%1.wav").arg(i));
      test::ToneSpec spec;
      spec.seconds = 10;
      ASSERT_TRUE(test::makeTone(path, spec));
      items.append(MediaItem{QString("local:%1").arg(i), QString("Song %1").arg(i), {}, {}, 10000, {}, true});
      sources.append(PlayableSource{QUrl::fromLocalFile(path), {}});
    }
    ASSERT_TRUE(test::await(handler.setQueueSources(items, sources, index, 0)).has_value());
  }

  bool ready() { return handler.player().processingState() == ProcessingState::ready; }

  QTemporaryDir dir;
  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
};

TEST_F(PyloAudioHandlerTest, AnEmptyListPublishesNoCurrentItem) {
  install(2);
  ASSERT_TRUE(handler.publishedItem().has_value());
  ASSERT_TRUE(test::await(handler.setQueueSources({}, {}, 0, 0)).has_value());
  EXPECT_FALSE(handler.publishedItem().has_value());
  EXPECT_TRUE(handler.publishedQueue().isEmpty());
  EXPECT_TRUE(handler.player().sources().isEmpty());
}

TEST_F(PyloAudioHandlerTest, AnIndexPastTheEndPublishesTheLastItem) {
  install(3, 7);
  ASSERT_TRUE(handler.publishedItem().has_value());
  EXPECT_EQ(handler.publishedItem()->id, "local:2");
}

TEST_F(PyloAudioHandlerTest, AJumpToTheQueueLengthDoesNothing) {
  install(3);
  ASSERT_TRUE(test::await(handler.jumpTo(3)).has_value());
  EXPECT_EQ(handler.playerIndex(), 0);
  EXPECT_FALSE(handler.playingNow());
}

TEST_F(PyloAudioHandlerTest, WhileHeldAnIndexChangePublishesNothingUntilSettled) {
  install(3);
  bool held = true;
  handler.readHeld = [&] { return held; };
  ASSERT_TRUE(test::await(handler.stepTo(2)).has_value());
  EXPECT_EQ(handler.publishedItem()->id, "local:0");
  EXPECT_EQ(handler.publishedState().queueIndex, 0);
  held = false;
  handler.queueSettled();
  EXPECT_EQ(handler.publishedItem()->id, "local:2");
  EXPECT_EQ(handler.publishedState().queueIndex, 2);
}

TEST_F(PyloAudioHandlerTest, APendingJumpIsPublishedAtOnce) {
  install(3);
  std::optional<int> jumping = 1;
  handler.readJumpingTo = [&] { return jumping; };
  handler.jumpChanged();
  EXPECT_EQ(handler.publishedItem()->id, "local:1");
  EXPECT_EQ(handler.publishedState().queueIndex, 1);
}

TEST_F(PyloAudioHandlerTest, AJumpTakesANewPlayTurnOnlyWhenItCallsOffAPauseFade) {
  install(3);
  test::await(handler.resume());
  ASSERT_TRUE(handler.playingNow());
  const int turn = handler.playTurn();
  ASSERT_TRUE(test::await(handler.jumpToPlay(1, 0)).has_value());
  EXPECT_EQ(handler.playTurn(), turn);

  Done fade;
  int landed = 0;
  int fadedIn = 0;
  handler.fadeOutForPause = [&] { return fade; };
  handler.fadeInForPlay = [&] { ++fadedIn; };
  handler.pauseLanded = [&] { ++landed; };
  handler.pause();
  // Resumed after the pause, so it runs once the pause has seen its fade end.
  QCoro::Task<> afterPause = [](Done fade) -> QCoro::Task<> { co_await fade; }(fade);
  const int paused = handler.playTurn();
  EXPECT_TRUE(handler.pauseRequested());
  ASSERT_TRUE(test::await(handler.jumpToPlay(2, 0)).has_value());
  EXPECT_EQ(handler.playTurn(), paused + 1);
  EXPECT_FALSE(handler.pauseRequested());
  EXPECT_EQ(fadedIn, 1);
  fade.complete({});
  test::await(std::move(afterPause));
  EXPECT_EQ(handler.playerIndex(), 2);
  EXPECT_TRUE(handler.playingNow());
  EXPECT_EQ(landed, 0);
}

TEST_F(PyloAudioHandlerTest, PausingALiveStreamStopsItAndResumeReopensIt) {
  install(1);
  test::await(handler.resume());
  int reopened = 0;
  handler.readIsLive = [] { return true; };
  handler.onReopenLive = [&]() -> QCoro::Task<bool> {
    ++reopened;
    co_return true;
  };
  handler.pauseNow();
  EXPECT_FALSE(handler.playingNow());
  EXPECT_EQ(handler.player().processingState(), ProcessingState::idle);
  EXPECT_EQ(handler.publishedState().processing, PublishedProcessing::ready);
  test::await(handler.resume());
  EXPECT_EQ(reopened, 1);
}

TEST_F(PyloAudioHandlerTest, AStopFromTheMediaControlsPublishesIdle) {
  install(2);
  test::await(handler.resume());
  ASSERT_TRUE(handler.publishedState().playing);
  int landed = 0;
  handler.pauseLanded = [&] { ++landed; };
  const int turn = handler.playTurn();
  test::await(handler.stop());
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(handler.playTurn(), turn + 1);
  EXPECT_TRUE(handler.pauseRequested());
  EXPECT_FALSE(handler.playingNow());
  EXPECT_EQ(handler.publishedState().processing, PublishedProcessing::idle);
  EXPECT_FALSE(handler.publishedState().playing);
  EXPECT_EQ(handler.publishedState().controls.at(1).action, MediaAction::play);
}

}  // namespace
}  // namespace pylo
