#include "domain/library/track_marks.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct TrimCase {
  const char* name;
  TrackMarks in;
  qint64 durationMs;
  TrackMarks out;
};

class SanitizeTrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(SanitizeTrimTest, KeepsOnlyMarksTheSongCanHonour) {
  EXPECT_EQ(sanitizeTrim(GetParam().in, GetParam().durationMs), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeTrimTest,
    testing::Values(TrimCase{"EndWithinASecondOfTheStartGoes", {5000, 5800, 0}, 200000, {5000, 0, 0}},
                    TrimCase{"EndJustPastASecondStays", {5000, 6001, 0}, 200000, {5000, 6001, 0}},
                    TrimCase{"EndExactlyASecondAfterGoes", {5000, 6000, 0}, 200000, {5000, 0, 0}},
                    TrimCase{"StartAtTheDurationGoes", {200000, 0, 0}, 200000, {0, 0, 0}},
                    TrimCase{"StartPastTheEndGoes", {200000, 0, 7}, 180000, {0, 0, 7}},
                    TrimCase{"NegativeMarksBecomeZero", {-5, -20, 0}, 200000, {0, 0, 0}},
                    TrimCase{"NoDurationClearsTrimButKeepsResume", {1000, 9000, 4242}, 0, {0, 0, 4242}},
                    TrimCase{"EndAtTheDurationGoes", {0, 180000, 0}, 180000, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(GainFactorTest, FollowsGainPreampPeakAndBounds) {
  EXPECT_DOUBLE_EQ(gainFactor(std::nullopt, std::nullopt, 3), 1.0);
  EXPECT_NEAR(gainFactor(std::nullopt, -6.0, 0), 0.50118723, 1e-6);
  EXPECT_NEAR(gainFactor(std::nullopt, -9.0, 3), 0.50118723, 1e-6);
  EXPECT_DOUBLE_EQ(gainFactor(std::nullopt, 6.0, 0), 1.0) << "never above 1";
  EXPECT_NEAR(gainFactor(2.5, -3.0, 0), 0.4, 1e-9) << "capped so that the peak does not clip";
  EXPECT_DOUBLE_EQ(gainFactor(std::nullopt, -60.0, 0), 0.05);
}

TEST(GainFactorTest, AlbumModeUsesTheAlbumGainWhenThereIsOne) {
  const Loudness both{-10.0, std::nullopt, -6.0, 2.5};
  EXPECT_NEAR(loudnessFactor(both, NormalizeMode::album, 0), 0.316227766, 1e-6)
      << "album gain with the track peak when the album peak is absent";
  EXPECT_NEAR(loudnessFactor(both, NormalizeMode::track, 0), 0.4, 1e-9);
  const Loudness trackOnly{std::nullopt, std::nullopt, -6.0, std::nullopt};
  EXPECT_NEAR(loudnessFactor(trackOnly, NormalizeMode::album, 0), 0.50118723, 1e-6);
  EXPECT_DOUBLE_EQ(loudnessFactor(Loudness{}, NormalizeMode::album, 0), 1.0);
}

TEST(NormalizeModeTest, OnlyAlbumNamesAlbum) {
  EXPECT_EQ(normalizeModeFromName(QStringLiteral("album")), NormalizeMode::album);
  EXPECT_EQ(normalizeModeFromName(QStringLiteral("Album")), NormalizeMode::track);
  EXPECT_EQ(normalizeModeFromName(std::nullopt), NormalizeMode::track);
  EXPECT_EQ(normalizeModeName(NormalizeMode::album), QStringLiteral("album"));
}

}  // namespace
}  // namespace pylo
