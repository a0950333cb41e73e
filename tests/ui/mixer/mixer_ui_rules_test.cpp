#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "ui/mixer/beats_screen_state.h"
#include "ui/mixer/deck_bands.h"
#include "ui/mixer/platter_geometry.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(DeckSpectrum, EdgesGrowFromSingleBinsToWideGroups) {
  const std::array<int, 33> expected{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  15,  16, 17,
                                     18, 19, 21, 25, 29, 34, 40, 47, 55, 65, 76, 89, 105, 123, 145, 170};
  EXPECT_EQ(DeckSpectrum::edges(), expected);
}

TEST(DeckSpectrum, BandsTakeTheLoudestBinClampedAndIgnoreBrokenValues) {
  DeckSpectrum spectrum;
  std::vector<float> values(256, 0.0f);
  values[1] = 0.4f;
  values[19] = 0.2f;
  values[20] = 0.7f;
  values[2] = std::numeric_limits<float>::quiet_NaN();
  values[3] = std::numeric_limits<float>::infinity();
  values[4] = 3.0f;
  values[0] = 1.0f;
  spectrum.read(values, 0.5f, 0.0f);
  EXPECT_FLOAT_EQ(spectrum.bands()[0], 0.4f);
  EXPECT_FLOAT_EQ(spectrum.bands()[1], 0.0f);
  EXPECT_FLOAT_EQ(spectrum.bands()[2], 0.0f);
  EXPECT_FLOAT_EQ(spectrum.bands()[3], 1.0f);
  EXPECT_FLOAT_EQ(spectrum.bands()[18], 0.7f);
  EXPECT_FLOAT_EQ(spectrum.level(0), 0.5f);
}

TEST(DeckSpectrum, AShortFrameSinksAndLevelsFallEighteenPercentAFrame) {
  DeckSpectrum spectrum;
  std::vector<float> values(256, 0.5f);
  spectrum.read(values, 0.5f, 0.0f);
  spectrum.read(std::vector<float>(200, 1.0f), 0.0f, 0.0f);
  EXPECT_NEAR(spectrum.level(0), 0.41, 1e-6);
  EXPECT_NEAR(spectrum.bands()[5], 0.41, 1e-6);
  spectrum.read(values, 0.0f, 0.0f);
  EXPECT_NEAR(spectrum.level(0), 0.3362, 1e-6);
  int frames = 0;
  while (spectrum.sink()) ++frames;
  EXPECT_LT(frames, 30);
  EXPECT_EQ(spectrum.level(0), 0.0f);
  EXPECT_EQ(spectrum.bands()[5], 0.0f);
}

TEST(PlatterGeometry, AQuarterTurnIsFourHundredFiftyMilliseconds) {
  const QSizeF square(200, 200);
  const double top = Platter::angleOf({100, 0}, square);
  const double right = Platter::angleOf({200, 100}, square);
  EXPECT_EQ(Platter::scratchDelta(Platter::wrapped(right - top)), milliseconds(450));
  EXPECT_EQ(Platter::scratchDelta(Platter::wrapped(top - right)), milliseconds(-450));
}

TEST(PlatterGeometry, CrossingTheLeftSideIsASmallStep) {
  const double change = Platter::wrapped(-std::numbers::pi + 0.01 - (std::numbers::pi - 0.01));
  EXPECT_NEAR(change, 0.02, 1e-9);
  EXPECT_GT(Platter::scratchDelta(change).count(), 0);
}

TEST(PlatterGeometry, StillAngleRingAndProgress) {
  EXPECT_NEAR(Platter::stillAngle(milliseconds(900)), std::numbers::pi, 1e-12);
  EXPECT_DOUBLE_EQ(Platter::ringWidth(50), 6);
  EXPECT_DOUBLE_EQ(Platter::ringWidth(300), 24);
  EXPECT_DOUBLE_EQ(Platter::progress(milliseconds(500), microseconds(999)), 0);
  EXPECT_DOUBLE_EQ(Platter::progress(milliseconds(50), milliseconds(200)), 0.25);
  EXPECT_DOUBLE_EQ(Platter::progress(milliseconds(300), milliseconds(200)), 1.0);
}

TEST(DjLayout, MixerColumnAndPitchReadout) {
  EXPECT_DOUBLE_EQ(mixerColumnWidth(1000, true), 250);
  EXPECT_DOUBLE_EQ(mixerColumnWidth(500, false), 132);
  EXPECT_DOUBLE_EQ(mixerColumnWidth(1400, true), 260);
  EXPECT_EQ(pitchText(1.0), u"100%"_s);
  EXPECT_EQ(pitchText(0.5), u"50%"_s);
  EXPECT_EQ(pitchText(2.0), u"200%"_s);
}

TEST(BeatsLayout, PadColumnsFollowTheWidthAndTheWidestText) {
  EXPECT_EQ(padGridColumns(400, 40), 3);
  EXPECT_EQ(padGridColumns(800, 40), 6);
  EXPECT_EQ(padGridColumns(400, 300), 2);
}

TEST(BeatsNames, FileNamesAndSuggestions) {
  EXPECT_EQ(beatFileName(120, QDateTime(QDate(2026, 3, 2), QTime(9, 5, 3))),
            u"Pylo_beat_120_BPM_2026-03-02_09.05.03.wav"_s);
  EXPECT_EQ(suggestedPadName(u"/x/an-extremely-long-file-name-here.final.wav"_s), u"an-extremely-long-file-n"_s);
  EXPECT_EQ(padExtension(u"/x/Horn.MP3"_s), u"mp3"_s);
  EXPECT_EQ(padExtension(u"/x/horn"_s), u"wav"_s);
}

}  // namespace
}  // namespace pylo
