#include "playback/session_transport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fake_playback_handler.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

// The transport on a real player; the fake handler only holds the controller's hooks.
class SessionTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(player.isAvailable());
    const QString path = dir.filePath("a.wav");
    test::ToneSpec spec;
    spec.seconds = 10;
    ASSERT_TRUE(test::makeTone(path, spec));
    ASSERT_TRUE(test::await(player.setSources({{QUrl::fromLocalFile(path), {}}}, 0, 0, nullptr)).has_value());
    ASSERT_TRUE(test::spinUntil([&] { return player.processingState() == ProcessingState::ready; }));
  }

  // A fade-out that ends when `fade` completes.
  void fadeOn(Done fade) {
    hooks.fadeOutForPause = [this, fade] {
      Done finished;
      [](Done fade, Done finished, bool& faded) -> QCoro::Task<> {
        co_await fade;
        faded = true;
        finished.complete({});
      }(fade, finished, faded);
      return finished;
    };
  }

  QTemporaryDir dir;
  MediaPlayer player{MediaPlayerOptions{"null", true}};
  test::FakePlaybackHandler hooks;
  bool live = false;
  int refreshed = 0;
  bool faded = false;
  SessionTransport transport{player, hooks, [this] { return live; }, [this] { ++refreshed; }};
};

TEST_F(SessionTransportTest, APlayDuringStartUpWaitsAndAPauseCancelsIt) {
  Done gate;
  transport.setReady(gate);
  QCoro::Task<PlayerResult> first = transport.resume();
  transport.pause(true);
  gate.complete({});
  test::await(std::move(first));
  EXPECT_FALSE(player.playing());

  Done later;
  transport.setReady(later);
  QCoro::Task<PlayerResult> second = transport.resume();
  EXPECT_FALSE(player.playing());
  later.complete({});
  test::await(std::move(second));
  EXPECT_TRUE(player.playing());
}

TEST_F(SessionTransportTest, PlayDuringAPauseFadeKeepsPlaying) {
  test::await(transport.resume());
  ASSERT_TRUE(player.playing());
  Done fade;
  int landed = 0;
  fadeOn(fade);
  hooks.pauseLanded = [&] { ++landed; };
  QCoro::Task<> pausing = transport.pause(true);
  test::await(transport.resume());
  fade.complete({});
  test::await(std::move(pausing));
  EXPECT_TRUE(faded);
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(landed, 0);
}

TEST_F(SessionTransportTest, AFadedPauseLandsOnceTheFadeEnds) {
  test::await(transport.resume());
  Done fade;
  int landed = 0;
  fadeOn(fade);
  hooks.pauseLanded = [&] { ++landed; };
  QCoro::Task<> pausing = transport.pause(true);
  EXPECT_TRUE(player.playing());
  EXPECT_TRUE(transport.pauseRequested());
  fade.complete({});
  test::await(std::move(pausing));
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(landed, 1);
}

TEST_F(SessionTransportTest, CallingOffAPauseFadeTakesATurnOnlyWhileOneRuns) {
  test::await(transport.resume());
  int fadedIn = 0;
  hooks.fadeInForPlay = [&] { ++fadedIn; };
  const int turn = transport.playTurn();
  transport.callOffPauseFade();
  EXPECT_EQ(transport.playTurn(), turn);
  EXPECT_EQ(fadedIn, 0);

  Done fade;
  fadeOn(fade);
  QCoro::Task<> pausing = transport.pause(true);
  transport.callOffPauseFade();
  EXPECT_EQ(transport.playTurn(), turn + 2);
  EXPECT_FALSE(transport.pauseRequested());
  EXPECT_EQ(fadedIn, 1);
  fade.complete({});
  test::await(std::move(pausing));
  EXPECT_TRUE(player.playing());
}

TEST_F(SessionTransportTest, PausingALiveStreamStopsItAndResumeReopensIt) {
  test::await(transport.resume());
  int reopened = 0;
  live = true;
  hooks.onReopenLive = [&]() -> QCoro::Task<bool> {
    ++reopened;
    co_return true;
  };
  test::await(transport.pause(false));
  EXPECT_TRUE(transport.liveStopped());
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(player.processingState(), ProcessingState::idle);
  EXPECT_GE(refreshed, 1);
  test::await(transport.resume());
  EXPECT_EQ(reopened, 1);
  EXPECT_FALSE(transport.liveStopped());
}

TEST_F(SessionTransportTest, AHeldStartLeavesThePlayerSilent) {
  hooks.holdsPlay = [] { return true; };
  test::await(transport.resume());
  EXPECT_FALSE(player.playing());
  // The engine's own start asks no hook.
  test::await(transport.playEngine());
  EXPECT_TRUE(player.playing());
}

TEST_F(SessionTransportTest, AStopCountsAsAPause) {
  test::await(transport.resume());
  const int turn = transport.playTurn();
  transport.noteStop();
  EXPECT_EQ(transport.playTurn(), turn + 1);
  EXPECT_TRUE(transport.pauseRequested());
}

}  // namespace
}  // namespace pylo
