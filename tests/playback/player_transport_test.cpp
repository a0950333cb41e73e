#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

struct Ended {
  bool completed;
  std::optional<QString> id;
  bool early;
};

class PlayerTransportTest : public PlayerControllerTest {
 protected:
  PlayerController* playingLocal(int count, int at) {
    auto controller = make();
    controller->noteTrackEnd = [this](bool completed, const std::optional<QString>& id, bool early) {
      ends.append(Ended{completed, id, early});
    };
    test::await(controller->playFromTracks(songs("local", count), at));
    return controller;
  }
  QList<Ended> ends;
};

struct SkipCase {
  double fraction;
  bool playing;
  bool reported;
  bool early;
};

class SkipReportTest : public PlayerTransportTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipReportTest, NextReportsSkipsBeforeNinetyPercent) {
  auto controller = playingLocal(3, 0);
  handler.duration = 100000;
  handler.position = qint64(GetParam().fraction * 100000);
  handler.playing = GetParam().playing;
  test::await(controller->next());
  EXPECT_EQ(handler.current, 1);
  ASSERT_EQ(ends.size(), GetParam().reported ? 1 : 0);
  if (GetParam().reported) {
    EXPECT_FALSE(ends[0].completed);
    EXPECT_EQ(ends[0].id, "local:0");
    EXPECT_EQ(ends[0].early, GetParam().early);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipReportTest,
                         ::testing::Values(SkipCase{0.5, true, true, false}, SkipCase{0.2, true, true, true},
                                           SkipCase{0.95, true, false, false}, SkipCase{0.5, false, false, false}));

TEST_F(PlayerTransportTest, NextAtTheEndPlaysTheLibrarysPick) {
  auto controller = playingLocal(3, 2);
  QSet<QString> leftOut;
  const TrackPtr pick = songs("local", 4).last();
  controller->autoplayCandidate = [&](const QSet<QString>& ids) {
    leftOut = ids;
    return pick;
  };
  test::await(controller->next());
  EXPECT_EQ(leftOut.size(), 3);
  ASSERT_EQ(controller->model().entries().size(), 4);
  EXPECT_EQ(controller->currentTrack(), pick);
  EXPECT_TRUE(handler.playing);
}

TEST_F(PlayerTransportTest, NextAtTheEndWithoutPickOrWithRepeatAll) {
  auto controller = playingLocal(3, 2);
  controller->autoplayCandidate = [](const QSet<QString>&) { return TrackPtr(); };
  test::await(controller->next());
  EXPECT_EQ(handler.current, 2);
  EXPECT_EQ(controller->model().entries().size(), 3);
  handler.repeat = RepeatSetting::all;
  test::await(controller->next());
  EXPECT_EQ(handler.current, 0);
}

TEST_F(PlayerTransportTest, NextAtTheEndYieldsToAListBeingPrepared) {
  auto controller = playingLocal(3, 2);
  int asked = 0;
  controller->autoplayCandidate = [&](const QSet<QString>&) {
    ++asked;
    return songs("local", 9).last();
  };
  drive->holding = true;
  QCoro::Task<> tapped = controller->playFromTracks(songs("drive", 3), 0);
  ASSERT_TRUE(spinUntil([&] { return !drive->held.isEmpty(); }));
  test::await(controller->next());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(controller->model().entries().size(), 3);
  for (Done& wait : drive->held) wait.complete({});
  test::await(std::move(tapped));
}

struct BackCase {
  qint64 positionMs;
  int from;
  int expected;
};

class PreviousTest : public PlayerTransportTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PreviousTest, MovesBackOnlyWithinTheFirstThreeSeconds) {
  auto controller = playingLocal(3, GetParam().from);
  handler.position = GetParam().positionMs;
  test::await(controller->previous());
  EXPECT_EQ(handler.current, GetParam().expected);
  EXPECT_EQ(handler.position, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviousTest,
                         ::testing::Values(BackCase{2500, 1, 0}, BackCase{3500, 1, 1}, BackCase{2000, 0, 0}));

TEST_F(PlayerTransportTest, SeekOnARestoredQueueIsClampedToTheSong) {
  auto controller = make();
  test::await(controller->restoreQueue(QueueSnapshot{songs("local", 2, 200000), 1, 0, false}));
  ASSERT_EQ(controller->queueState().phase, SessionPhase::cold);
  test::await(controller->seek(250000));
  EXPECT_EQ(controller->position(), 200000);
  EXPECT_EQ(controller->queueState().position, 200000);
}

TEST_F(PlayerTransportTest, ToggleAfterTheQueueCompletedStartsAgainAtTheFirstEntry) {
  auto controller = playingLocal(3, 2);
  handler.playing = false;
  handler.completed = true;
  test::await(controller->toggle());
  EXPECT_EQ(handler.current, 0);
  EXPECT_TRUE(handler.playing);
}

TEST_F(PlayerTransportTest, CycleRepeatGoesRound) {
  auto controller = make();
  QList<RepeatSetting> seen;
  for (int i = 0; i < 3; ++i) {
    controller->cycleRepeat();
    seen.append(handler.repeat);
  }
  EXPECT_EQ(seen, (QList<RepeatSetting>{RepeatSetting::all, RepeatSetting::one, RepeatSetting::off}));
}

struct NeighbourCase {
  int count;
  int at;
  RepeatSetting repeat;
  QString upNext;    // ref, or empty for none
  QString previous;  // ref, or empty for none
};

class NeighbourTest : public PlayerTransportTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTest, UpNextAndPreviousFollowThePlayOrder) {
  auto controller = playingLocal(GetParam().count, GetParam().at);
  handler.repeat = GetParam().repeat;
  const TrackList next = controller->upNext();
  EXPECT_EQ(next.isEmpty() ? QString() : next.first()->ref, GetParam().upNext);
  const TrackPtr before = controller->previousTrack();
  EXPECT_EQ(before ? before->ref : QString(), GetParam().previous);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeighbourTest,
                         ::testing::Values(NeighbourCase{3, 1, RepeatSetting::one, "2", "0"},
                                           NeighbourCase{3, 2, RepeatSetting::all, "0", "1"},
                                           NeighbourCase{1, 0, RepeatSetting::all, "", ""},
                                           NeighbourCase{2, 0, RepeatSetting::all, "1", "1"},
                                           NeighbourCase{2, 1, RepeatSetting::off, "", "0"}));

TEST_F(PlayerTransportTest, ShuffleOfOnlyNeverPlaySongsPlaysThemAll) {
  auto controller = make();
  controller->playable = [](const QString&) { return false; };
  test::await(controller->shuffleTracks(songs("local", 4)));
  EXPECT_EQ(controller->model().entries().size(), 4);
  EXPECT_TRUE(handler.shuffle);
}

TEST_F(PlayerTransportTest, AutomaticAdvanceReportsTheEndedSongOnce) {
  playingLocal(3, 0);
  handler.moveTo(1, 0);
  emit handler.autoAdvanced(0);
  ASSERT_EQ(ends.size(), 1);
  EXPECT_TRUE(ends[0].completed);
  EXPECT_EQ(ends[0].id, "local:0");
}

TEST_F(PlayerTransportTest, AdvanceAwayFromAPlaceholderIsNoSongEnd) {
  auto controller = make();
  controller->noteTrackEnd = [this](bool completed, const std::optional<QString>& id, bool early) {
    ends.append(Ended{completed, id, early});
  };
  test::await(controller->playFromTracks(songs("drive", 6), 0));
  emit handler.autoAdvanced(5);
  EXPECT_TRUE(ends.isEmpty());
}

}  // namespace
}  // namespace pylo
