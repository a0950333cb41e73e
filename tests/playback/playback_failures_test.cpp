#include "core/text/app_lines.h"
#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class PlaybackErrorTest : public PlayerControllerTest {
 protected:
  PlayerController* playingList(const QString& sourceId, int count, int at) {
    auto controller = make();
    controller->say = [this](const QString& text) { said.append(text); };
    test::await(controller->playFromTracks(songs(sourceId, count), at));
    drive->calls.clear();
    return controller;
  }
  void fail() { emit handler.errorOccurred(PlayerError{PlayerFailure::engine, "decoder"}); }
  QStringList said;
};

TEST_F(PlaybackErrorTest, StreamedSongIsRepairedOnceInPlaceThenSkipped) {
  playingList("drive", 3, 0);
  handler.position = 61000;
  fail();
  ASSERT_TRUE(spinUntil([&] { return drive->calls.size() == 1; }));
  ASSERT_TRUE(spinUntil([&] { return !handler.seeks.isEmpty(); }));
  EXPECT_EQ(handler.seeks.last(), 61000);
  EXPECT_EQ(handler.current, 0);
  EXPECT_TRUE(said.isEmpty());
  EXPECT_TRUE(handler.playing);
  fail();
  ASSERT_TRUE(spinUntil([&] { return handler.current == 1; }));
  EXPECT_EQ(said, QStringList{AppLines::english().couldNotPlaySkipped("Song 0")});
  EXPECT_EQ(drive->calls.size(), 1);
}

TEST_F(PlaybackErrorTest, LocalFileIsSkippedWithoutRepair) {
  playingList("local", 3, 0);
  local->calls.clear();
  fail();
  ASSERT_TRUE(spinUntil([&] { return handler.current == 1; }));
  EXPECT_TRUE(local->calls.isEmpty());
  EXPECT_EQ(said, QStringList{AppLines::english().couldNotPlaySkipped("Song 0")});
}

TEST_F(PlaybackErrorTest, RepeatOneStopsAtTheFailingSong) {
  playingList("local", 3, 1);
  handler.repeat = RepeatSetting::one;
  fail();
  ASSERT_TRUE(spinUntil([&] { return !said.isEmpty(); }));
  EXPECT_EQ(said.first(), AppLines::english().couldNotPlayStopped("Song 1"));
  EXPECT_EQ(handler.current, 1);
  EXPECT_FALSE(handler.playing);
}

TEST_F(PlaybackErrorTest, RepeatAllStopsWhenEverySongHasFailed) {
  playingList("local", 2, 0);
  handler.repeat = RepeatSetting::all;
  fail();
  ASSERT_TRUE(spinUntil([&] { return handler.current == 1; }));
  fail();
  ASSERT_TRUE(spinUntil([&] { return said.size() == 2; }));
  EXPECT_EQ(said.last(), AppLines::english().couldNotPlayStopped("Song 1"));
  EXPECT_FALSE(handler.playing);
}

TEST_F(PlaybackErrorTest, FailureOnTheLastSongRewindsToTheFirstPaused) {
  auto controller = playingList("local", 3, 2);
  fail();
  ASSERT_TRUE(spinUntil([&] { return handler.current == 0; }));
  EXPECT_FALSE(handler.playing);
  EXPECT_EQ(controller->queue().size(), 3);
}

struct RecoveryCase {
  qint64 playedMs;
  bool forgiven;
};

class RecoveryTest : public PlaybackErrorTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(RecoveryTest, FailuresAreForgottenAfterThreeSecondsOfPlay) {
  playingList("local", 2, 0);
  handler.repeat = RepeatSetting::all;
  fail();
  ASSERT_TRUE(spinUntil([&] { return handler.current == 1; }));
  handler.position = 1000;
  emit handler.positionChanged();
  handler.position = 1000 + GetParam().playedMs;
  emit handler.positionChanged();
  // Under repeat all a failure stops playback only when every song has failed.
  fail();
  ASSERT_TRUE(spinUntil([&] { return said.size() == 2; }));
  EXPECT_EQ(said.last() == AppLines::english().couldNotPlaySkipped("Song 1"), GetParam().forgiven);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryTest, ::testing::Values(RecoveryCase{2900, false}, RecoveryCase{3000, true}));

TEST_F(PlaybackErrorTest, RadioStreamIsReopenedOnceThenAnnouncedOnce) {
  auto controller = make();
  controller->say = [this](const QString& text) { said.append(text); };
  controller->isRadio = [](const Track& track) { return track.sourceId == "drive"; };
  test::await(controller->playFromTracks(songs("drive", 1), 0));
  drive->calls.clear();
  fail();
  ASSERT_TRUE(spinUntil([&] { return drive->calls.size() == 1 && handler.playing; }));
  EXPECT_TRUE(said.isEmpty());
  fail();
  ASSERT_TRUE(spinUntil([&] { return !said.isEmpty(); }));
  EXPECT_EQ(said, QStringList{AppLines::english().streamLost("Song 0")});
  EXPECT_FALSE(handler.playing);
  handler.playing = true;
  fail();
  ASSERT_TRUE(spinUntil([&] { return !handler.playing; }));
  EXPECT_EQ(said.size(), 1);
}

TEST_F(PlaybackErrorTest, InterruptionFadesAndNoisyPausesAtOnce) {
  auto controller = playingList("local", 2, 0);
  handler.fadeOutForPause = nullptr;
  controller->onAudioInterruption();
  EXPECT_FALSE(handler.playing);
  EXPECT_EQ(handler.calls.count("pause"), 1);
  handler.playing = true;
  controller->onBecomingNoisy();
  EXPECT_FALSE(handler.playing);
  EXPECT_EQ(handler.calls.count("pauseNow"), 1);
}

}  // namespace
}  // namespace pylo
