#include "playback/fake_tail_player.h"
#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

constexpr qint64 longSong = 240000;

class CrossfadeTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    controller->crossfadeSeconds = [this] { return fadeSeconds; };
    controller->trueCrossfade = [this] { return overlap; };
    controller->marksFor = [this](const QString& id) { return marks.value(id); };
    controller->makeTailPlayer = [this] {
      auto tail = std::make_shared<FakeTailPlayer>();
      tail->failOpen = failTails;
      tails.append(tail);
      return std::shared_ptr<TailPlayer>(tail);
    };
    controller->noteTailEnded = [this] { tailEnds.append(controller->tailTrackId()); };
    controller->noteTrackEnd = [this](bool completed, const std::optional<QString>& id, bool) {
      if (completed && id) completedIds.append(*id);
    };
  }

  void play(const TrackList& list, qint64 playerDuration = longSong) {
    handler.duration = playerDuration;
    test::await(controller->playFromTracks(list, 0));
    drainTimers();
    handler.volumes.clear();
  }
  void drainTimers() {
    while (timers.fireNext()) {
    }
  }
  void at(qint64 ms) {
    handler.position = ms;
    emit handler.positionChanged();
    spinUntil([] { return false; }, 20);
  }
  // Moves on as the player does by itself at the end of the first song: the advance is told
  // before the new index.
  void advancedByItself() {
    emit handler.autoAdvanced(0);
    handler.moveTo(1, 0);
  }

  PlayerController* controller = nullptr;
  int fadeSeconds = 5;
  bool overlap = false;
  bool failTails = false;
  QHash<QString, TrackMarks> marks;
  QList<std::shared_ptr<FakeTailPlayer>> tails;
  QList<std::optional<QString>> tailEnds;
  QStringList completedIds;
};

struct LevelCase {
  const char* name;
  int fadeSeconds;
  qint64 playerDuration;
  TrackMarks marks;
  bool windowOpen;
  qint64 position;
  double level;
  // The player reports no length; the host then only fades in when it says so.
  bool lengthUnknown = false;
  bool onlyFadeIn = false;
};

