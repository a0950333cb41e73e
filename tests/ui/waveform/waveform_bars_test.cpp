#include "ui/waveform/waveform_bars.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(WaveBars, A240EntryShapeOn350PixelsDrawsAHundredBarsOfTheirLoudestEntry) {
  QByteArray shape(240, '\0');
  shape[2] = char(255);
  const QList<WaveBar> bars = waveBars(shape, 350, 28, 1, 0, 1);
  ASSERT_EQ(bars.size(), 100);
  EXPECT_DOUBLE_EQ(bars[0].height, 2) << "entries 0 and 1 of bar 0, 2 and 3 of bar 1";
  EXPECT_DOUBLE_EQ(bars[1].height, 28);
  EXPECT_DOUBLE_EQ(bars[2].height, 2);
  EXPECT_DOUBLE_EQ(bars[0].x, 0.75);
}

TEST(WaveBars, OneEntryFillsEveryBarAndSilenceDrawsTheLeastHeight) {
  for (const WaveBar& bar : waveBars(QByteArray(1, char(128)), 100, 255, 0, 0, 1)) EXPECT_DOUBLE_EQ(bar.height, 128);
  for (const WaveBar& bar : waveBars(QByteArray(240, '\0'), 100, 28, 0, 0, 1)) EXPECT_DOUBLE_EQ(bar.height, 2);
  EXPECT_TRUE(waveBars({}, 100, 28, 0, 0, 1).isEmpty());
  EXPECT_TRUE(waveBars(QByteArray(4, '\1'), 0, 28, 0, 0, 1).isEmpty());
}

TEST(WaveBars, ProgressAndWindowMarkTheBarsByTheirCentres) {
  const QList<WaveBar> bars = waveBars(QByteArray(10, char(100)), 33.5, 10, 0.5, 0.2, 0.8);
  ASSERT_EQ(bars.size(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(bars[i].played, i <= 4) << i;
    EXPECT_EQ(bars[i].dimmed, i <= 1 || i >= 8) << i;
  }
  EXPECT_TRUE(waveBars(QByteArray(10, '\1'), 33.5, 10, 0.45, 0, 1)[4].played) << "a centre at the progress is played";
}

}  // namespace
}  // namespace pylo
