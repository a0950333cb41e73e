#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "data/chromaprint/chromaprint.h"
#include "data/chromaprint/swr_resampler.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

std::vector<std::int16_t> noise(std::size_t count, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> value(-12000, 12000);
  std::vector<std::int16_t> out(count);
  for (auto& s : out) s = std::int16_t(value(random));
  return out;
}

QByteArray decoded(const QString& text) {
  return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

TEST(ChromaprintFingerprint, NeedsTwentyFramesForItsFirstWord) {
  EXPECT_TRUE(chromaprint::fingerprint(noise(4095)).empty());
  EXPECT_TRUE(chromaprint::fingerprint(noise(30030)).empty());
  EXPECT_EQ(chromaprint::fingerprint(noise(30031)).size(), 1u);
}

TEST(ChromaprintFingerprint, TwoMinutesGiveNineHundredFortyEightWords) {
  const std::vector<std::uint32_t> words = chromaprint::fingerprint(noise(1323000));
  ASSERT_EQ(words.size(), 948u);
  const QByteArray bytes = decoded(chromaprint::encode(words));
  EXPECT_EQ(bytes.left(4), QByteArray::fromHex("010003b4"));
}

struct EncodeCase {
  std::vector<std::uint32_t> words;
  const char* hex;
};

class ChromaprintEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(ChromaprintEncode, PacksGapsIntoThreeAndFiveBitLists) {
  const QString text = chromaprint::encode(GetParam().words);
  EXPECT_FALSE(text.contains(u'=') || text.contains(u'+') || text.contains(u'/'));
  EXPECT_EQ(decoded(text).toHex(), QByteArray(GetParam().hex));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ChromaprintEncode,
    testing::Values(
        // One word of bit 0: gap 1, then the word's end. 3-bit values 1, 0 -> 0b000001.
        EncodeCase{{1u}, "0100000101"},
        // A word equal to its predecessor adds a lone 0.
        EncodeCase{{1u, 1u}, "010000020100"},
        // Bit 6 set: a gap of exactly 7 gives a normal 7 and an exceptional 0.
        EncodeCase{{1u << 6}, "010000010700"},
        // Bit 9: gap 10 gives 7 and an exceptional 3.
        EncodeCase{{1u << 9}, "010000010703"}));

TEST(SwrResamplerBuild, FilterLengthAndPhasesFollowTheRate) {
  struct Case {
    int rate, taps, phases;
  };
  for (const Case c : {Case{44100, 80, 1}, Case{48000, 88, 147}, Case{22050, 40, 1}, Case{96000, 176, 147},
                       Case{8000, 16, 256}, Case{32000, 60, 256}}) {
    const SwrResampler resampler(c.rate);
    EXPECT_EQ(resampler.filterLength(), c.taps) << c.rate;
    EXPECT_EQ(resampler.phaseCount(), c.phases) << c.rate;
  }
}

TEST(SwrResamplerBuild, EachPhaseSumsToUnity) {
  const SwrResampler resampler(44100);
  int sum = 0;
  for (int i = 0; i < resampler.filterLength(); ++i) sum += resampler.bank()[std::size_t(i)];
  EXPECT_NEAR(sum, 32768, 40);
}

TEST(BesselI0, MatchesTheSeriesOnBothBranches) {
  for (const double x : {0.0, 0.5, 3.0, 9.0, 14.9, 15.5, 20.0}) {
    double term = 1;
    double sum = 1;
    for (int k = 1; k < 200; ++k) {
      term *= (x / 2) * (x / 2) / (double(k) * k);
      sum += term;
    }
    EXPECT_NEAR(besselI0(x) / sum, 1.0, 1e-12) << x;
  }
}

struct CountCase {
  int rate;
  std::size_t samples;
  bool ended;
  std::size_t out;
};

class ToFingerprintRateCounts : public testing::TestWithParam<CountCase> {};

TEST_P(ToFingerprintRateCounts, ReflectsTheTailOnlyAtTheEndOfTheFile) {
  const CountCase& c = GetParam();
  const auto out = toFingerprintRate(noise(c.samples), 1, c.ended, 10'000'000, c.rate);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->size(), c.out);
}

INSTANTIATE_TEST_SUITE_P(Rates, ToFingerprintRateCounts,
                         testing::Values(CountCase{44100, 441000, true, 110250}, CountCase{44100, 441000, false, 110240},
                                         CountCase{48000, 480000, true, 110250}, CountCase{48000, 480000, false, 110240},
                                         CountCase{44100, 80, true, 0}));

TEST(ToFingerprintRate, KeepsMonoAtTheFingerprintRateAsItIs) {
  const std::vector<std::int16_t> long_ = noise(2'000'000);
  const auto cut = toFingerprintRate(long_, 1, true, 1323000, 11025);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(std::equal(cut->begin(), cut->end(), long_.begin()));
  EXPECT_EQ(cut->size(), 1323000u);
  const std::vector<std::int16_t> short_ = noise(5000);
  EXPECT_EQ(*toFingerprintRate(short_, 1, true, 1323000, 11025), short_);
}

TEST(ToFingerprintRate, MixesStereoToTheFloorOfTheHalfSumPlusAHalf) {
  const std::vector<std::int16_t> pairs = {1, 2, -1, -2, 32767, 32767, -32768, -32768};
  const std::vector<std::int16_t> expected = {2, -1, 32767, -32768};
  EXPECT_EQ(*toFingerprintRate(pairs, 2, true, 100, 11025), expected);
}

TEST(ToFingerprintRate, RefusesOtherChannelCounts) {
  const auto out = toFingerprintRate(noise(900), 3, true, 100, 44100);
  ASSERT_FALSE(out);
  EXPECT_TRUE(out.error().contains(u"must be 1 or 2"_s));
}

TEST(ToFingerprintRate, KeepsASteadyToneSteady) {
  std::vector<std::int16_t> tone(44100 * 2);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::int16_t(10000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 44100));
  const auto out = toFingerprintRate(tone, 1, true, 100000, 44100);
  ASSERT_TRUE(out);
  std::int16_t peak = 0;
  for (std::size_t i = 1000; i + 1000 < out->size(); ++i) peak = std::max<std::int16_t>(peak, std::int16_t(std::abs((*out)[i])));
  EXPECT_NEAR(peak, 10000, 150);
}

TEST(ChromaprintFromPcm, IsNoneForAudioTooShort) {
  EXPECT_FALSE(chromaprint::fromPcm(noise(20000), 1, true, 11025));
  EXPECT_TRUE(chromaprint::fromPcm(noise(44100 * 4 * 2), 2, true, 44100));
}

}  // namespace
}  // namespace pylo
