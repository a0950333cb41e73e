#include "domain/backdrop/backdrop_choice.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct DecodeCase {
  const char* text;
  bool isDefault;
};

class BackdropDecodeDefaults : public testing::TestWithParam<DecodeCase> {};

TEST_P(BackdropDecodeDefaults, UnreadableTextsGiveTheDefaultChoice) {
  EXPECT_EQ(BackdropSpec::decode(QString::fromUtf8(GetParam().text)) == BackdropSpec(), GetParam().isDefault);
}

INSTANTIATE_TEST_SUITE_P(Texts, BackdropDecodeDefaults,
                         testing::Values(DecodeCase{"{}", true}, DecodeCase{"[]", true}, DecodeCase{"1", true},
                                         DecodeCase{"not json", true}, DecodeCase{R"({"source": 3})", true},
                                         DecodeCase{R"({"gradient": {"colors": [1, 2], "kind": 7}})", true},
                                         DecodeCase{R"({"source": "photo"})", false}));

TEST(BackdropChoice, MembersFallBackAndClamp) {
  const BackdropSpec spec = BackdropSpec::decode(uR"({"source": "photo", "photo": {"blur": 5, "brightness": "x"}})"_s);
  EXPECT_EQ(spec.source, BackdropSource::photo);
  EXPECT_EQ(spec.photo.blur, 1);
  EXPECT_EQ(spec.photo.brightness, 0);
  EXPECT_EQ(spec.photo.saturation, 1);
}

TEST(BackdropChoice, GradientColoursAreOpaqueAndShortListsFallBack) {
  const auto gradientOf = [](const char* json) { return BackdropSpec::decode(QString::fromUtf8(json)).gradient; };
  EXPECT_EQ(gradientOf(R"({"gradient": {"colors": [1, 2]}})").colours, (QList<Argb>{0xFF000001, 0xFF000002}));
  const BackdropGradient fallback = gradientOf(R"({"gradient": {"colors": [4278913545], "kind": "linear", "angle": 9}})");
  EXPECT_EQ(fallback, BackdropGradient());
  EXPECT_EQ(gradientOf(R"({"gradient": {"colors": ["a", 1, 2, 3]}})").colours.size(), 2);
  EXPECT_EQ(gradientOf(R"({"gradient": {"colors": [1, 2], "angle": 400}})").angle, 360);
  EXPECT_EQ(gradientOf(R"({"gradient": {"colors": [1, 2], "angle": -10}})").angle, 0);
  EXPECT_EQ(gradientOf(R"({"gradient": {"colors": [1, 2], "angle": "x"}})").angle, 135);
}

TEST(BackdropChoice, EncodeThenDecodeGivesTheChoiceBack) {
  BackdropSpec spec;
  spec.source = BackdropSource::gradient;
  spec.photo.vignette = 0.4;
  spec.photo.focalX = -0.5;
  spec.gradient.kind = BackdropGradientKind::linear;
  spec.gradient.moving = true;
  EXPECT_EQ(BackdropSpec::decode(spec.encode()), spec);
  EXPECT_FALSE(spec.encode().contains(u"asBefore"_s));
  EXPECT_TRUE(BackdropSpec::asBeforeSpec().encode().contains(u"\"asBefore\":true"_s));
  EXPECT_EQ(BackdropSpec::decode(BackdropSpec::asBeforeSpec().encode()), BackdropSpec::asBeforeSpec());
}

TEST(BackdropChoice, EncodedFormWritesRealsAndColoursAsIntegers) {
  const QString text = BackdropSpec().encode();
  EXPECT_TRUE(text.startsWith(uR"({"v":1,"source":"none","photo":{"blur":2E-1)"_s) ||
              text.startsWith(uR"({"v":1,"source":"none","photo":{"blur":0.2)"_s))
      << text.toStdString();
  EXPECT_TRUE(text.contains(u"\"angle\":135.0"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"4278913545"_s));
}

TEST(BackdropChoice, BakeKeyHoldsTheAccentOnlyWhenTinted) {
  PhotoEffects effects;
  EXPECT_EQ(effects.bakeKey(0xFFC8323F), u"0.200,0.000,0.000,1.000,0.000,0.000"_s);
  effects.tint = 0.5;
  EXPECT_TRUE(effects.bakeKey(0xFFC8323F).endsWith(u",0.500,0.000,ffc8323f"_s));
  PhotoEffects live;
  live.vignette = 0.7;
  live.focalY = 1;
  EXPECT_TRUE(live.bakesLike(PhotoEffects()));
  live.grain = 0.1;
  EXPECT_FALSE(live.bakesLike(PhotoEffects()));
}

TEST(BackdropChoice, ToneReadsOnlyThreeIntegers) {
  const BackdropTone tone{0xFF101010, 0xFFEEEEEE, 0xFF000000};
  EXPECT_EQ(BackdropTone::fromJson(tone.toJson()), tone);
  EXPECT_FALSE(BackdropTone::fromJson(boost::json::array{1, 2}));
  EXPECT_FALSE(BackdropTone::fromJson(boost::json::array{1, 2, "3"}));
}

TEST(BackdropChoice, ToneOfColoursSortsByLuminance) {
  const BackdropTone tone = BackdropTone::ofColours({0xFFFFFFFF, 0xFF000000, 0xFFFF0000});
  EXPECT_EQ(tone.darkest, 0xFF000000u);
  EXPECT_EQ(tone.lightest, 0xFFFFFFFFu);
  EXPECT_EQ(tone.average, 0xFFAA5555u);
}

TEST(BackdropChoice, ScrimStaysWithinItsBounds) {
  const QList<ScrimNeed> needs{{4.5, 0xFFF2EDE4}, {4.5, 0xFFB5AFA6}};
  const BackdropTone dark{0xFF050505, 0xFF0A0A0A, 0xFF000000};
  EXPECT_DOUBLE_EQ(readableScrim(0xFF0B0A09, dark, needs, 0.30, 0), 0.30);
  EXPECT_DOUBLE_EQ(readableScrim(0xFF0B0A09, dark, needs, 0.8, 0), 0.30);
  const BackdropTone bright{0xFFF0F0F0, 0xFFFFFFFF, 0xFFE0E0E0};
  const double scrim = readableScrim(0xFF0B0A09, bright, needs, 0.9, 0);
  EXPECT_GT(scrim, 0.30);
  EXPECT_LT(scrim, 0.9);
  EXPECT_DOUBLE_EQ(readableScrim(0xFF0B0A09, bright, {{21, 0xFFFFFFFF}}, 0.9, 0), 0.9);
}

TEST(BackdropChoice, MotionStopsForAnyReason) {
  EXPECT_TRUE(backdropMotionAllowed(false, false, false));
  EXPECT_FALSE(backdropMotionAllowed(true, false, false));
  EXPECT_FALSE(backdropMotionAllowed(false, true, false));
  EXPECT_FALSE(backdropMotionAllowed(false, false, true));
}

}  // namespace
}  // namespace pylo
