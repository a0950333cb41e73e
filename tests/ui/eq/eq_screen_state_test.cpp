#include "ui/eq/eq_screen_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/audio/equalizer_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(EqSlider, PlacesValuesOnTheTrackAndReadsTouchesBack) {
  EXPECT_DOUBLE_EQ(eq_slider::yOf(0), 93);
  EXPECT_DOUBLE_EQ(eq_slider::yOf(12), 8.5) << "clamped inside the track";
  EXPECT_DOUBLE_EQ(eq_slider::yOf(-12), 177.5);
  EXPECT_EQ(eq_slider::valueAt(93), 0);
  EXPECT_EQ(eq_slider::valueAt(0), 12);
  EXPECT_EQ(eq_slider::valueAt(186), -12);
  EXPECT_EQ(eq_slider::valueAt(-40), 12);
  EXPECT_EQ(eq_slider::valueAt(88), 1);
  EXPECT_EQ(eq_slider::valueAt(98), -1);
}

TEST(EqSlider, ClicksWhenTheValueReachesOrCrossesZero) {
  EXPECT_TRUE(eq_slider::clicks(3, 0));
  EXPECT_TRUE(eq_slider::clicks(1, -2));
  EXPECT_FALSE(eq_slider::clicks(3, 2));
  EXPECT_FALSE(eq_slider::clicks(0, 2)) << "a drag that starts at 0 plays none";
}

TEST(EqTexts, SignedValuesAndSpokenBands) {
  EXPECT_EQ(signedGain(3), u"+3"_s);
  EXPECT_EQ(signedGain(0), u"0"_s);
  EXPECT_EQ(signedGain(-2), u"-2"_s);
  EXPECT_EQ(spokenBand(u"1K"_s), u"1 kHz"_s);
  EXPECT_EQ(spokenBand(u"125"_s), u"125 Hz"_s);
}

TEST(EqTexts, TenColumnsKeepTheirLeastWidth) {
  EXPECT_DOUBLE_EQ(eqColumnWidth(500), 50);
  EXPECT_DOUBLE_EQ(eqColumnWidth(300), 33);
}

class EqScreenStateTest : public testing::Test {
 protected:
  QStringList chipIds() const {
    QStringList ids;
    for (const QVariant& chip : state.chips()) ids << chip.toMap().value(u"id"_s).toString();
    return ids;
  }
  Preferences prefs;
  SettingsStore settings{prefs};
  EqualizerController eq{settings};
  EqScreenState state{eq};
};

TEST_F(EqScreenStateTest, MovingABandShowsTheCustomChipLastAndSelected) {
  EXPECT_EQ(chipIds().size(), 18);
  state.toggleEnabled();
  QSignalSpy told(&state, &EqScreenState::changed);
  state.setBand(2, 4);
  EXPECT_EQ(told.count(), 1);
  ASSERT_EQ(chipIds().size(), 19);
  EXPECT_EQ(chipIds().last(), u"Custom"_s);
  EXPECT_TRUE(state.chips().last().toMap().value(u"selected"_s).toBool());
  state.pickPreset(u"Custom"_s);
  EXPECT_EQ(state.preset(), u"Custom"_s);
  state.pickPreset(u"Pop"_s);
  EXPECT_EQ(chipIds().size(), 18);
}

TEST_F(EqScreenStateTest, TheHintAndTheBandsFollowTheSwitch) {
  EXPECT_EQ(state.hint(), u"Turn the equalizer on to adjust the bands"_s);
  state.setBand(0, 5);
  EXPECT_EQ(state.bands().first().toMap().value(u"value"_s).toInt(), 0) << "off: the sliders do not move";
  state.toggleEnabled();
  EXPECT_EQ(state.hint(), u"Tap a band to adjust · ±12 dB"_s);
  state.setBand(9, 12);
  const QVariantMap top = state.bands().last().toMap();
  EXPECT_EQ(top.value(u"text"_s).toString(), u"+12"_s);
  EXPECT_EQ(top.value(u"spoken"_s).toString(), u"16 kHz"_s);
  EXPECT_EQ(top.value(u"valueText"_s).toString(), u"+12 dB"_s);
  EXPECT_EQ(top.value(u"upText"_s).toString(), u"+12 dB"_s);
  EXPECT_EQ(top.value(u"downText"_s).toString(), u"+11 dB"_s);
}

TEST_F(EqScreenStateTest, EffectsToggleWithTheEqualizerOff) {
  state.toggleSurround();
  state.toggleVolumeBoost();
  EXPECT_TRUE(state.surround());
  EXPECT_TRUE(state.volumeBoost());
  EXPECT_FALSE(state.bassBoost());
}

}  // namespace
}  // namespace pylo
