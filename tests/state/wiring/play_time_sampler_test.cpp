#include "playback/play_time_sampler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <tuple>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/fake_playback_handler.h"
#include "playback/music_folder_source.h"
#include "playback/player_controller.h"
#include "state/wiring/playback_session_wiring.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

TrackList songs(int count) {
  TrackList out;
  for (int i = 0; i < count; ++i) {
    Track track;
    track.id = QString("local:%1").arg(i);
    track.sourceId = "local";
    track.ref = QString::number(i);
    track.title = QString("Song %1").arg(i);
    track.durationMs = 180000;
    out.append(makeTrack(track));
  }
  return out;
}

using Report = std::tuple<QString, qint64, qint64>;

class PlayTimeSamplerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.registerSource(std::make_shared<test::MusicFolderSource>());
    player = std::make_unique<PlayerController>(handler, registry, store,
                                                SpeedStore{[this] { return storedSpeed; }, {}}, pending, timers);
    sampler = std::make_unique<PlayTimeSampler>(tickTimers);
    wirePlayTimeSampler(handler, *player, *sampler);
    sampler->nowMs = [this] { return now; };
    sampler->notePlaytime = [this](const QString& id, qint64 wall, qint64 heard) {
      reports.append({id, wall, heard});
    };
    test::await(player->playFromTracks(songs(3), 0));
    ASSERT_TRUE(sampler->sampling());
  }

  // Moves the clock on and fires the 15 s tick when it is due.
  void playFor(qint64 ms) {
    while (ms > 0) {
      const qint64 step = std::min<qint64>(ms, 15000 - sinceTick);
      now += step;
      sinceTick += step;
      ms -= step;
      if (sinceTick == 15000) {
        sinceTick = 0;
        ASSERT_TRUE(tickTimers.fireNext());
      }
    }
  }

  QTemporaryDir dir;
  test::FakePlaybackHandler handler;
  MediaSourceRegistry registry;
  Preferences prefs;
  PlaybackStateStore store{prefs};
  PendingAudio pending{dir.filePath("support")};
  test::ManualTimers timers;
  double storedSpeed = 1.0;
  test::ManualTimers tickTimers;
  std::unique_ptr<PlayerController> player;
  std::unique_ptr<PlayTimeSampler> sampler;
  qint64 now = 1'700'000'000'000;
  qint64 sinceTick = 0;
  QList<Report> reports;
};

TEST_F(PlayTimeSamplerTest, FortySecondsAtOneAndAHalfAreReportedInFifteenSecondSteps) {
  test::await(player->setSpeed(1.5));
  playFor(40000);
  handler.pause();
  EXPECT_EQ(reports, (QList<Report>{{"local:0", 15000, 22500}, {"local:0", 15000, 22500}, {"local:0", 10000, 15000}}));
  EXPECT_FALSE(sampler->sampling());
}

TEST_F(PlayTimeSamplerTest, ASkipReportsThePlayedPartForTheOldSong) {
  playFor(22000);
  handler.current = 1;
  emit handler.currentIndexChanged();
  playFor(1000);
  handler.pause();
  EXPECT_EQ(reports, (QList<Report>{{"local:0", 15000, 15000}, {"local:0", 7000, 7000}, {"local:1", 1000, 1000}}));
}

TEST_F(PlayTimeSamplerTest, ASpeedChangeReportsThePartBeforeItAtTheOldSpeed) {
  playFor(4000);
  test::await(player->setSpeed(2.0));
  playFor(3000);
  handler.pause();
  EXPECT_EQ(reports, (QList<Report>{{"local:0", 4000, 4000}, {"local:0", 3000, 6000}}));
}

TEST_F(PlayTimeSamplerTest, AnIntervalOverAMinuteIsDroppedNotSplit) {
  now += 10 * 60 * 1000;
  ASSERT_TRUE(tickTimers.fireNext());
  playFor(5000);
  handler.pause();
  EXPECT_EQ(reports, (QList<Report>{{"local:0", 5000, 5000}}));
}

TEST_F(PlayTimeSamplerTest, NothingIsReportedWhileARestoredQueueIsApplied) {
  sampler->loadingRestored = [] { return true; };
  playFor(20000);
  handler.pause();
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PlayTimeSamplerTest, AClockThatWentBackReportsNothing) {
  now -= 3000;
  handler.pause();
  EXPECT_TRUE(reports.isEmpty());
}

struct SampledSpeedCase {
  double stored;
  qint64 heard;
};

class SampledSpeedTest : public PlayTimeSamplerTest, public ::testing::WithParamInterface<SampledSpeedCase> {
 protected:
  void SetUp() override { storedSpeed = GetParam().stored; PlayTimeSamplerTest::SetUp(); }
};

// Heard time is never zero or negative because of a bad stored speed.
TEST_P(SampledSpeedTest, ABadStoredSpeedStillGivesPositiveHeardTime) {
  playFor(4000);
  handler.pause();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(std::get<2>(reports.first()), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, SampledSpeedTest,
                         ::testing::Values(SampledSpeedCase{0.0, 1000}, SampledSpeedCase{-2.0, 1000},
                                           SampledSpeedCase{std::nan(""), 4000}, SampledSpeedCase{9.0, 16000},
                                           SampledSpeedCase{1.25, 5000}));

}  // namespace
}  // namespace pylo
