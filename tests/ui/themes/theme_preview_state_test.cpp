#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_paint.h"
#include "core/theme/pylo_theme_scope.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_studio.h"
#include "ui/themes/theme_preview_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ThemePreviewStateTest : public testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }

  static PyloTheme withPlayer(PlayerBackdrop backdrop, PlayerArtShape shape, bool shadow) {
    PyloTheme theme = PyloThemes::slate();
    theme.player.backdrop = backdrop;
    theme.player.artShape = shape;
    theme.player.artShadow = shadow;
    return theme;
  }
};

TEST_F(ThemePreviewStateTest, SampleSongsAreFourLocalTaggedTracksWithTheirOwnGradients) {
  const TrackList& songs = themePreviewSongs();
  ASSERT_EQ(songs.size(), 4);
  const QStringList titles{u"Undertow"_s, u"Glasshouse"_s, u"Paper Moons"_s, u"Northbound"_s};
  for (int i = 0; i < 4; ++i) {
    const Track& song = *songs[i];
    EXPECT_EQ(song.id, u"theme-preview-"_s + QString::number(i + 1));
    EXPECT_EQ(song.title, titles[i]);
    EXPECT_EQ(song.sourceId, u"local"_s);
    EXPECT_EQ(song.durationMs, 214000);
    EXPECT_TRUE(song.tagged);
    EXPECT_FALSE(song.hasArtwork());
    const QVariantMap map = previewSongMap(song);
    EXPECT_EQ(map.value(u"start"_s).value<QColor>().rgba(), song.gradient().first);
    EXPECT_EQ(map.value(u"end"_s).value<QColor>().rgba(), song.gradient().second);
  }
  EXPECT_EQ(&themePreviewSongs(), &songs) << "made once";
}

struct ShapeCase {
  PlayerArtShape shape;
  double radius;  // negative: the theme's card radius
};

class PlayerPreviewShapeTest : public ThemePreviewStateTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(PlayerPreviewShapeTest, CoverRadiusFollowsTheArtShape) {
  PyloTheme theme = withPlayer(PlayerBackdrop::artTint, GetParam().shape, true);
  theme.radii.card = 19;
  PlayerPreviewState state;
  state.setTheme(theme);
  EXPECT_DOUBLE_EQ(state.coverRadius(), GetParam().radius < 0 ? 19 : GetParam().radius);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayerPreviewShapeTest,
                         testing::Values(ShapeCase{PlayerArtShape::rounded, -1}, ShapeCase{PlayerArtShape::square, 0},
                                         ShapeCase{PlayerArtShape::circle, 56}));

TEST_F(ThemePreviewStateTest, PlayerGlowsAreTheSongColoursAsSurfacesOverThePlayerPage) {
  PlayerPreviewState state;
  state.setTheme(withPlayer(PlayerBackdrop::artTint, PlayerArtShape::rounded, true));
  state.setLight(true);
  const PyloPaint paint(state.theme().value<PyloTheme>(), Brightness::light);
  const ArtGradient gradient = themePreviewSongs().first()->gradient();
  EXPECT_TRUE(state.glowsOn());
  EXPECT_EQ(state.glowTint().rgba(), paint.tintSurface(gradient.first));
  EXPECT_EQ(state.glowShade().rgba(), paint.tintSurface(gradient.second));
  EXPECT_EQ(state.page().rgba(), paint.playerPage());
  EXPECT_EQ(state.song().value(u"title"_s).toString(), u"Undertow"_s);
}

TEST_F(ThemePreviewStateTest, PagePlayerBackdropHasNoGlowsAndNoShadowWithoutArtShadow) {
  PlayerPreviewState state;
  state.setTheme(withPlayer(PlayerBackdrop::page, PlayerArtShape::rounded, false));
  EXPECT_FALSE(state.glowsOn());
  EXPECT_TRUE(state.coverShadows().isEmpty());
  state.setTheme(withPlayer(PlayerBackdrop::backdrop, PlayerArtShape::rounded, true));
  EXPECT_TRUE(state.glowsOn());
  EXPECT_EQ(state.coverShadows().size(), PyloThemes::slate().dark.shadowCard.size());
}

TEST_F(ThemePreviewStateTest, TitleIsThePaintsTitleStyle) {
  PlayerPreviewState state;
  const PyloPaint paint(PyloThemes::slate(), Brightness::dark);
  EXPECT_EQ(state.titleFamily(), paint.titleStyle().family.value_or(QString()));
  EXPECT_DOUBLE_EQ(state.titleSize(), *paint.titleStyle().size);
  EXPECT_EQ(state.titleWeight(), *paint.titleStyle().weight);
}

