#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class QueueJumpTest : public PlayerControllerTest {};

TEST_F(QueueJumpTest, OnlyTheNewestOfTwoJumpsPlays) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 6), 0));
  handler.playing = false;
  drive->holding = true;
  QCoro::Task<> first = controller->playQueueItem(4);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  EXPECT_EQ(controller->jumpingTo(), 4);
  EXPECT_TRUE(controller->playing());
  QCoro::Task<> second = controller->playQueueItem(5);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 2; }));
  drive->held[1].complete({});
  test::await(std::move(second));
  drive->held[0].complete({});
  test::await(std::move(first));
  EXPECT_EQ(handler.current, 5);
  EXPECT_EQ(handler.calls.count("jumpToPlay"), 1);
  EXPECT_FALSE(controller->jumpingTo().has_value());
}

struct JumpSeekCase {
  const char* name;
  bool fromMediaControls;
  qint64 landsAtMs;
  bool currentSought;
};

class JumpSeekTest : public QueueJumpTest, public ::testing::WithParamInterface<JumpSeekCase> {};

// Only the media controls aim a running jump; the app's own seek moves the song still playing.
TEST_P(JumpSeekTest, ASeekDuringAJump) {
  const JumpSeekCase c = GetParam();
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 6), 0));
  drive->holding = true;
  QCoro::Task<> jump = controller->playQueueItem(4);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  ASSERT_EQ(controller->jumpingTo(), 4);
  test::await(c.fromMediaControls ? controller->seekFromSession(30000) : controller->seek(30000));
  EXPECT_EQ(handler.seeks.contains(30000), c.currentSought);
  drive->held[0].complete({});
  test::await(std::move(jump));
  EXPECT_EQ(handler.current, 4);
  EXPECT_EQ(handler.position, c.landsAtMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpSeekTest,
                         ::testing::Values(JumpSeekCase{"FromTheApp", false, 0, true},
                                           JumpSeekCase{"FromTheMediaControls", true, 30000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueJumpTest, PauseDuringAJumpMovesButStaysPaused) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 6), 0));
  handler.fadeOutForPause = nullptr;
  drive->holding = true;
  QCoro::Task<> jump = controller->playQueueItem(4);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  test::await(controller->toggle());
  ASSERT_TRUE(spinUntil([&] { return !handler.playing; }));
  drive->held[0].complete({});
  test::await(std::move(jump));
  EXPECT_EQ(handler.current, 4);
  EXPECT_FALSE(handler.playing);
  EXPECT_FALSE(controller->model().entries()[4]->pending);
}

}  // namespace
}  // namespace pylo
