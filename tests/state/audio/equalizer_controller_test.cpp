#include "state/audio/equalizer_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& id) {
  Track t;
  t.id = id;
  t.sourceId = u"local"_s;
  t.title = u"Song "_s + id;
  return makeTrack(std::move(t));
}

class EqualizerControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    eq.applyEffects = [this](const AudioEffects& effects) { applied.append(effects); };
  }
  QStringList storedBands() const { return prefs.getStringList(u"eqBands10"_s).value_or(QStringList()); }
  std::optional<QString> storedPreset() const { return prefs.getString(u"eqPreset"_s); }
  void turnOn() {
    eq.setEnabled(true);
    applied.clear();
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  EqualizerController eq{settings};
  QList<AudioEffects> applied;
};

TEST_F(EqualizerControllerTest, WhileOffBandsAndPresetsChangeNothingButTheEffectsDo) {
  eq.setBand(3, 5);
  eq.pickPreset(u"Rock"_s);
  EXPECT_FALSE(storedPreset().has_value());
  EXPECT_TRUE(storedBands().isEmpty());
  EXPECT_TRUE(applied.isEmpty());
  eq.setBassBoost(true);
  EXPECT_TRUE(eq.bassBoost());
  ASSERT_EQ(applied.size(), 1);
  EXPECT_TRUE(applied.last().bassBoost);
  EXPECT_EQ(applied.last().bands, EqBands{}) << "bands are flat while the equalizer is off";
}

TEST_F(EqualizerControllerTest, MovingABandOfTheUsualBandsStoresCustomAndTheTenValues) {
  turnOn();
  QSignalSpy told(&eq, &EqualizerController::changed);
  eq.setBand(5, 40);
  EXPECT_EQ(storedPreset(), u"Custom"_s);
  EXPECT_EQ(storedBands(), QStringList({"0", "0", "0", "0", "0", "12", "0", "0", "0", "0"}));
  EXPECT_EQ(told.count(), 1);
  ASSERT_EQ(applied.size(), 1);
  EXPECT_EQ(applied.last().bands[5], 12);
}

TEST_F(EqualizerControllerTest, PickingAPresetForASongWithItsOwnBandsStoresItForThatSongOnly) {
  turnOn();
  eq.pickPreset(u"Jazz"_s);
  eq.noteSong(song(u"a"_s));
  eq.keepForSong();
  ASSERT_TRUE(eq.songEq().has_value());
  EXPECT_EQ(eq.songEq()->preset, u"Jazz"_s);
  EXPECT_EQ(eq.songEq()->bands, *eqPresetBands(u"Jazz"_s));
  eq.pickPreset(u"Rock"_s);
  EXPECT_EQ(eq.songEq()->bands, *eqPresetBands(u"Rock"_s));
  EXPECT_EQ(eq.preset(), u"Rock"_s);
  EXPECT_EQ(storedPreset(), u"Jazz"_s) << "the usual bands stay";
  EXPECT_EQ(settings.eqBands(), *eqPresetBands(u"Jazz"_s));
}

TEST_F(EqualizerControllerTest, ForgettingASongsBandsGoesBackToTheUsualOnesAndIsHeard) {
  turnOn();
  eq.noteSong(song(u"a"_s));
  eq.keepForSong();
  eq.setBand(0, 7);
  applied.clear();
  eq.forgetSongBands();
  EXPECT_FALSE(eq.songEq().has_value());
  EXPECT_FALSE(prefs.getString(u"songEq"_s).has_value()) << "the key goes with the last entry";
  ASSERT_EQ(applied.size(), 1);
  EXPECT_EQ(applied.last().bands, EqBands{});
}

TEST_F(EqualizerControllerTest, ANewSongWithTheSameBandsIsToldButNotAppliedAgain) {
  turnOn();
  eq.noteSong(song(u"a"_s));
  QSignalSpy told(&eq, &EqualizerController::changed);
  eq.noteSong(song(u"a"_s));
  EXPECT_EQ(told.count(), 0) << "the same id only updates the title";
  eq.noteSong(song(u"b"_s));
  EXPECT_EQ(told.count(), 1);
  EXPECT_TRUE(applied.isEmpty());
  EXPECT_EQ(eq.songTitle(), u"Song b"_s);
}

TEST_F(EqualizerControllerTest, ASongsOwnBandsAreHeardWhenItStartsAndLeaveWithIt) {
  turnOn();
  eq.noteSong(song(u"a"_s));
  eq.keepForSong();
  eq.setBand(9, -4);
  eq.noteSong(song(u"b"_s));
  applied.clear();
  eq.noteSong(song(u"a"_s));
  ASSERT_EQ(applied.size(), 1);
  EXPECT_EQ(applied.last().bands[9], -4);
  eq.noteSong(nullptr);
  EXPECT_EQ(applied.last().bands, EqBands{});
  EXPECT_EQ(eq.songTitle(), QString());
}

TEST_F(EqualizerControllerTest, KeepingNeedsASongAndTheEqualizerOn) {
  eq.noteSong(song(u"a"_s));
  eq.keepForSong();
  EXPECT_FALSE(eq.songEq().has_value());
  eq.setEnabled(true);
  eq.noteSong(nullptr);
  eq.keepForSong();
  EXPECT_FALSE(prefs.getString(u"songEq"_s).has_value());
}

TEST_F(EqualizerControllerTest, PresetsOutsideTheTableDoNothing) {
  turnOn();
  eq.pickPreset(u"Custom"_s);
  eq.pickPreset(u"rock"_s);
  EXPECT_FALSE(storedPreset().has_value());
  EXPECT_TRUE(applied.isEmpty());
}

TEST(EqPresetLabel, NamesTablePresetsInTheActiveLanguageAndOthersAsThemselves) {
  EXPECT_EQ(eqPresetLabel(u"Flat"_s), u"Flat"_s);
  EXPECT_EQ(eqPresetLabel(u"R&B"_s), u"R&B"_s);
  EXPECT_EQ(eqPresetLabel(u"Small Speakers"_s), u"Small Speakers"_s);
  EXPECT_EQ(eqPresetLabel(u"my own"_s), u"my own"_s);
}

}  // namespace
}  // namespace pylo
