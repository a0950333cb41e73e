#include "domain/lyrics/karaoke_timing.h"

#include <gtest/gtest.h>

#include <limits>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

LyricLine at(qint64 ms, const QString& text = u"one two"_s) { return {text, ms}; }
LyricLine untimed(const QString& text = u"la"_s) { return {text, std::nullopt}; }

TEST(KaraokeTiming, UntimedLinesAreSpreadBetweenTheirNeighbours) {
  EXPECT_EQ(KaraokeTiming({untimed(), untimed(), at(3000)}, 0).starts(), (QList<qint64>{1000, 2000, 3000}));
  EXPECT_EQ(KaraokeTiming({at(1000), untimed(), untimed(), untimed(), at(5000)}, 0).starts(),
            (QList<qint64>{1000, 2000, 3000, 4000, 5000}));
  EXPECT_EQ(KaraokeTiming({at(1000), untimed(), untimed()}, 0).starts(), (QList<qint64>{1000, 3500, 6000}));
  EXPECT_EQ(KaraokeTiming({at(1000), at(4000)}, -2000).starts(), (QList<qint64>{0, 2000}));
}

// Stamps read from a damaged file can sit at the integer limits: held, never overflowing.
TEST(KaraokeTiming, ExtremeStampsAndOffsetsAreHeld) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  const KaraokeTiming far({at(kMax), untimed(), untimed(), at(kMin), untimed()}, kMax);
  for (qint64 start : far.starts()) EXPECT_GE(start, 0);
  for (int i = 0; i < far.starts().size(); ++i) EXPECT_GE(far.sweepEnd(i), far.starts()[i]);
  EXPECT_GE(far.sweepAt(0, kMin), 0.0);
  EXPECT_EQ(far.countdownAt(kMin).line, 0);
  const KaraokeTiming spread({at(0), untimed(), at(kMax)}, kMin);
  EXPECT_EQ(spread.starts()[0], 0);
  EXPECT_LE(spread.starts()[1], spread.starts()[2]);
  EXPECT_EQ(spread.sweepAt(2, kMax), 1.0);
}

TEST(KaraokeTiming, OnlyLyricsWithATimedLineAreUsable) {
  const LyricLines plain{untimed(), untimed()};
  const LyricLines timed{untimed(), at(10)};
  EXPECT_FALSE(KaraokeTiming::usable(nullptr));
  EXPECT_FALSE(KaraokeTiming::usable(&plain));
  EXPECT_TRUE(KaraokeTiming::usable(&timed));
}

TEST(KaraokeTiming, ALineSweepsNineHundredMillisecondsAWordButAtLeastTwoAndAHalfSeconds) {
  const KaraokeTiming two({at(10000, u"two words"_s), at(20000)}, 0);
  EXPECT_EQ(two.words().front(), 2);
  EXPECT_EQ(two.sweepEnd(0), 12500);
  EXPECT_DOUBLE_EQ(two.sweepAt(0, 11250), 0.5);
  EXPECT_DOUBLE_EQ(two.sweepAt(0, 9000), 0);
  EXPECT_DOUBLE_EQ(two.sweepAt(0, 30000), 1);
  EXPECT_DOUBLE_EQ(two.sweepAt(5, 30000), 0);
  const KaraokeTiming five({at(0, u"a b  c d e"_s), at(10000)}, 0);
  EXPECT_EQ(five.sweepEnd(0), 4500);
  EXPECT_EQ(KaraokeTiming({at(0, u"a b c d e"_s), at(3000)}, 0).sweepEnd(0), 3000);
}

TEST(KaraokeTiming, TwoLinesOnOneStartGiveTheFirstASweepOfNoLength) {
  const KaraokeTiming same({at(5000), at(5000)}, 0);
  EXPECT_EQ(same.sweepEnd(0), 5000);
  EXPECT_DOUBLE_EQ(same.sweepAt(0, 4999), 0);
  EXPECT_DOUBLE_EQ(same.sweepAt(0, 5000), 1);
}

TEST(KaraokeTiming, ACountdownRunsOnlyBeforeALineAfterALongPause) {
  const KaraokeTiming timing({at(10000, u"two words"_s), at(20000), at(21000)}, 0);
  EXPECT_EQ(timing.countdownAt(16999), (KaraokeCountdown{0, 1}));
  EXPECT_EQ(timing.countdownAt(17000), (KaraokeCountdown{3, 1}));
  EXPECT_EQ(timing.countdownAt(18000), (KaraokeCountdown{2, 1}));
  EXPECT_EQ(timing.countdownAt(19000), (KaraokeCountdown{1, 1}));
  EXPECT_EQ(timing.countdownAt(19999), (KaraokeCountdown{1, 1}));
  EXPECT_EQ(timing.countdownAt(20000), (KaraokeCountdown{0, 2}));
  EXPECT_EQ(timing.countdownAt(21000), (KaraokeCountdown{0, -1}));
}

TEST(KaraokeTiming, TheFirstLineCountsFromTheStartOfTheSong) {
  EXPECT_EQ(KaraokeTiming({at(6000)}, 0).countdownAt(3000), (KaraokeCountdown{3, 0}));
  EXPECT_EQ(KaraokeTiming({at(6000)}, 0).countdownAt(2999), (KaraokeCountdown{0, 0}));
  EXPECT_EQ(KaraokeTiming({at(5000)}, 0).countdownAt(3000), (KaraokeCountdown{0, 0}));
}

TEST(KaraokeTiming, TheActiveLineIsTheLastOneStarted) {
  const KaraokeTiming timing({at(1000), at(2000), at(2000)}, 0);
  EXPECT_EQ(timing.activeAt(999), -1);
  EXPECT_EQ(timing.activeAt(1000), 0);
  EXPECT_EQ(timing.activeAt(2500), 2);
}

}  // namespace
}  // namespace pylo