class CrossfadeLevelTest : public CrossfadeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(CrossfadeLevelTest, TimingRuleGivesTheLevel) {
  const LevelCase& c = GetParam();
  fadeSeconds = c.fadeSeconds;
  const TrackList list = songs("local", 3, c.playerDuration);
  marks.insert(list.at(1)->id, c.marks);
  controller->fadeInWithoutLength = c.onlyFadeIn;
  play(list, c.playerDuration);
  if (c.lengthUnknown) handler.duration.reset();
  advancedByItself();
  if (!c.windowOpen) test::await(controller->seek(c.position));
  at(c.position);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), c.level) << c.name;
  EXPECT_DOUBLE_EQ(controller->playerVolume(), c.level * c.level) << c.name;
  EXPECT_TRUE(tails.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrossfadeLevelTest,
    ::testing::Values(LevelCase{"too short for two spans", 5, 10900, {}, false, 8400, 1.0},
                      LevelCase{"just long enough", 5, 11100, {}, false, 8600, 0.5},
                      LevelCase{"fade-out at the trim end", 5, longSong, {0, 180000, 0}, false, 177500, 0.5},
                      LevelCase{"silent past the trim end", 5, longSong, {0, 180000, 0}, false, 181000, 0.0},
                      LevelCase{"full before the fade-out", 5, longSong, {0, 180000, 0}, false, 174000, 1.0},
                      LevelCase{"fade-in after a song change", 5, longSong, {}, true, 2500, 0.5},
                      LevelCase{"fade-in from the trim start", 4, longSong, {10000, 0, 0}, true, 13000, 0.75},
                      LevelCase{"fade-in over", 5, longSong, {}, true, 6000, 1.0},
                      LevelCase{"crossfade off", 0, longSong, {}, true, 239000, 1.0},
                      LevelCase{"fade-in without a length", 5, longSong, {}, true, 2500, 0.5, true, true},
                      LevelCase{"no fade-in without a length", 5, longSong, {}, true, 2500, 1.0, true, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(CrossfadeTest, FadeInNeverFallsBackAndASeekEndsIt) {
  play(songs("local", 2));
  advancedByItself();
  at(50);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.01);
  // A step below 0.02 is not applied.
  at(100);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.01);
  at(3000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.6);
  at(1000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.6);
  test::await(controller->seek(1000));
  at(1000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
}

TEST_F(CrossfadeTest, TurningCrossfadeOffClosesTheWindow) {
  play(songs("local", 2));
  advancedByItself();
  at(1000);
  ASSERT_DOUBLE_EQ(controller->crossfadeLevel(), 0.2);
  fadeSeconds = 0;
  at(1100);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
  fadeSeconds = 5;
  at(1200);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
}

TEST_F(CrossfadeTest, OverlapHandsTheEndingSongToTheTailPlayer) {
  overlap = true;
  const TrackList list = songs("local", 3);
  play(list);
  controller->setVolume(0.5, false);
  at(236000);
  ASSERT_EQ(tails.size(), 1);
  const std::shared_ptr<FakeTailPlayer> tail = tails.first();
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(completedIds, QStringList{list.at(0)->id});
  EXPECT_EQ(controller->tailTrackId(), list.at(0)->id);
  ASSERT_TRUE(tail->opened.has_value());
  EXPECT_EQ(tail->opened->uri, QUrl("https://media.example/0"));
  EXPECT_EQ(tail->openedAt, 236000);
  EXPECT_EQ(tail->speed, 1.0);
  EXPECT_TRUE(tail->playing);
  ASSERT_FALSE(tail->volumes.isEmpty());
  EXPECT_DOUBLE_EQ(tail->volumes.first(), 0.25);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.0);
  // The next song fades in on the main player while the tail ramps down.
  at(1000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.2);
}

TEST_F(CrossfadeTest, TheLastCountedSongStopsWithoutAnOverlap) {
  overlap = true;
  const TrackList list = songs("local", 3);
  play(list);
  controller->startSleepTracks(1);
  at(236000);
  EXPECT_EQ(completedIds, QStringList{list.at(0)->id});
  EXPECT_TRUE(tails.isEmpty());
  ASSERT_TRUE(spinUntil([&] { return !handler.playing && handler.position == 0; }));
  EXPECT_EQ(handler.current, 0);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
}

TEST_F(CrossfadeTest, TailRampsDownQuadraticallyOverTheRemainingTime) {
  overlap = true;
  const TrackList list = songs("local", 3);
  play(list);
  at(236000);
  ASSERT_EQ(tails.size(), 1);
  const std::shared_ptr<FakeTailPlayer> tail = tails.first();
  tail->volumes.clear();
  int ticks = 0;
  while (timers.fireNext()) ++ticks;
  EXPECT_EQ(ticks, 40);
  ASSERT_EQ(tail->volumes.size(), 39);
  for (int n = 1; n <= 39; ++n) {
    const double f = 1.0 - n * 100.0 / 4000.0;
    EXPECT_NEAR(tail->volumes.at(n - 1), f * f, 1e-12) << "tick " << n;
  }
  EXPECT_TRUE(tail->stopped);
  EXPECT_FALSE(controller->tailSounding());
  EXPECT_EQ(tailEnds, (QList<std::optional<QString>>{std::nullopt}));
}

struct NoOverlapCase {
  const char* name;
  int songs;
  bool sameSong;
  bool nextPending;
  qint64 position;
  double level;
};

class NoOverlapTest : public CrossfadeTest, public ::testing::WithParamInterface<NoOverlapCase> {};

TEST_P(NoOverlapTest, PlainFadeOutInstead) {
  const NoOverlapCase& c = GetParam();
  overlap = true;
  TrackList list = songs("local", c.songs);
  if (c.sameSong) list[1] = list[0];
  play(list);
  if (c.nextPending) controller->model().entries().at(1)->pending = true;
  at(c.position);
  EXPECT_TRUE(tails.isEmpty()) << c.name;
  EXPECT_EQ(handler.current, 0) << c.name;
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), c.level) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoOverlapTest,
                         ::testing::Values(NoOverlapCase{"same song next", 2, true, false, 236000, 0.8},
                                           NoOverlapCase{"next pending", 2, false, true, 236000, 0.8},
                                           NoOverlapCase{"last song", 1, false, false, 236000, 0.8},
                                           NoOverlapCase{"too close to the end", 2, false, false, 239800, 0.04}));

