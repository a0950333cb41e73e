#include "core/theme/theme_studio.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "core/theme/pylo_theme_audit.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/readable_base.h"

namespace pylo {
namespace {

PyloTheme edited() {
  PyloTheme theme = ThemeStudio::fresh("mine", "ember");
  theme.name = QStringLiteral("Mine");
  theme.author = QStringLiteral("Me");
  theme.variants = PyloThemeVariants::darkOnly;
  theme.accent = 0xFF4ECCD3;
  theme.inkOnDarkFill = 0xFFFFFFFF;
  theme.dark.ink = 0xFFFFFFFF;
  theme.light.hairline = 0x30000000;
  theme.dark.fill8 = 0x20FFFFFF;
  theme.dark.danger = 0xFFFF0000;
  theme.light.card = 0xFFEEEEEE;
  theme.dark.page = 0xFF000000;
  theme.dark.scrim = 0.95;
  theme.typography.brand = QStringLiteral("sora");
  theme.radii.card = 30;
  theme.glass.blur = 10;
  theme.player.progress = PlayerProgress::thin;
  theme = ThemeStudio::withGradient(theme, BackdropGradient{});
  return theme;
}

TEST(ThemeStudio, FreshThemeIsBaseInEverySection) {
  const PyloTheme theme = ThemeStudio::fresh("custom-1");
  EXPECT_EQ(theme.id, QStringLiteral("custom-1"));
  EXPECT_TRUE(theme.name.isEmpty());
  EXPECT_EQ(theme.dark, PyloThemes::slate().dark);
  for (ThemeSection section : ThemeStudio::sections()) EXPECT_TRUE(ThemeStudio::sectionIsBase(theme, section));
  const PyloTheme unknown = ThemeStudio::fresh("x", "neon");
  EXPECT_EQ(unknown.base, QStringLiteral("neon"));
  EXPECT_EQ(&ThemeStudio::baseOf(unknown), &PyloThemes::slate());
}

TEST(ThemeStudio, EachSectionResetsOnlyItsOwnPart) {
  const PyloTheme theme = edited();
  for (ThemeSection section : ThemeStudio::sections()) {
    const PyloTheme reset = ThemeStudio::resetSection(theme, section);
    EXPECT_TRUE(ThemeStudio::sectionIsBase(reset, section)) << int(section);
    EXPECT_EQ(ThemeStudio::resetSection(reset, section), reset);
    EXPECT_EQ(reset.dark.scrim, 0.95);
    EXPECT_EQ(reset.name, QStringLiteral("Mine"));
  }
  EXPECT_FALSE(ThemeStudio::sectionIsBase(theme, ThemeSection::surfaces));
  EXPECT_FALSE(ThemeStudio::sectionIsBase(theme, ThemeSection::signalColours));
  const PyloTheme words = ThemeStudio::resetSection(theme, ThemeSection::words);
  EXPECT_EQ(words.dark.ink, PyloThemes::ember().dark.ink);
  EXPECT_EQ(words.dark.page, colour::black);
  const PyloTheme accent = ThemeStudio::resetSection(theme, ThemeSection::accent);
  EXPECT_FALSE(accent.accent.has_value());
  EXPECT_EQ(accent.inkOnDarkFill, PyloThemes::ember().inkOnDarkFill);
  EXPECT_FALSE(ThemeStudio::resetSection(theme, ThemeSection::perSurface).light.card.has_value());
  EXPECT_EQ(ThemeStudio::resetSection(theme, ThemeSection::shape).radii, PyloRadii{});
  EXPECT_EQ(ThemeStudio::resetSection(theme, ThemeSection::background).backdrop, PyloBackdrop{});
  EXPECT_FALSE(ThemeStudio::sectionIsBase(theme, ThemeSection::glass));
}

TEST(ThemeStudio, ResetAllKeepsIdentityAndVariants) {
  const PyloTheme reset = ThemeStudio::resetAll(edited());
  PyloTheme expected = PyloThemes::ember();
  expected.id = QStringLiteral("mine");
  expected.name = QStringLiteral("Mine");
  expected.author = QStringLiteral("Me");
  expected.variants = PyloThemeVariants::darkOnly;
  EXPECT_EQ(reset, expected);
}

TEST(ThemeStudio, WithBaseTakesPalettesAndInksOnly) {
  const PyloTheme theme = ThemeStudio::withBase(edited(), "nonsense");
  EXPECT_EQ(theme.base, QStringLiteral("slate"));
  EXPECT_EQ(theme.dark, PyloThemes::slate().dark);
  EXPECT_EQ(theme.light, PyloThemes::slate().light);
  EXPECT_EQ(theme.inkOnDarkFill, PyloThemes::slate().inkOnDarkFill);
  EXPECT_EQ(theme.accent, 0xFF4ECCD3u);
  EXPECT_EQ(theme.radii.card, 30);
}

TEST(ThemeStudio, NamesAreStoredAsTheCodecReadsThem) {
  const PyloTheme theme = ThemeStudio::fresh("mine");
  EXPECT_EQ(ThemeStudio::withName(theme, QStringLiteral("\u0001\u0002\t")).name, QStringLiteral("Untitled"));
  EXPECT_EQ(ThemeStudio::withName(theme, QString(50, QLatin1Char('n'))).name, QString(40, QLatin1Char('n')));
  EXPECT_EQ(ThemeStudio::withName(theme, QStringLiteral("  Dusk ")).name, QStringLiteral("Dusk"));
  const PyloTheme named = ThemeStudio::withName(edited(), QStringLiteral("Dusk"));
  PyloTheme expected = edited();
  expected.name = QStringLiteral("Dusk");
  EXPECT_EQ(named, expected);
  // Too large to store: kept as given.
  const QString huge(70000, QLatin1Char('h'));
  EXPECT_EQ(ThemeStudio::withName(theme, huge).name, huge);
}

TEST(ThemeStudio, TokensKeepAlphaGroundsAndOverridesAreOpaque) {
  const PyloTheme theme = ThemeStudio::fresh("mine");
  const PyloTheme secondary = ThemeStudio::withToken(theme, Brightness::dark, "secondary", 0xFF112233);
  EXPECT_EQ(secondary.dark.secondary, 0xB8112233u);
  EXPECT_EQ(secondary.light, theme.light);
  EXPECT_EQ(ThemeStudio::withToken(theme, Brightness::light, "page", 0x10112233).light.page, 0xFF112233u);
  const PyloTheme card = ThemeStudio::withToken(theme, Brightness::light, "card", 0x40445566);
  EXPECT_EQ(card.light.card, 0xFF445566u);
  EXPECT_EQ(ThemeStudio::tokenOf(card, Brightness::light, "card"), 0xFF445566u);
  EXPECT_FALSE(ThemeStudio::withToken(card, Brightness::light, "card", std::nullopt).light.card.has_value());
  EXPECT_EQ(ThemeStudio::withToken(theme, Brightness::dark, "sparkle", 0xFF000000), theme);
  EXPECT_EQ(ThemeStudio::withToken(theme, Brightness::dark, "ink", std::nullopt), theme);
  EXPECT_EQ(ThemeStudio::tokenOf(theme, Brightness::dark, "card"), std::nullopt);
  EXPECT_EQ(ThemeStudio::tokenOf(theme, Brightness::dark, "sparkle"), std::nullopt);
  EXPECT_EQ(ThemeStudio::tokenOf(theme, Brightness::light, "ink"), PyloThemes::slate().light.ink);
}

struct TokenEdit {
  Brightness brightness;
  const char* token;
  Argb given;
  std::optional<Argb> expected;  // none: the theme comes back unchanged
};

class ThemeStudioTokens : public testing::TestWithParam<TokenEdit> {};

TEST_P(ThemeStudioTokens, GroundsAndOverridesTurnOpaqueOthersKeepTheirAlpha) {
  const TokenEdit& edit = GetParam();
  const PyloTheme theme = ThemeStudio::fresh("mine");
  const PyloTheme next = ThemeStudio::withToken(theme, edit.brightness, edit.token, edit.given);
  if (!edit.expected) {
    EXPECT_EQ(next, theme);
    return;
  }
  EXPECT_EQ(ThemeStudio::tokenOf(next, edit.brightness, edit.token), edit.expected);
  const Brightness other = edit.brightness == Brightness::dark ? Brightness::light : Brightness::dark;
  EXPECT_EQ(next.palette(other), theme.palette(other));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ThemeStudioTokens,
    testing::Values(TokenEdit{Brightness::dark, "hairline", 0xFF112233, 0x1F112233},
                    TokenEdit{Brightness::light, "hairline", 0x80112233, 0x25112233},
                    TokenEdit{Brightness::dark, "fill8", 0xFFABCDEF, 0x14ABCDEF},
                    TokenEdit{Brightness::dark, "page", 0x20112233, 0xFF112233},
                    TokenEdit{Brightness::light, "surface", 0x20112233, 0xFF112233},
                    TokenEdit{Brightness::dark, "surfaceHigh", 0x00112233, 0xFF112233},
                    TokenEdit{Brightness::light, "dragSurface", 0x7F112233, 0xFF112233},
                    TokenEdit{Brightness::dark, "navBar", 0x10445566, 0xFF445566},
                    TokenEdit{Brightness::light, "miniPlayer", 0xFF445566, 0xFF445566},
                    TokenEdit{Brightness::dark, "player", 0x01445566, 0xFF445566},
                    TokenEdit{Brightness::dark, "scrim", 0xFF000000, std::nullopt},
                    TokenEdit{Brightness::light, "", 0xFF000000, std::nullopt}));

struct InkCase {
  Argb colour;
  bool light;
  bool fits;
};

class ThemeStudioInks : public testing::TestWithParam<InkCase> {};

TEST_P(ThemeStudioInks, OnlyFittingInksAreStoredAndThenOpaque) {
  const InkCase& ink = GetParam();
  EXPECT_EQ(ThemeStudio::inkFits(ink.colour, ink.light), ink.fits);
  const PyloTheme theme = ThemeStudio::fresh("mine");
  const PyloTheme next = ink.light ? ThemeStudio::withInks(theme, ink.colour, std::nullopt)
                                   : ThemeStudio::withInks(theme, std::nullopt, ink.colour);
  const Argb stored = ink.light ? next.inkOnLightFill : next.inkOnDarkFill;
  const Argb before = ink.light ? theme.inkOnLightFill : theme.inkOnDarkFill;
  EXPECT_EQ(stored, ink.fits ? colour::opaque(ink.colour) : before);
  EXPECT_EQ(ink.light ? next.inkOnDarkFill : next.inkOnLightFill,
            ink.light ? theme.inkOnDarkFill : theme.inkOnLightFill);
}

INSTANTIATE_TEST_SUITE_P(Inks, ThemeStudioInks,
                         testing::Values(InkCase{0xFF000000, true, true}, InkCase{0x80101010, true, true},
                                         InkCase{0xFF7B7B7B, true, true},   // luminance 0.198 just fits
                                         InkCase{0xFF7C7C7C, true, false},  // 0.2016 is too light
                                         InkCase{0xFFFFFFFF, true, false}, InkCase{0xFFFFFFFF, false, true},
                                         InkCase{0x40F0F0F0, false, true},
                                         InkCase{0xFFCCCCCC, false, true},   // 0.604
                                         InkCase{0xFFCBCBCB, false, false},  // 0.597
                                         InkCase{0xFF000000, false, false}));

struct FrostCase {
  Brightness brightness;
  double given;
  double expected;
};

class ThemeStudioFrost : public testing::TestWithParam<FrostCase> {};

TEST_P(ThemeStudioFrost, StaysBetweenItsDefaultAndOne) {
  const FrostCase& frost = GetParam();
  const PyloTheme theme = ThemeStudio::fresh("mine");
  const PyloGlassTokens glass = ThemeStudio::withFrost(theme, frost.brightness, frost.given).glass;
  const bool light = frost.brightness == Brightness::light;
  EXPECT_DOUBLE_EQ(light ? glass.tintLight : glass.tintDark, frost.expected);
  EXPECT_EQ(light ? glass.tintDark : glass.tintLight, light ? theme.glass.tintDark : theme.glass.tintLight);
  EXPECT_EQ(glass.blur, theme.glass.blur);
}

INSTANTIATE_TEST_SUITE_P(Tints, ThemeStudioFrost,
                         testing::Values(FrostCase{Brightness::light, 0.85, 0.9},
                                         FrostCase{Brightness::light, 0.95, 0.95},
                                         FrostCase{Brightness::dark, 0.85, 0.85}, FrostCase{Brightness::dark, 0.5, 0.8},
                                         FrostCase{Brightness::dark, 1.5, 1}, FrostCase{Brightness::light, 2, 1},
                                         FrostCase{Brightness::light, std::nan(""), 0.9}));

struct GlowCase {
  double given;
  double expected;
};

class ThemeStudioGlow : public testing::TestWithParam<GlowCase> {};

TEST_P(ThemeStudioGlow, StaysWithinRange) {
  const PyloTheme theme = ThemeStudio::fresh("mine");
  const PyloTheme next = ThemeStudio::withGlow(theme, GetParam().given);
  EXPECT_DOUBLE_EQ(next.glowAlpha, GetParam().expected);
  EXPECT_EQ(next.glowBlur, theme.glowBlur);
  EXPECT_EQ(next.glowOffsetY, theme.glowOffsetY);
}

INSTANTIATE_TEST_SUITE_P(Alphas, ThemeStudioGlow,
                         testing::Values(GlowCase{0, 0}, GlowCase{0.45, 0.45}, GlowCase{0.6, 0.6}, GlowCase{0.61, 0.6},
                                         GlowCase{-0.1, 0}, GlowCase{std::nan(""), 0.32}));

TEST(ThemeStudio, PagesAccentAndInks) {
  const PyloTheme theme = ThemeStudio::fresh("mine");
  EXPECT_EQ(ThemeStudio::withLightPage(theme, 0x80EEDDCC).light.page, 0xFFEEDDCCu);
  const PyloTheme dark = ThemeStudio::withDarkPage(theme, 0xFFFFFFFF);
  EXPECT_TRUE(baseReads(dark.dark.page));
  const QList<Argb> ladder = PyloThemes::ladderFor(dark.dark.page);
  EXPECT_EQ(dark.dark.surface, ladder[0]);
  EXPECT_EQ(dark.dark.dragSurface, ladder[2]);
  EXPECT_EQ(ThemeStudio::withAccent(theme, 0x33C8323F).accent, 0xFFC8323Fu);
  EXPECT_FALSE(ThemeStudio::withAccent(ThemeStudio::withAccent(theme, 0xFF000000), std::nullopt).accent);
  const PyloTheme inks = ThemeStudio::withInks(theme, 0xFFEEEEEE, 0x80FAFAFA);
  EXPECT_EQ(inks.inkOnLightFill, theme.inkOnLightFill);
  EXPECT_EQ(inks.inkOnDarkFill, 0xFFFAFAFAu);
  EXPECT_TRUE(ThemeStudio::inkFits(0xFF202020, true));
  EXPECT_FALSE(ThemeStudio::inkFits(0xFF202020, false));
}

TEST(ThemeStudio, ReadableBaseDarkensOnlyWhenNeeded) {
  const Argb slatePage = PyloThemes::slate().dark.page;
  EXPECT_EQ(readableBase(slatePage), slatePage);
  const Argb fromWhite = readableBase(colour::white);
  EXPECT_NE(fromWhite, colour::white);
  EXPECT_TRUE(baseReads(fromWhite));
  EXPECT_FALSE(baseReads(colour::white));
}

struct Slider {
  double given;
  double expected;
};

class ThemeStudioRoundness : public testing::TestWithParam<Slider> {};

TEST_P(ThemeStudioRoundness, StaysWithinRange) {
  const PyloTheme theme = ThemeStudio::withRoundness(ThemeStudio::fresh("mine"), GetParam().given);
  EXPECT_EQ(theme.radii, PyloRadii{}.scaled(GetParam().expected));
  for (const auto& [name, r] : theme.radii.steps()) {
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, ThemeStudioRoundness,
                         testing::Values(Slider{2, 2}, Slider{3, 2}, Slider{0, 0}, Slider{-1, 0}, Slider{0.5, 0.5},
                                         Slider{std::nan(""), 1}));

TEST(ThemeStudio, RoundnessThatIsNoNumberChangesNothing) {
  PyloTheme theme = ThemeStudio::fresh("mine");
  theme.radii.chip = 3;
  EXPECT_EQ(ThemeStudio::withRoundness(theme, std::nan("")), theme);
}

TEST(ThemeStudio, RoundnessValues) {
  const PyloRadii two = ThemeStudio::withRoundness(ThemeStudio::fresh("mine"), 2).radii;
  EXPECT_EQ(two, (PyloRadii{16, 24, 28, 32, 40, 40}));
  PyloTheme theme = ThemeStudio::fresh("mine");
  theme.radii.card = 33;
  EXPECT_DOUBLE_EQ(ThemeStudio::roundnessOf(theme), 1.5);
  theme.radii.card = 40;
  EXPECT_LE(ThemeStudio::roundnessOf(theme), 2);
}

TEST(ThemeStudio, GlassFrostAndGlowAreClamped) {
  const PyloTheme theme = ThemeStudio::fresh("mine");
  EXPECT_EQ(ThemeStudio::withFrost(theme, Brightness::light, 0.5).glass.tintLight, 0.9);
  EXPECT_EQ(ThemeStudio::withFrost(theme, Brightness::dark, 1.2).glass.tintDark, 1);
  EXPECT_EQ(ThemeStudio::withFrost(theme, Brightness::dark, 0.85).glass.tintLight, theme.glass.tintLight);
  EXPECT_EQ(ThemeStudio::withGlow(theme, 0.9).glowAlpha, 0.6);
  EXPECT_EQ(ThemeStudio::withGlow(theme, -1).glowAlpha, 0);
  EXPECT_EQ(ThemeStudio::withGlow(theme, 0.9).glowBlur, theme.glowBlur);
  EXPECT_EQ(ThemeStudio::withGlass(theme, 99).glass.blur, 40);
  EXPECT_EQ(ThemeStudio::withGlass(theme, -3).glass.tintDark, theme.glass.tintDark);
}

TEST(ThemeStudio, GradientBackdropsRoundTrip) {
  const BackdropGradient gradient{{0xFF112233, 0xFF445566}, BackdropGradientKind::radial, 45, true};
  const PyloTheme theme =
      ThemeStudio::withGradient(ThemeStudio::withName(ThemeStudio::fresh("mine"), QStringLiteral("Mine")), gradient);
  EXPECT_EQ(theme.backdrop.kind, PyloBackdropKind::gradient);
  EXPECT_EQ(theme.backdrop.specVersion, 1);
  EXPECT_EQ(ThemeStudio::gradientOf(theme), gradient);
  const PyloThemeDecode read = PyloThemeCodec::decode(PyloThemeCodec::encode(theme));
  EXPECT_EQ(read.theme, theme);
  EXPECT_EQ(ThemeStudio::withGradient(theme, std::nullopt).backdrop, PyloBackdrop{});
  PyloTheme image = theme;
  image.backdrop.kind = PyloBackdropKind::image;
  EXPECT_EQ(ThemeStudio::gradientOf(image), std::nullopt);
}

TEST(ThemeStudio, GradientsReadLeniently) {
  using boost::json::parse;
  EXPECT_EQ(BackdropGradient::fromJson(parse(R"({"colors": [1]})")), BackdropGradient{});
  EXPECT_EQ(BackdropGradient::fromJson(parse("[]")), BackdropGradient{});
  const BackdropGradient read = BackdropGradient::fromJson(
      parse(R"({"colors": [1, "x", 2, 3, 4], "kind": "swirl", "angle": 400, "moving": 1})"));
  EXPECT_EQ(read.colours, (QList<Argb>{0xFF000001, 0xFF000002}));
  EXPECT_EQ(read.kind, BackdropGradientKind::mesh);
  EXPECT_EQ(read.angle, 360);
  EXPECT_FALSE(read.moving);
}

TEST(ThemeStudio, FacesAndFontReferences) {
  const PyloFontRef inter{PyloFontSource::google, "Inter", {400, 700}, {}};
  const PyloFontRef mine{PyloFontSource::custom, "Mine", {}, QString(64, QLatin1Char('a'))};
  const PyloTheme refs = ThemeStudio::withFontRef(ThemeStudio::fresh("mine"), inter, mine);
  EXPECT_EQ(ThemeStudio::fontRefsOf(refs), (QList<PyloFontRef>{inter, mine}));
  EXPECT_EQ(ThemeStudio::withFontRef(refs, std::nullopt, std::nullopt), refs);
  const PyloTheme heading = ThemeStudio::withFaces(refs, QStringLiteral("fraunces"));
  EXPECT_EQ(heading.typography.brand, QStringLiteral("fraunces"));
  EXPECT_FALSE(heading.typography.brandFont.has_value());
  EXPECT_EQ(heading.typography.bodyFont, mine);
  EXPECT_EQ(ThemeStudio::fontRefsOf(heading), (QList<PyloFontRef>{mine}));
  EXPECT_EQ(ThemeStudio::withFaces(refs, QStringLiteral("wingdings")), refs);
}

TEST(ThemeStudio, FixMovesGroundsWhenRepairIsNotEnough) {
  PyloTheme theme = ThemeStudio::fresh("mine");
  theme.dark.ink = theme.dark.page = theme.dark.surface = 0xFF808080;
  theme.dark.surfaceHigh = theme.dark.dragSurface = 0xFF808080;
  ASSERT_FALSE(ThemeStudio::issuesOf(theme).isEmpty());
  const PyloTheme fixed = ThemeStudio::fix(theme);
  EXPECT_TRUE(ThemeStudio::issuesOf(fixed).isEmpty());
  EXPECT_NE(fixed.dark.page, theme.dark.page);
  EXPECT_EQ(fixed.light, theme.light);
}

TEST(ThemeStudio, FixOnlyRepairsWhenThatIsEnough) {
  PyloTheme theme = ThemeStudio::fresh("mine");
  theme.dark.tertiary = 0x30F2EDE4;
  const PyloTheme fixed = ThemeStudio::fix(theme);
  EXPECT_EQ(fixed, PyloThemeAudit::repair(theme));
  EXPECT_EQ(fixed.dark.page, theme.dark.page);
  EXPECT_TRUE(ThemeStudio::issuesOf(fixed).isEmpty());
}

}  // namespace
}  // namespace pylo
