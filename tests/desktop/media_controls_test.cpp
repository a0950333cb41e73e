#include "desktop/media_controls.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "support/async.h"

namespace pylo {
namespace {

class MediaControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    connectMediaControls(service, player, MediaControlsHooks{[this] { ++raised; }, [this] { ++quit; }});
  }

  QTemporaryDir dir;
  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
  MediaSourceRegistry registry;
  Preferences preferences;
  PlaybackStateStore store{preferences};
  PendingAudio pending{dir.filePath("support")};
  PlayerController player{handler, registry, store, SpeedStore{}, pending};
  MprisService service{handler};
  int raised = 0;
  int quit = 0;
};

TEST_F(MediaControlsTest, WhatTheControlsSetGoesThroughThePlayer) {
  service.onSetVolume(0.4);
  EXPECT_DOUBLE_EQ(player.volume(), 0.4);
  EXPECT_DOUBLE_EQ(service.readVolume(), 0.4);

  service.onSetShuffle(true);
  ASSERT_TRUE(test::spinUntil([&] { return player.shuffleOn(); }));
  // Asking for the mode already on changes nothing.
  service.onSetShuffle(true);
  test::spinUntil([] { return false; }, 50);
  EXPECT_TRUE(player.shuffleOn());

  service.onSetRate(1.5);
  ASSERT_TRUE(test::spinUntil([&] { return player.effectiveSpeed() == 1.5; }));
}

TEST_F(MediaControlsTest, RaiseAndQuitAreTheWindows) {
  service.onRaise();
  service.onQuit();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(quit, 1);
}

TEST_F(MediaControlsTest, ABusThatIsNotThereGivesNoControls) {
  const QDBusConnection absent = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                               QStringLiteral("pylo-absent"));
  EXPECT_EQ(publishMediaControls(handler, player, {}, absent), nullptr);
  QDBusConnection::disconnectFromBus(QStringLiteral("pylo-absent"));
}

}  // namespace
}  // namespace pylo