TEST_F(CrossfadeTest, NewerOverlapReplacesTheOldTailWithoutReportingItsEnd) {
  overlap = true;
  const TrackList list = songs("local", 3);
  play(list);
  at(236000);
  at(236000);
  ASSERT_EQ(tails.size(), 2);
  EXPECT_TRUE(tails.at(0)->stopped);
  EXPECT_TRUE(tails.at(1)->playing);
  EXPECT_TRUE(tailEnds.isEmpty());
  EXPECT_EQ(controller->tailTrackId(), list.at(1)->id);
  drainTimers();
  EXPECT_EQ(tailEnds.size(), 1);
}

TEST_F(CrossfadeTest, PauseStopsTheTailAndReportsItsEnd) {
  overlap = true;
  play(songs("local", 3));
  at(236000);
  ASSERT_EQ(tails.size(), 1);
  handler.pauseNow();
  EXPECT_TRUE(tails.first()->stopped);
  EXPECT_FALSE(controller->tailSounding());
  EXPECT_EQ(tailEnds.size(), 1);
}

TEST_F(CrossfadeTest, FadedPauseTakesTheTailAlong) {
  overlap = true;
  play(songs("local", 3));
  at(236000);
  const std::shared_ptr<FakeTailPlayer> tail = tails.first();
  handler.pause();
  // The first pending timer is the tail's tick, the next the pause's fade step.
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(timers.fireNext());
  const double f = 1.0 - 100.0 / 4000.0;
  EXPECT_DOUBLE_EQ(controller->transportLevel(), 0.9);
  EXPECT_NEAR(tail->volumes.last(), f * f * 0.81, 1e-12);
  drainTimers();
  ASSERT_TRUE(spinUntil([&] { return !handler.playing; }));
  EXPECT_TRUE(tail->stopped);
}

TEST_F(CrossfadeTest, SkipStopsTheTailAndRestoresFullLevel) {
  overlap = true;
  play(songs("local", 3));
  at(236000);
  ASSERT_DOUBLE_EQ(controller->crossfadeLevel(), 0.0);
  test::await(controller->next());
  EXPECT_TRUE(tails.first()->stopped);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
  at(1000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
}

TEST_F(CrossfadeTest, FailedTailLeavesTheNextSongFadingIn) {
  overlap = true;
  failTails = true;
  play(songs("local", 3));
  at(236000);
  ASSERT_EQ(tails.size(), 1);
  EXPECT_TRUE(tails.first()->stopped);
  EXPECT_FALSE(controller->tailSounding());
  EXPECT_EQ(tailEnds.size(), 1);
  EXPECT_EQ(handler.current, 1);
  at(2500);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 0.5);
}

TEST_F(CrossfadeTest, AutomaticAdvanceOpensTheWindowOnlyWithCrossfadeOn) {
  fadeSeconds = 0;
  const TrackList list = songs("local", 2);
  play(list);
  advancedByItself();
  EXPECT_EQ(completedIds, QStringList{list.at(0)->id});
  fadeSeconds = 5;
  at(1000);
  EXPECT_DOUBLE_EQ(controller->crossfadeLevel(), 1.0);
}

}  // namespace
}  // namespace pylo
