#include "domain/audio/loudness_tags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

using Parser = std::optional<double> (*)(const std::optional<QString>&);

struct ParseCase {
  const char* name;
  Parser parse;
  std::optional<QString> text;
  std::optional<double> value;
};

class LoudnessTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(LoudnessTextTest, ReadsOnlyValidValues) {
  const ParseCase& c = GetParam();
  const std::optional<double> got = c.parse(c.text);
  ASSERT_EQ(got.has_value(), c.value.has_value()) << (got ? *got : 0.0);
  if (c.value) {
    EXPECT_DOUBLE_EQ(*got, *c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoudnessTextTest,
    testing::Values(
        ParseCase{"GainWithUnit", &parseGainDb, u"-6.20 dB"_s, -6.2},
        ParseCase{"GainPlusSignIsNotPartOfTheNumber", &parseGainDb, u"+3.10 dB"_s, 3.1},
        ParseCase{"GainTextAroundTheNumberIsIgnored", &parseGainDb, u"  gain: -7.35dB (track)"_s, -7.35},
        ParseCase{"GainWholeNumber", &parseGainDb, u"-4 dB"_s, -4.0},
        ParseCase{"GainAtTheBound", &parseGainDb, u"-30 dB"_s, -30.0},
        ParseCase{"GainAboveTheBound", &parseGainDb, u"+35 dB"_s, std::nullopt},
        ParseCase{"GainBelowTheBound", &parseGainDb, u"-31 dB"_s, std::nullopt},
        ParseCase{"GainWithoutANumber", &parseGainDb, u"loud"_s, std::nullopt},
        ParseCase{"GainAbsent", &parseGainDb, std::nullopt, std::nullopt},
        ParseCase{"GainOfEndlessDigitsIsNotFinite", &parseGainDb, QString(400, u'9'), std::nullopt},
        ParseCase{"GainTakesOnlyAsciiDigits", &parseGainDb, u"\u0663 dB"_s, std::nullopt},
        ParseCase{"PeakPlain", &parsePeak, u"0.988"_s, 0.988},
        ParseCase{"PeakWithExponentAndBlanks", &parsePeak, u" 9.5e-1 "_s, 0.95},
        ParseCase{"PeakAboveFullScale", &parsePeak, u"1.2"_s, 1.2},
        ParseCase{"PeakWithNulPadding", &parsePeak, u"0.5"_s + QChar(u'\0') + QChar(u'\0'), 0.5},
        ParseCase{"PeakZero", &parsePeak, u"0"_s, std::nullopt},
        ParseCase{"PeakNegative", &parsePeak, u"-1"_s, std::nullopt},
        ParseCase{"PeakWithoutANumber", &parsePeak, u"high"_s, std::nullopt},
        ParseCase{"PeakWithAUnit", &parsePeak, u"0.9 dB"_s, std::nullopt},
        ParseCase{"PeakInfinite", &parsePeak, u"inf"_s, std::nullopt},
        ParseCase{"PeakAbsent", &parsePeak, std::nullopt, std::nullopt},
        ParseCase{"R128Reference", &parseR128Gain, u"-1280"_s, 0.0},
        ParseCase{"R128WithSignAndBlanks", &parseR128Gain, u" +256 "_s, 6.0},
        ParseCase{"R128Lowest", &parseR128Gain, u"-32768"_s, std::nullopt},
        ParseCase{"R128NearTheBound", &parseR128Gain, u"-8960"_s, -30.0},
        ParseCase{"R128OutsideSixteenBits", &parseR128Gain, u"40000"_s, std::nullopt},
        ParseCase{"R128Fraction", &parseR128Gain, u"-12.5"_s, std::nullopt},
        ParseCase{"R128Empty", &parseR128Gain, u""_s, std::nullopt},
        ParseCase{"R128Absent", &parseR128Gain, std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(LoudnessOfNamedTest, AnySpellingCountsAndTheFirstValidEntryWins) {
  const Loudness reading = loudnessOfNamed({{u"REPLAYGAIN_TRACK_GAIN"_s, u"n/a"_s},
                                            {u"replaygain_track_gain"_s, u"-4 dB"_s},
                                            {u"ReplayGainTrackGain"_s, u"-9 dB"_s},
                                            {u"REPLAYGAIN_TRACK_PEAK"_s, u"0.7"_s},
                                            {u"replaygain album gain"_s, u"-2 dB"_s},
                                            {u"REPLAYGAIN_ALBUM_PEAK"_s, u"0"_s},
                                            {u"Replaygain_Album_Peak"_s, u"0.9"_s},
                                            {u"COMMENT"_s, u"-1 dB"_s}});
  EXPECT_EQ(reading, (Loudness{.albumGainDb = std::nullopt, .albumPeak = 0.9, .gainDb = -4.0, .peak = 0.7}))
      << "a key with blanks between the words does not count";
}

TEST(LoudnessOfTagsTest, VorbisCommentsPreferTheR128Gains) {
  VorbisTags tags;
  tags.trackGain = {u"-6.00 dB"_s};
  tags.trackPeak = {u"0.5"_s, u"0.9"_s};
  tags.albumGain = {u"-3.00 dB"_s};
  tags.others[u"R128_TRACK_GAIN"_s] = {u"-1280"_s};
  tags.others[u"R128_ALBUM_GAIN"_s] = {u"40000"_s};
  EXPECT_EQ(loudnessOfTags(tags), (Loudness{.albumGainDb = -3.0, .albumPeak = std::nullopt, .gainDb = 0.0, .peak = 0.5}))
      << "an out-of-range R128 gain falls back to ReplayGain; only the first value counts";
}

TEST(LoudnessOfTagsTest, KindsWithoutNamedEntriesKnowNothing) {
  const NamedTexts gain{{u"REPLAYGAIN_TRACK_GAIN"_s, u"-5 dB"_s}};
  EXPECT_EQ(loudnessOfTags(Id3Tags{gain}).gainDb, -5.0);
  EXPECT_EQ(loudnessOfTags(ApeTags{gain}).gainDb, -5.0);
  EXPECT_EQ(loudnessOfTags(Mp4Tags{}), Loudness{});
  EXPECT_EQ(loudnessOfTags(RiffTags{}), Loudness{});
  EXPECT_EQ(loudnessOfTags(OtherTags{}), Loudness{});
}

TEST(WithHeaderGainTest, ShiftsPresentGainsAndScalesPresentPeaks) {
  const Loudness reading{.albumGainDb = std::nullopt, .albumPeak = 0.5, .gainDb = -4.0, .peak = std::nullopt};
  EXPECT_EQ(withHeaderGain(reading, 0.0), reading);
  const Loudness shifted = withHeaderGain(reading, 6.0);
  EXPECT_EQ(shifted.gainDb, 2.0);
  EXPECT_FALSE(shifted.albumGainDb);
  EXPECT_FALSE(shifted.peak);
  ASSERT_TRUE(shifted.albumPeak);
  EXPECT_NEAR(*shifted.albumPeak, 0.5 * std::pow(10.0, -0.3), 1e-12);
}

struct FactorCase {
  const char* name;
  const char* gain;
  const char* peak;
  double preampDb;
  double factor;
};

class TaggedGainFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(TaggedGainFactorTest, LevelsOnlyEverDown) {
  const FactorCase& c = GetParam();
  const Loudness reading = loudnessOfNamed({{u"REPLAYGAIN_TRACK_GAIN"_s, QString::fromUtf8(c.gain)},
                                            {u"REPLAYGAIN_TRACK_PEAK"_s, QString::fromUtf8(c.peak)}});
  EXPECT_NEAR(gainFactor(reading.peak, reading.gainDb, c.preampDb), c.factor, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaggedGainFactorTest,
                         testing::Values(FactorCase{"Lowered", "-6.20 dB", "0.988", 0, 0.4898},
                                         FactorCase{"CappedByPeakThenByUnity", "+6 dB", "0.8", 0, 1.0},
                                         FactorCase{"PeakCapsARaisedPreamp", "-1 dB", "1.25", 6, 0.8},
                                         FactorCase{"FloorAtMinus26Db", "-30 dB", "", -12, 0.05},
                                         FactorCase{"GainOutOfRangeIsUnlevelled", "+35 dB", "0.1", -12, 1.0},
                                         FactorCase{"NoGainIgnoresPeakAndPreamp", "none", "2.0", -12, 1.0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pylo
