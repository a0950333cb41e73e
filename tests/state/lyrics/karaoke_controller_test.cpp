#include "state/lyrics/karaoke_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"

namespace pylo {
namespace {

class KaraokeControllerTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore settings{preferences};
  KaraokeController karaoke{settings};
  QList<bool> asks;
  QObject first;
  QObject second;

  void SetUp() override {
    karaoke.keepScreenOn = [this](bool on) { asks.append(on); };
  }
};

TEST_F(KaraokeControllerTest, TheDisplayStaysAwakeUntilTheLastScreenLeaves) {
  QSignalSpy told(&karaoke, &KaraokeController::changed);
  karaoke.enter(&first);
  karaoke.enter(&first);
  karaoke.enter(&second);
  EXPECT_TRUE(karaoke.active());
  karaoke.leave(&second);
  EXPECT_TRUE(karaoke.active());
  EXPECT_EQ(asks, QList<bool>{true});
  karaoke.leave(&first);
  karaoke.leave(&first);
  EXPECT_FALSE(karaoke.active());
  EXPECT_EQ(asks, (QList<bool>{true, false}));
  EXPECT_EQ(told.count(), 2);
}

TEST_F(KaraokeControllerTest, AResumeRenewsTheRequestOnlyWhileActive) {
  karaoke.noteResumed();
  EXPECT_TRUE(asks.isEmpty());
  karaoke.enter(&first);
  karaoke.noteResumed();
  EXPECT_EQ(asks, (QList<bool>{true, true}));
}

TEST_F(KaraokeControllerTest, TheTextScaleMovesInTenthsWithinItsLimits) {
  EXPECT_DOUBLE_EQ(karaoke.textScale(), 1.0);
  QSignalSpy told(&karaoke, &KaraokeController::changed);
  karaoke.setTextScale(1.04);
  EXPECT_EQ(told.count(), 0);
  karaoke.setTextScale(2);
  EXPECT_DOUBLE_EQ(settings.karaokeTextScale(), 1.6);
  karaoke.setTextScale(0.74);
  EXPECT_DOUBLE_EQ(settings.karaokeTextScale(), 0.8);
  karaoke.setTextScale(1.16);
  EXPECT_NEAR(karaoke.textScale(), 1.2, 1e-9);
  EXPECT_EQ(told.count(), 3);
}

}  // namespace
}  // namespace pylo
