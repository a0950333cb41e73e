#include "core/theme/pylo_type.h"

#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"
#include "core/theme/pylo_toolkit_theme.h"

namespace pylo {
namespace {

class TypeScale : public ::testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }
};

TEST_F(TypeScale, StylesHaveTheirSizesAndTheCurrentColours) {
  const PyloTextStyle title = PyloType::title();
  EXPECT_EQ(title.size, 20);
  EXPECT_EQ(title.weight, 700);
  EXPECT_EQ(title.letterSpacing, -0.3);
  EXPECT_EQ(title.family, "Outfit");
  EXPECT_EQ(title.colour, PyloColors::text());
  EXPECT_EQ(PyloType::display().size, 26);
  EXPECT_FALSE(PyloType::headline().colour.has_value());
  EXPECT_EQ(PyloType::row().weight, 500);
  const PyloTextStyle eyebrow = PyloType::eyebrow();
  EXPECT_FALSE(eyebrow.family.has_value());
  EXPECT_EQ(eyebrow.colour, PyloColors::tertiary());
  EXPECT_EQ(eyebrow.letterSpacing, 1.0);
}

TEST_F(TypeScale, BrandFontDrawsInOutfitUntilItLoads) {
  PyloTheme doc = PyloThemes::slate();
  doc.id = "fonts";
  doc.typography.brandFont = PyloFontRef{PyloFontSource::google, "Sora", {400, 700}, {}};
  doc.typography.bodyFont = PyloFontRef{PyloFontSource::google, "Sora", {500}, {}};
  PyloColors::setDocument(doc);
  EXPECT_EQ(PyloColors::paint().headingFamily(), "Outfit");
  EXPECT_FALSE(PyloColors::paint().bodyFamily().has_value());
  PyloLoadedFonts::add("google:Sora:400,700", "Sora Pylo");
  EXPECT_EQ(PyloType::brand(), "Sora Pylo");
  EXPECT_FALSE(PyloColors::paint().bodyFamily().has_value());
}

TEST_F(TypeScale, FaceIdsResolveToOfferedFamiliesOrFallbacks) {
  PyloTheme doc = PyloThemes::slate();
  doc.typography.brand = "inter";
  doc.typography.body = "outfit";
  PyloColors::setDocument(doc);
  EXPECT_EQ(PyloColors::paint().headingFamily(), "Outfit");
  EXPECT_EQ(PyloColors::paint().bodyFamily(), "Outfit");
  doc.typography.body = "inter";
  PyloColors::setDocument(doc);
  EXPECT_FALSE(PyloColors::paint().bodyFamily().has_value());
}

TEST_F(TypeScale, TextThemeMapsTheRoles) {
  const PyloPaint& paint = PyloColors::paint();
  const PyloTextTheme text = PyloType::textThemeFor(paint);
  EXPECT_EQ(text.displayLarge, paint.displayStyle());
  EXPECT_EQ(text.headlineSmall, paint.titleStyle());
  EXPECT_EQ(text.titleMedium, paint.headlineStyle());
  EXPECT_EQ(text.titleSmall, paint.rowStyle());
  EXPECT_EQ(text.bodySmall, paint.captionStyle());
  EXPECT_EQ(text.labelMedium.size, 12);
  EXPECT_EQ(text.labelSmall.colour, paint.tertiary());
  EXPECT_EQ(text.labelSmall.family, paint.bodyFamily());
}

struct TitleLinesCase {
  double scale;
  int lines;
  friend void PrintTo(const TitleLinesCase& c, std::ostream* os) { *os << "scale " << c.scale; }
};
class TitleLines : public ::testing::TestWithParam<TitleLinesCase> {};
TEST_P(TitleLines, SecondLineOnlyAboveThirtyPercent) {
  EXPECT_EQ(PyloType::titleLines({GetParam().scale}), GetParam().lines);
}
INSTANTIATE_TEST_SUITE_P(Scales, TitleLines,
                         ::testing::Values(TitleLinesCase{1, 1}, TitleLinesCase{1.3, 1}, TitleLinesCase{1.31, 2}));

TEST_F(TypeScale, LeastToDefaultIsCappedAtFourFifths) {
  EXPECT_DOUBLE_EQ(PyloType::leastToDefault({1}, PyloType::row()), 0.8);
  EXPECT_DOUBLE_EQ(PyloType::leastToDefault({2}, PyloType::row()), 0.5);
  EXPECT_DOUBLE_EQ(PyloType::leastToDefault({4}, {}), 0.25);
}

TEST_F(TypeScale, FitWidestWordStopsAtTheLeastSize) {
  const PyloTextStyle style = PyloTextStyle{}.withSize(20);
  const PyloTextStyle fitted = PyloType::fitWidestWord({1}, "Extraordinarily", style, 1, 0.8);
  EXPECT_EQ(fitted.size, 16);
  const PyloTextStyle roomy = PyloType::fitWidestWord({1}, "Hi", style, 1000, 0.8);
  EXPECT_EQ(roomy.size, 20);
}

TEST_F(TypeScale, MeasuresGrowWithTheTextScale) {
  const PyloTextStyle row = PyloType::row();
  const double normal = PyloType::lineHeight({1}, row);
  EXPECT_GT(normal, 0);
  EXPECT_GT(PyloType::lineHeight({2}, row), normal);
  EXPECT_DOUBLE_EQ(PyloType::lineHeight({2}, row, true), normal);
  EXPECT_DOUBLE_EQ(PyloType::growth({1}, {row, row}), 0);
  const double grown = PyloType::grown({1.5}, {row}, 10, row);
  EXPECT_DOUBLE_EQ(grown, 10 + PyloType::growth({1.5}, {row}) + PyloType::lineHeight({1.5}, row));
  EXPECT_LT(PyloType::widestWord({1}, "a b wide", row), PyloType::lineWidth({1}, "a b wide", row));
  EXPECT_GT(PyloType::lineWidth({2}, "wide", row), PyloType::lineWidth({1}, "wide", row));
}

TEST_F(TypeScale, ToolkitThemeFollowsThePaint) {
  const PyloPaint light(PyloThemes::slate(), Brightness::light, true);
  const PyloToolkitTheme t = buildPyloTheme(0xFFC8323F, light);
  const PyloPalette& p = PyloThemes::slate().light;
  EXPECT_EQ(t.scheme.primary, p.ink);
  EXPECT_EQ(t.scheme.surface, p.page);
  EXPECT_EQ(t.scheme.error, 0xFFB00020u);
  EXPECT_EQ(t.hover, p.fill14);
  EXPECT_EQ(t.menu.background, p.surface);
  EXPECT_EQ(t.menu.pressedOverlay, p.fill14);
  EXPECT_EQ(t.text.bodyMedium.colour, p.ink);
  EXPECT_EQ(t.document, PyloThemes::slate());
  EXPECT_GE(colour::contrast(t.focus.ring, p.page), 3);
  const PyloFocusTheme other{colour::white};
  EXPECT_EQ(t.focus.lerp(nullptr, 0.7), t.focus);
  EXPECT_EQ(PyloFocusTheme{colour::black}.lerp(&other, 1).ring, colour::white);
}

}  // namespace
}  // namespace pylo
