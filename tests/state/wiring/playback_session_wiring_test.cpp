#include "state/wiring/playback_session_wiring.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/play_time_sampler.h"
#include "playback/playback_session.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "support/async.h"
#include "support/local_files.h"

namespace pylo {
namespace {

TEST(PlaybackSessionWiring, TheMediaControlsPlayLoadsTheRestoredQueue) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<test::LocalFiles>());
  Preferences prefs;
  PlaybackStateStore store{prefs};
  PendingAudio pending{dir.path()};
  PlayerController player{handler, registry, store, SpeedStore{}, pending};
  PlaybackSession session{player, handler, store, nullptr};
  PlayTimeSampler sampler;
  wirePlaybackSession(handler, player, session, sampler);

  TrackList library;
  for (int i = 0; i < 3; ++i) {
    Track track;
    track.id = QString("local:%1").arg(i);
    track.sourceId = "local";
    track.ref = dir.filePath(QString("%1.flac").arg(i));
    track.title = QString("Song %1").arg(i);
    library.append(makeTrack(track));
  }
  store.save(PlaybackSnapshot{{"local:0", "local:1", "local:2"}, 1, 0, false, RepeatSetting::off});
  test::await(session.restore(library));
  ASSERT_EQ(player.model().state().phase, SessionPhase::cold);
  // The media controls show the restored song, paused, before its audio is loaded.
  ASSERT_TRUE(handler.publishedItem().has_value());
  EXPECT_EQ(handler.publishedItem()->id, "local:1");
  EXPECT_FALSE(handler.publishedState().playing);
  EXPECT_EQ(handler.publishedState().processing, PublishedProcessing::ready);

  test::await(handler.play());
  EXPECT_EQ(player.model().state().phase, SessionPhase::live);
  EXPECT_EQ(handler.playerIndex(), 1);
  EXPECT_EQ(handler.publishedQueue().size(), 3);
}

}  // namespace
}  // namespace pylo
