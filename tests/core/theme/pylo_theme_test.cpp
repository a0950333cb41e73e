#include "core/theme/pylo_theme.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

TEST(ThemeColour, ContrastIgnoresAlphaAndSpansOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(colour::contrast(colour::white, colour::black), 21.0);
  EXPECT_DOUBLE_EQ(colour::contrast(0x80FFFFFF, 0x10000000), 21.0);
  EXPECT_DOUBLE_EQ(colour::contrast(0xFF336699, 0xFF336699), 1.0);
}

TEST(ThemePalette, WithColoursChangesOnlyNamedTokens) {
  PyloPalette p = PyloThemes::slate().dark;
  p.card = 0xFF112233;
  const PyloPalette next = p.withColours({{"ink", 0xFF010203}, {"nonsense", 0xFFFFFFFF}, {"page", std::nullopt}});
  EXPECT_EQ(next.ink, 0xFF010203u);
  EXPECT_EQ(next.page, p.page);
  EXPECT_EQ(next.card, p.card);
  EXPECT_EQ(next.shadowCard, p.shadowCard);
  EXPECT_EQ(next.withColours({{"ink", p.ink}}), p);
}

TEST(ThemePalette, WithOverridesRemovesOnlyNamedOnes) {
  PyloPalette p = PyloThemes::slate().dark;
  p.card = 0xFF112233;
  p.navBar = 0xFF445566;
  EXPECT_EQ(p.withOverrides({}), p);
  const PyloPalette next = p.withOverrides({{"card", std::nullopt}});
  EXPECT_FALSE(next.card.has_value());
  EXPECT_EQ(next.navBar, p.navBar);
  const PyloOverrideMap expected = {{"navBar", 0xFF445566}};
  EXPECT_EQ(next.overrides(), expected);
}

TEST(ThemePalette, ColoursAreTheTokensInOrder) {
  const PyloColourMap map = PyloThemes::slate().dark.colours();
  ASSERT_EQ(map.size(), 25);
  EXPECT_EQ(map.first().first, "page");
  EXPECT_EQ(map.last().first, "barrier");
}

TEST(ThemePalette, ShadowOrderCountsForEquality) {
  PyloPalette a = PyloThemes::slate().dark;
  a.shadowCard = {PyloBoxShadow{0x80000000, 4, 0, 0, 1}, PyloBoxShadow{0x40000000, 8, 0, 0, 2}};
  PyloPalette b = a;
  std::swap(b.shadowCard[0], b.shadowCard[1]);
  EXPECT_NE(a, b);
}

TEST(ThemeRadii, ScaledClampsFactorAndRadii) {
  const PyloRadii r;
  const PyloRadii doubled{16, 24, 28, 32, 40, 40};
  EXPECT_EQ(r.scaled(3), doubled);
  EXPECT_EQ(r.scaled(2), doubled);
  EXPECT_EQ(r.scaled(-1), (PyloRadii{0, 0, 0, 0, 0, 0}));
}

TEST(ThemeFaces, FaceFamilyFollowsOfferedFacesAndFallback) {
  EXPECT_EQ(pyloFaceFamily("inter", QString("Outfit")), QString("Outfit"));
  EXPECT_EQ(pyloFaceFamily("outfit", QString("Other")), QString("Outfit"));
  EXPECT_FALSE(pyloFaceFamily("inter").has_value());
  EXPECT_FALSE(pyloFaceFamily("system", QString("Outfit")).has_value());
  EXPECT_EQ(pyloOfferedFaces(), (QStringList{"outfit", "system"}));
}

TEST(ThemeFontRef, KeyNamesSourceFamilyAndWeights) {
  EXPECT_EQ((PyloFontRef{PyloFontSource::google, "Inter", {300, 700}, {}}).key(), "google:Inter:300,700");
  const QString sha(64, QLatin1Char('a'));
  EXPECT_EQ((PyloFontRef{PyloFontSource::custom, "Mine", {}, sha}).key(), "custom:" + sha);
}

TEST(ThemeDocument, BlendNeverMixesDocuments) {
  const PyloTheme& a = PyloThemes::slate();
  const PyloTheme& b = PyloThemes::ember();
  EXPECT_EQ(a.lerp(&b, 0.49), a);
  EXPECT_EQ(a.lerp(&b, 0.5), b);
  EXPECT_EQ(a.lerp(nullptr, 0.9), a);
}

TEST(ThemeDocument, BackdropSpecMemberOrderCounts) {
  PyloBackdrop a;
  a.kind = PyloBackdropKind::gradient;
  a.spec = std::make_shared<const boost::json::object>(boost::json::parse(R"({"a":1,"b":2})").as_object());
  PyloBackdrop b = a;
  b.spec = std::make_shared<const boost::json::object>(boost::json::parse(R"({"b":2,"a":1})").as_object());
  EXPECT_NE(a, b);
  PyloBackdrop c = a;
  c.spec = std::make_shared<const boost::json::object>(*a.spec);
  EXPECT_EQ(a, c);
}

TEST(ThemeIssue, TextGivesTwoDecimalsAndShortMinimum) {
  EXPECT_EQ((PyloThemeIssue{Brightness::dark, "tertiary", "surface", 4.2134, 4.5}).toString(),
            "dark.tertiary on surface: 4.21:1, needs 4.5:1");
  EXPECT_EQ((PyloThemeIssue{Brightness::light, "ink", "page", 6.0, 7}).toString(),
            "light.ink on page: 6.00:1, needs 7.0:1");
}

}  // namespace
}  // namespace pylo
