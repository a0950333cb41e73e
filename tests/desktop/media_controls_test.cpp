#include "desktop/media_controls.h"

#include <gtest/gtest.h>


#include "support/quiet_player.h"
#include "support/async.h"

namespace pylo {
namespace {

class MediaControlsTest : public ::testing::Test, protected test::QuietPlayer {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    connectMediaControls(service, player, MediaControlsHooks{[this] { ++raised; }, [this] { ++quit; }});
  }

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
