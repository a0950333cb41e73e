#include "desktop/desktop_wiring.h"

#include <gtest/gtest.h>

#include <QDBusInterface>

#include "support/quiet_player.h"
#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

class DesktopWiringTest : public ::testing::Test, protected test::QuietPlayer {
 protected:
  MediaControlsHooks window() {
    return {[this] { ++raised; }, [this] { ++quit; }};
  }

  int raised = 0;
  int quit = 0;
};

TEST_F(DesktopWiringTest, ABusThatIsNotThereLeavesNoControls) {
  const QDBusConnection absent = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                               QStringLiteral("pylo-absent-wiring"));
  {
    DesktopWiring desktop(window(), absent);
    EXPECT_FALSE(desktop.audioServiceStart()(handler, player));
    EXPECT_EQ(desktop.mediaControls(), nullptr);
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("pylo-absent-wiring"));
}

// The tray's view of a real player.
class PlayerShellHooksTest : public DesktopWiringTest {
 protected:
  int likes = 0;
  DesktopShellHooks hooks = playerShellHooks(player, nullptr,
                                             {[](const Track&) { return true; }, [this](const Track&) { ++likes; }});
};

TEST_F(PlayerShellHooksTest, WithNothingQueuedNothingPlaysAndTheLikeDoesNothing) {
  EXPECT_FALSE(hooks.nowPlaying());
  EXPECT_FALSE(hooks.likeState());
  test::await(hooks.toggleLike());
  EXPECT_EQ(likes, 0);
  EXPECT_FALSE(hooks.isPlaying());
  // Without the settings store closing does not keep playing.
  EXPECT_FALSE(hooks.keepPlayingOnClose());
}

TEST_F(PlayerShellHooksTest, RepeatIsSteppedAlongItsCycleToTheModeAskedFor) {
  ASSERT_EQ(hooks.repeat(), RepeatSetting::off);
  test::await(hooks.setRepeat(RepeatSetting::one));
  EXPECT_EQ(player.repeat(), RepeatSetting::one);
  // The mode already on changes nothing.
  test::await(hooks.setRepeat(RepeatSetting::one));
  EXPECT_EQ(player.repeat(), RepeatSetting::one);
  test::await(hooks.setRepeat(RepeatSetting::all));
  EXPECT_EQ(hooks.repeat(), RepeatSetting::all);
}

// The controls the wiring published answer from the bus with the window's hooks.
class DesktopWiringMprisOnBus : public DesktopWiringTest {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
  }
};

TEST_F(DesktopWiringMprisOnBus, RaiseFromTheBusRaisesTheWindow) {
  DesktopWiring desktop(window());
  ASSERT_TRUE(desktop.audioServiceStart()(handler, player));
  ASSERT_NE(desktop.mediaControls(), nullptr);
  QDBusInterface root(QStringLiteral("org.mpris.MediaPlayer2.pylo"), QStringLiteral("/org/mpris/MediaPlayer2"),
                      QStringLiteral("org.mpris.MediaPlayer2"), QDBusConnection::sessionBus());
  root.asyncCall(QStringLiteral("Raise"));
  EXPECT_TRUE(test::spinUntil([&] { return raised == 1; }));
  EXPECT_EQ(quit, 0);
}

}  // namespace
}  // namespace pylo