TEST_F(ThemePreviewStateTest, TheSystemBodyFaceIsThePlatformsFamily) {
  PlayerPreviewState state;
  ASSERT_FALSE(state.paint().bodyFamily());
  EXPECT_EQ(state.bodyFamily(), QGuiApplication::font().family());
  state.setTheme(ThemeStudio::withFaces(PyloThemes::slate(), std::nullopt, pyloOfferedFaces().first()));
  ASSERT_TRUE(state.paint().bodyFamily());
  EXPECT_EQ(state.bodyFamily(), *state.paint().bodyFamily());
}

TEST_F(ThemePreviewStateTest, ChangesAreToldOnlyWhenTheThemeOrBrightnessMoved) {
  PlayerPreviewState state;
  QSignalSpy changed(&state, &PreviewPaint::changed);
  state.setTheme(PyloThemes::slate());
  state.setLight(false);
  EXPECT_EQ(changed.count(), 0);
  state.setLight(true);
  state.setTheme(withPlayer(PlayerBackdrop::page, PlayerArtShape::circle, false));
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ThemePreviewStateTest, DarkOnlyThemeAtLightShowsTheFilledInLightVariant) {
  PyloTheme theme = ThemeStudio::withDarkPage(PyloThemes::slate(), 0xFF102030);
  theme.variants = PyloThemeVariants::darkOnly;
  ThemePreviewState state;
  state.setTheme(theme);
  state.setLight(true);
  PyloScopeResolver resolver;
  resolver.resolve(theme, Brightness::light, 0xFFC8323F);
  EXPECT_EQ(state.paint().palette(), resolver.paint()->palette());
  EXPECT_TRUE(state.paint().brightness() == Brightness::light);
}

TEST_F(ThemePreviewStateTest, RadiiAndCardComeFromThePreviewedTheme) {
  PyloTheme theme = ThemeStudio::withRoundness(PyloThemes::slate(), 0.5);
  theme.cardStyle = PyloCardStyle::outlined;
  ThemePreviewState state;
  state.setTheme(theme);
  EXPECT_DOUBLE_EQ(state.cardRadius(), theme.radii.card);
  EXPECT_DOUBLE_EQ(state.tileRadius(), theme.radii.tile);
  EXPECT_DOUBLE_EQ(state.thumbRadius(), theme.radii.thumb);
  EXPECT_DOUBLE_EQ(state.sheetRadius(), theme.radii.sheet);
  const PyloPaint paint(theme, Brightness::dark);
  const PyloBoxDecoration card = paint.cardDecoration(theme.radii.card);
  EXPECT_EQ(state.cardFill().rgba(), card.fill);
  ASSERT_TRUE(card.border.has_value());
  EXPECT_DOUBLE_EQ(state.cardBorderWidth(), card.border->width);
  EXPECT_EQ(state.cardBorder().rgba(), card.border->colour);
}

TEST_F(ThemePreviewStateTest, MovingGradientBackdropShowsStillUnderThePageScrim) {
  BackdropGradient moving;
  moving.colours = {0xFF112233, 0xFF445566};
  moving.kind = BackdropGradientKind::linear;
  moving.angle = 90;
  moving.moving = true;
  ThemePreviewState state;
  EXPECT_FALSE(state.gradientShown());
  state.setTheme(ThemeStudio::withGradient(PyloThemes::slate(), moving));
  ASSERT_TRUE(state.gradientShown());
  EXPECT_EQ(state.gradientColours(), (QVariantList{QColor::fromRgba(0xFF112233), QColor::fromRgba(0xFF445566)}));
  EXPECT_EQ(state.gradientKind(), int(BackdropGradientKind::linear));
  EXPECT_DOUBLE_EQ(state.gradientAngle(), 90);
  EXPECT_DOUBLE_EQ(state.scrim(), PyloThemes::slate().dark.scrim);
}

TEST_F(ThemePreviewStateTest, GlassVeilIsThePageAtTheBrightnessTint) {
  PyloTheme theme = ThemeStudio::withGlass(PyloThemes::slate(), 12);
  ThemePreviewState state;
  state.setTheme(theme);
  EXPECT_DOUBLE_EQ(state.glassSigma(), theme.glass.blur);
  EXPECT_EQ(state.glassVeil().rgba(), colour::withOpacity(theme.dark.page, theme.glass.tintDark));
  EXPECT_EQ(state.glassLine().rgba(), theme.dark.hairline);
  state.setLight(true);
  EXPECT_EQ(state.glassVeil().rgba(), colour::withOpacity(state.paint().palette().page, theme.glass.tintLight));
}

}  // namespace
}  // namespace pylo
