// The whole playback engine against mpv itself (no audio output): the player controller, the
// media-session handler, the saved session and the sampler, joined as the program joins them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/play_time_sampler.h"
#include "playback/playback_session.h"
#include "playback/player_controller.h"
#include "playback/position_file.h"
#include "playback/pylo_audio_handler.h"
#include "state/wiring/playback_session_wiring.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/local_files.h"

namespace pylo {
namespace {

// One running engine over the given preferences and folder, as one program run has it.
struct Engine {
  Engine(Preferences& prefs, const QString& folder)
      : store(prefs),
        pending(folder + "/support"),
        positionFile(folder + "/position.json") {
    registry.registerSource(std::make_shared<test::LocalFiles>());
    wirePlaybackSession(handler, player, session, sampler);
  }

  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
  MediaSourceRegistry registry;
  PlaybackStateStore store;
  PendingAudio pending;
  PositionFile positionFile;
  PlayerController player{handler, registry, store, SpeedStore{}, pending};
  PlaybackSession session{player, handler, store, &positionFile};
  PlayTimeSampler sampler;
};

class PlaybackEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 3; ++i) {
      const QString path = dir.filePath(QString("%1.wav").arg(i));
      test::ToneSpec spec;
      spec.seconds = 10;
      spec.frequency = 220 * (i + 1);
      ASSERT_TRUE(test::makeTone(path, spec));
      Track track;
      track.id = QString("local:%1").arg(i);
      track.sourceId = "local";
      track.ref = path;
      track.title = QString("Song %1").arg(i);
      track.durationMs = 10000;
      songs.append(makeTrack(track));
    }
    engine = std::make_unique<Engine>(prefs, dir.path());
    ASSERT_TRUE(engine->handler.player().isAvailable());
  }

  // Playing the given song, with mpv's audio actually running.
  bool soundsAt(Engine& e, int index) {
    return test::spinUntil([&] {
      return e.player.currentIndex() == index && e.handler.playerIndex() == index && e.handler.playingNow() &&
             e.handler.readyNow();
    });
  }

  QTemporaryDir dir;
  TrackList songs;
  Preferences prefs;
  std::unique_ptr<Engine> engine;
};

TEST_F(PlaybackEngineTest, PlaysAListAndMovesToTheNextAndPreviousSong) {
  test::await(engine->player.playFromTracks(songs, 0));
  ASSERT_TRUE(soundsAt(*engine, 0));
  EXPECT_TRUE(engine->player.playing());
  EXPECT_EQ(engine->handler.publishedItem()->id, "local:0");

  test::await(engine->player.next());
  ASSERT_TRUE(soundsAt(*engine, 1));
  EXPECT_EQ(engine->handler.publishedItem()->id, "local:1");

  // Within the first seconds, previous goes back a song rather than restarting this one.
  test::await(engine->player.previous());
  ASSERT_TRUE(soundsAt(*engine, 0));
  EXPECT_EQ(engine->player.currentTrack()->id, "local:0");
}

TEST_F(PlaybackEngineTest, SeeksAndPausesWhereItIs) {
  test::await(engine->player.playFromTracks(songs, 1));
  ASSERT_TRUE(soundsAt(*engine, 1));
  test::await(engine->player.seek(6000));
  ASSERT_TRUE(test::spinUntil([&] { return engine->handler.positionNow() >= 6000; }));

  test::await(engine->player.toggle());
  ASSERT_TRUE(test::spinUntil([&] { return !engine->handler.playingNow() && !engine->player.playing(); }));
  const qint64 pausedAt = engine->player.position();
  EXPECT_GE(pausedAt, 6000);
  EXPECT_LT(pausedAt, 9000);
  EXPECT_FALSE(test::spinUntil([&] { return engine->player.position() > pausedAt + 500; }, 800));

  // Past the first seconds, previous restarts the song.
  test::await(engine->player.previous());
  ASSERT_TRUE(test::spinUntil([&] { return engine->handler.positionNow() < 1000; }));
  EXPECT_EQ(engine->player.currentIndex(), 1);
}

TEST_F(PlaybackEngineTest, ARestoredSessionComesBackPausedAtTheSavedPlace) {
  test::await(engine->player.playFromTracks(songs, 2));
  ASSERT_TRUE(soundsAt(*engine, 2));
  test::await(engine->player.seek(4000));
  ASSERT_TRUE(test::spinUntil([&] { return engine->handler.positionNow() >= 4000; }));
  test::await(engine->player.toggle());
  ASSERT_TRUE(test::spinUntil([&] { return !engine->handler.playingNow(); }));
  const qint64 savedAt = engine->player.position();
  engine->session.flushAtQuit();
  engine.reset();

  Engine next(prefs, dir.path());
  test::await(next.session.restore(songs));
  ASSERT_EQ(next.player.queue().size(), 3);
  EXPECT_EQ(next.player.model().state().phase, SessionPhase::cold);
  EXPECT_EQ(next.player.currentIndex(), 2);
  EXPECT_EQ(next.player.position(), savedAt);
  EXPECT_FALSE(next.player.playing());
  EXPECT_FALSE(next.handler.playingNow());

  // The first play loads the audio there and plays on from the saved place.
  test::await(next.player.toggle());
  ASSERT_TRUE(soundsAt(next, 2));
  EXPECT_EQ(next.player.model().state().phase, SessionPhase::live);
  EXPECT_GE(next.handler.positionNow(), savedAt);
  EXPECT_LT(next.handler.positionNow(), savedAt + 3000);
}

TEST_F(PlaybackEngineTest, ClearingTheQueueForgetsTheSavedSession) {
  test::await(engine->player.playFromTracks(songs, 0));
  ASSERT_TRUE(soundsAt(*engine, 0));
  test::await(engine->player.toggle());
  ASSERT_TRUE(test::spinUntil([&] { return !engine->handler.playingNow(); }));
  const QString positionPath = dir.filePath("position.json");
  ASSERT_TRUE(test::spinUntil([&] { return QFile::exists(positionPath); }));
  ASSERT_TRUE(prefs.getStringList("pb.queue").has_value());

  test::await(engine->player.clearQueue());
  EXPECT_TRUE(test::spinUntil([&] { return !QFile::exists(positionPath); }));
  EXPECT_FALSE(prefs.getStringList("pb.queue").has_value());
  EXPECT_FALSE(engine->handler.playingNow());
}

}  // namespace
}  // namespace pylo
