#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

TEST_F(PlayerControllerTest, PendingCurrentEntryShowsTheSongsLength) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 4, 240000), 0));
  handler.duration = 5000;
  handler.current = 3;
  ASSERT_TRUE(controller->currentEntry()->pending);
  EXPECT_EQ(controller->currentDuration(), 240000);
  handler.duration.reset();
  test::await(controller->playFromTracks(songs("local", 1, 0), 0));
  EXPECT_EQ(controller->currentDuration(), 0);
}

TEST_F(PlayerControllerTest, PlayOrderAheadWrapsOnlyWithRepeatAll) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("local", 4), 2));
  handler.repeat = RepeatSetting::one;
  EXPECT_EQ(controller->playOrderAhead().size(), 2);
  handler.repeat = RepeatSetting::all;
  const TrackList all = controller->playOrderAhead();
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all.first()->ref, "2");
  EXPECT_EQ(all.last()->ref, "1");
}

}  // namespace
}  // namespace pylo
