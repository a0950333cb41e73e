#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_paint.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_fonts.h"
#include "core/theme/theme_studio.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "ui/sheets/gradient_presets.h"
#include "ui/themes/theme_advanced_state.h"
#include "ui/themes/theme_editor_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ThemeAdvancedTest : public testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }

  std::unique_ptr<ThemeEditorState> editorOn(const PyloTheme& theme, ThemeFonts* fonts = nullptr) {
    ThemeEditorState::Ports ports{settings};
    ports.pickColour = [this](ColourPickerState* picker) { pickers.append(picker); };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.askResetAll = [this](std::function<void(bool)> done) {
      ++resetQuestions;
      done(resetAnswer);
    };
    ports.copyText = [this](const QString& text) { clipboard = text; };
    ports.fonts = fonts;
    auto editor = std::make_unique<ThemeEditorState>(std::move(ports), PyloThemeCodec::encode(theme));
    editor->setMode(u"advanced"_s);
    return editor;
  }

  // The row of a token in its section.
  static QVariantMap rowOf(ThemeAdvancedState& advanced, const QString& token) {
    for (const QVariant& section : advanced.sections())
      for (const QVariant& row : section.toMap()[u"rows"_s].toList())
        if (row.toMap()[u"name"_s] == token) return row.toMap();
    return {};
  }

  static bool resettable(ThemeAdvancedState& advanced, const QString& name) {
    for (const QVariant& section : advanced.sections())
      if (section.toMap()[u"name"_s] == name) return section.toMap()[u"resettable"_s].toBool();
    return false;
  }

  // Picks a colour through the last picker opened: the picker's own colour for these values.
  Argb pickLast(double hue, double saturation, double brightness) {
    ColourPickerState& picker = *pickers.last();
    picker.setHuePosition(hue);
    picker.setSaturationPosition(saturation);
    picker.setBrightnessPosition(brightness);
    const Argb chosen = picker.argb();
    picker.confirm();
    return chosen;
  }

  static PyloTheme themeMadeFor(PyloThemeVariants variants) {
    PyloTheme theme = ThemeStudio::withName(ThemeStudio::fresh(u"my-a"_s), u"Mine"_s);
    theme.variants = variants;
    return theme;
  }

  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  QList<ColourPickerState*> pickers;
  QStringList toasts;
  int resetQuestions = 0;
  bool resetAnswer = true;
  QString clipboard;
};

struct EditedPalette {
  PyloThemeVariants variants;
  bool previewLight;
  Brightness edited;
};

class ThemeAdvancedPalette : public ThemeAdvancedTest, public testing::WithParamInterface<EditedPalette> {};

TEST_P(ThemeAdvancedPalette, TokenRowsEditTheOnlyPaletteOrTheShownOne) {
  const EditedPalette& c = GetParam();
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(c.variants));
  editor->setPreviewLight(c.previewLight);
  EXPECT_EQ(editor->editing(), c.edited);
  ThemeAdvancedState& advanced = *editor->advanced();
  const PyloTheme opened = editor->draftTheme();
  advanced.pickToken(u"ink"_s);
  ASSERT_EQ(pickers.size(), 1);
  EXPECT_EQ(pickers[0]->subtitle(), c.edited == Brightness::light ? u"Light"_s : u"Dark"_s);
  const Argb chosen = pickLast(0.3, 0.8, 0.9);
  const PyloTheme& draft = editor->draftTheme();
  const Brightness other = c.edited == Brightness::light ? Brightness::dark : Brightness::light;
  EXPECT_EQ(draft.palette(c.edited).ink & 0xFFFFFFu, chosen & 0xFFFFFFu);
  EXPECT_EQ(draft.palette(other), opened.palette(other));
}

INSTANTIATE_TEST_SUITE_P(Variants, ThemeAdvancedPalette,
                         testing::Values(EditedPalette{PyloThemeVariants::darkOnly, true, Brightness::dark},
                                         EditedPalette{PyloThemeVariants::lightOnly, false, Brightness::light},
                                         EditedPalette{PyloThemeVariants::both, true, Brightness::light},
                                         EditedPalette{PyloThemeVariants::both, false, Brightness::dark}));

TEST_F(ThemeAdvancedTest, ModeSwitchTellsOnlyWhenItMoves) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  EXPECT_EQ(editor->mode(), u"advanced"_s);
  QSignalSpy view(editor.get(), &ThemeEditorState::viewChanged);
  editor->setMode(u"advanced"_s);
  EXPECT_EQ(view.size(), 0);
  editor->setMode(u"simple"_s);
  EXPECT_EQ(view.size(), 1);
  EXPECT_EQ(editor->mode(), u"simple"_s);
}

TEST_F(ThemeAdvancedTest, SeparatorsKeepTheirAlphaAndThePageTurnsOpaque) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::darkOnly));
  ThemeAdvancedState& advanced = *editor->advanced();
  const Argb hairline = editor->draftTheme().dark.hairline;
  advanced.pickToken(u"hairline"_s);
  EXPECT_EQ(colour::alpha(pickers.last()->argb()), 0xFF);
  const Argb chosen = pickLast(0.6, 0.7, 0.8);
  EXPECT_EQ(editor->draftTheme().dark.hairline, (chosen & 0xFFFFFFu) | (hairline & 0xFF000000u));
  EXPECT_EQ(rowOf(advanced, u"hairline"_s)[u"detail"_s],
            PyloThemeCodec::colourHex(editor->draftTheme().dark.hairline));
  advanced.pickToken(u"page"_s);
  const Argb page = pickLast(0.1, 0.5, 0.1);
  EXPECT_EQ(editor->draftTheme().dark.page, colour::opaque(page));
  advanced.pickToken(u"sparkle"_s);
  EXPECT_EQ(pickers.size(), 2);
}

TEST_F(ThemeAdvancedTest, AnUnsetTabBarShowsThePageUntilSetAndClearedAgain) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::darkOnly));
  ThemeAdvancedState& advanced = *editor->advanced();
  QVariantMap row = rowOf(advanced, u"navBar"_s);
  EXPECT_EQ(row[u"label"_s], u"Tab bar"_s);
  EXPECT_EQ(row[u"detail"_s], u"As the theme has it"_s);
  EXPECT_FALSE(row[u"clearable"_s].toBool());
  EXPECT_EQ(row[u"colour"_s].value<QColor>().rgba(), editor->draftTheme().dark.page);
  EXPECT_EQ(ThemeAdvancedState::fallbackOf(editor->draftTheme(), Brightness::dark, u"card"_s),
            editor->draftTheme().dark.surface);
  EXPECT_EQ(ThemeAdvancedState::fallbackOf(editor->draftTheme(), Brightness::light, u"miniPlayer"_s),
            PyloPaint(PyloThemes::derive(editor->draftTheme()), Brightness::light).miniPlayer());

  advanced.pickToken(u"navBar"_s);
  EXPECT_EQ(pickers.last()->title(), u"Tab bar"_s);
  const Argb chosen = pickLast(0.5, 0.5, 0.2);
  row = rowOf(advanced, u"navBar"_s);
  EXPECT_EQ(row[u"detail"_s], PyloThemeCodec::colourHex(colour::opaque(chosen)));
  EXPECT_TRUE(row[u"clearable"_s].toBool());
  EXPECT_TRUE(resettable(advanced, u"perSurface"_s));
  advanced.clearToken(u"navBar"_s);
  row = rowOf(advanced, u"navBar"_s);
  EXPECT_FALSE(row[u"set"_s].toBool());
  EXPECT_FALSE(row[u"clearable"_s].toBool());
  EXPECT_FALSE(resettable(advanced, u"perSurface"_s));
}

TEST_F(ThemeAdvancedTest, WashRowsAreNamedByTheirStrength) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  EXPECT_EQ(rowOf(*editor->advanced(), u"fill14"_s)[u"label"_s], u"Wash, 14%"_s);
  EXPECT_EQ(editor->advanced()->sections().size(), 12);
}

TEST_F(ThemeAdvancedTest, RowsFollowThePreviewBrightnessOfAThemeForBoth) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  ThemeAdvancedState& advanced = *editor->advanced();
  QSignalSpy changed(&advanced, &ThemeAdvancedState::changed);
  EXPECT_EQ(rowOf(advanced, u"page"_s)[u"detail"_s], PyloThemeCodec::colourHex(editor->draftTheme().dark.page));
  editor->setPreviewLight(true);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(rowOf(advanced, u"page"_s)[u"detail"_s], PyloThemeCodec::colourHex(editor->draftTheme().light.page));
  editor->chooseVariants(u"dark"_s);
  EXPECT_EQ(rowOf(advanced, u"page"_s)[u"detail"_s], PyloThemeCodec::colourHex(editor->draftTheme().dark.page));
}

TEST_F(ThemeAdvancedTest, ASectionsResetLinkGoesOnceItIsTheBasesAgain) {
  PyloTheme theme = themeMadeFor(PyloThemeVariants::both);
  theme.dark.status = 0xFF00FF00;
  theme.glass.blur = 3;
  std::unique_ptr<ThemeEditorState> editor = editorOn(theme);
  ThemeAdvancedState& advanced = *editor->advanced();
  QStringList shown;
  for (const QVariant& section : advanced.sections())
    if (section.toMap()[u"resettable"_s].toBool()) shown.append(section.toMap()[u"name"_s].toString());
  EXPECT_EQ(shown, (QStringList{u"signals"_s, u"glass"_s}));
  advanced.resetSection(u"signals"_s);
  EXPECT_FALSE(resettable(advanced, u"signals"_s));
  EXPECT_EQ(editor->draftTheme().dark.status, PyloThemes::slate().dark.status);
  EXPECT_EQ(editor->draftTheme().glass.blur, 3);
  advanced.resetSection(u"nonsense"_s);
  EXPECT_TRUE(resettable(advanced, u"glass"_s));
}

TEST_F(ThemeAdvancedTest, InksThatFailTheirTestAreDropped) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  ThemeAdvancedState& advanced = *editor->advanced();
  const Argb before = editor->draftTheme().inkOnDarkFill;
  advanced.pickInk(false);
  EXPECT_EQ(pickers.last()->subtitle(), u"Accent"_s);
  pickLast(0, 0, 0.2);  // a dark grey: no ink for dark fills
  EXPECT_EQ(editor->draftTheme().inkOnDarkFill, before);
  advanced.pickInk(true);
  const Argb chosen = pickLast(0.6, 0.4, 0.15);
  EXPECT_EQ(editor->draftTheme().inkOnLightFill, colour::opaque(chosen));
  EXPECT_EQ(advanced.inks()[0].toMap()[u"detail"_s], PyloThemeCodec::colourHex(colour::opaque(chosen)));
  EXPECT_TRUE(resettable(advanced, u"accent"_s));
}

TEST_F(ThemeAdvancedTest, ABuiltInFaceAfterAPickedFontDropsElsewhereAndAMissingFontIsNoted) {
  QTemporaryDir temp;
  FileAppStorage storage{[&temp]() -> QCoro::Task<QString> { co_return temp.path(); }};
  ThemeFonts fonts{storage};
  const PyloFontRef gone{PyloFontSource::custom, u"Gone Face"_s, {}, QString(64, u'a')};
  std::unique_ptr<ThemeEditorState> editor =
      editorOn(ThemeStudio::withFontRef(themeMadeFor(PyloThemeVariants::both), gone), &fonts);
  ThemeAdvancedState& advanced = *editor->advanced();
  const auto heading = [&] { return advanced.faces()[0].toMap(); };
  QStringList ids;
  for (const QVariant& option : heading()[u"options"_s].toList()) ids.append(option.toMap()[u"id"_s].toString());
  EXPECT_EQ(ids, (QStringList{u"outfit"_s, u"system"_s, u"elsewhere"_s}));
  EXPECT_EQ(heading()[u"selected"_s], u"elsewhere"_s);
  EXPECT_EQ(heading()[u"options"_s].toList()[2].toMap()[u"label"_s], u"Gone Face"_s);
  EXPECT_TRUE(heading()[u"missing"_s].toString().isEmpty());

  QSignalSpy changed(&advanced, &ThemeAdvancedState::changed);
  EXPECT_FALSE(test::await(fonts.ensure(gone)));
  EXPECT_GE(changed.size(), 1);
  EXPECT_EQ(heading()[u"missing"_s], u"Gone Face isn’t on this device, so Outfit stands in for it."_s);

  advanced.chooseFace(true, u"elsewhere"_s);
  EXPECT_TRUE(editor->draftTheme().typography.brandFont.has_value());
  advanced.chooseFace(true, u"system"_s);
  EXPECT_EQ(heading()[u"selected"_s], u"system"_s);
  EXPECT_EQ(heading()[u"options"_s].toList().size(), 2);
  EXPECT_EQ(editor->draftTheme().typography.body, PyloThemes::slate().typography.body);
}

TEST_F(ThemeAdvancedTest, AnImageBackdropShowsNoneAndAPresetKeepsTheMovement) {
  PyloTheme theme = themeMadeFor(PyloThemeVariants::both);
  theme.backdrop.kind = PyloBackdropKind::image;
  theme.backdrop.sha256 = QString(64, u'b');
  theme.backdrop.mime = u"image/png"_s;
  theme.backdrop.bytes = 10;
  std::unique_ptr<ThemeEditorState> editor = editorOn(theme);
  ThemeAdvancedState& advanced = *editor->advanced();
  const auto selected = [&] {
    QList<int> indexes;
    for (const QVariant& chip : advanced.backgrounds())
      if (chip.toMap()[u"selected"_s].toBool()) indexes.append(chip.toMap()[u"index"_s].toInt());
    return indexes;
  };
  EXPECT_EQ(selected(), QList<int>{-1});
  EXPECT_FALSE(advanced.hasGradient());

  advanced.chooseBackground(2);
  EXPECT_EQ(selected(), QList<int>{2});
  EXPECT_EQ(editor->draftTheme().backdrop.kind, PyloBackdropKind::gradient);
  EXPECT_FALSE(advanced.gradientMoving());
  advanced.toggleMotion();
  EXPECT_TRUE(advanced.gradientMoving());
  EXPECT_EQ(selected(), QList<int>{2});
  advanced.chooseBackground(4);
  EXPECT_TRUE(advanced.gradientMoving());
  BackdropGradient moss = gradientPresets()[4];
  moss.moving = true;
  EXPECT_EQ(ThemeStudio::gradientOf(editor->draftTheme()), moss);
  advanced.chooseBackground(9);
  EXPECT_EQ(ThemeStudio::gradientOf(editor->draftTheme()), moss);
  advanced.chooseBackground(-1);
  EXPECT_EQ(editor->draftTheme().backdrop, PyloBackdrop{});
  advanced.toggleMotion();
  EXPECT_EQ(editor->draftTheme().backdrop, PyloBackdrop{});
}

TEST_F(ThemeAdvancedTest, FrostFollowsTheEditedPaletteWithinItsFloor) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  ThemeAdvancedState& advanced = *editor->advanced();
  editor->setPreviewLight(true);
  EXPECT_EQ(advanced.frostFrom(), 0.9);
  advanced.setFrost(0.5);
  EXPECT_EQ(editor->draftTheme().glass.tintLight, 0.9);
  editor->setPreviewLight(false);
  EXPECT_EQ(advanced.frostFrom(), 0.8);
  advanced.setFrost(0.85);
  EXPECT_EQ(advanced.frost(), 0.85);
  EXPECT_EQ(advanced.frostText(), u"85%"_s);
  EXPECT_EQ(editor->draftTheme().glass.tintLight, 0.9);
}

TEST_F(ThemeAdvancedTest, ShapeChoicesAndTheGlowSlider) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  ThemeAdvancedState& advanced = *editor->advanced();
  advanced.chooseDensity(u"roomy"_s);
  advanced.chooseCardStyle(u"elevated"_s);
  EXPECT_EQ(advanced.density(), u"roomy"_s);
  EXPECT_EQ(advanced.cardStyle(), u"elevated"_s);
  advanced.setGlow(0.3);
  EXPECT_EQ(advanced.glowText(), u"50%"_s);
  advanced.setGlow(1);
  EXPECT_EQ(advanced.glow(), 0.6);
  EXPECT_EQ(advanced.glowText(), u"100%"_s);
  EXPECT_TRUE(resettable(advanced, u"shape"_s));
  advanced.resetSection(u"shape"_s);
  EXPECT_EQ(advanced.density(), u"normal"_s);
  EXPECT_EQ(advanced.glow(), PyloThemes::slate().glowAlpha);
}

struct CoverGlowCase {
  PlayerBackdrop before;
  bool shownOn;
  PlayerBackdrop after;
};

class ThemeAdvancedCoverGlow : public ThemeAdvancedTest, public testing::WithParamInterface<CoverGlowCase> {};

TEST_P(ThemeAdvancedCoverGlow, TheSwitchSetsThePageOrTheCoverTint) {
  PyloTheme theme = themeMadeFor(PyloThemeVariants::both);
  theme.player.backdrop = GetParam().before;
  theme.player.progress = PlayerProgress::thin;
  std::unique_ptr<ThemeEditorState> editor = editorOn(theme);
  ThemeAdvancedState& advanced = *editor->advanced();
  EXPECT_EQ(advanced.coverGlow(), GetParam().shownOn);
  advanced.toggleCoverGlow();
  EXPECT_EQ(editor->draftTheme().player.backdrop, GetParam().after);
  EXPECT_EQ(editor->draftTheme().player.progress, PlayerProgress::thin);
}

INSTANTIATE_TEST_SUITE_P(Backdrops, ThemeAdvancedCoverGlow,
                         testing::Values(CoverGlowCase{PlayerBackdrop::artTint, true, PlayerBackdrop::page},
                                         CoverGlowCase{PlayerBackdrop::backdrop, true, PlayerBackdrop::page},
                                         CoverGlowCase{PlayerBackdrop::page, false, PlayerBackdrop::artTint}));

TEST_F(ThemeAdvancedTest, PlayerLookKeepsItsProgress) {
  PyloTheme theme = themeMadeFor(PyloThemeVariants::both);
  theme.player.progress = PlayerProgress::thin;
  std::unique_ptr<ThemeEditorState> editor = editorOn(theme);
  ThemeAdvancedState& advanced = *editor->advanced();
  advanced.chooseArtShape(u"circle"_s);
  advanced.toggleArtShadow();
  EXPECT_EQ(advanced.artShape(), u"circle"_s);
  EXPECT_FALSE(advanced.artShadow());
  EXPECT_EQ(editor->draftTheme().player.progress, PlayerProgress::thin);
}

TEST_F(ThemeAdvancedTest, ResetAllAsksAndKeepsWhoTheThemeIs) {
  PyloTheme theme = ThemeStudio::withName(ThemeStudio::fresh(u"my-b"_s, u"ember"_s), u"Coal"_s);
  theme.author = u"Me"_s;
  theme.variants = PyloThemeVariants::darkOnly;
  theme.glowAlpha = 0.1;
  theme.dark.ink = 0xFFFFFFFF;
  std::unique_ptr<ThemeEditorState> editor = editorOn(theme);
  ThemeAdvancedState& advanced = *editor->advanced();
  const PyloTheme opened = editor->draftTheme();
  resetAnswer = false;
  advanced.resetAll();
  EXPECT_EQ(resetQuestions, 1);
  EXPECT_EQ(editor->draftTheme(), opened);
  resetAnswer = true;
  advanced.resetAll();
  PyloTheme expected = PyloThemes::ember();
  expected.id = u"my-b"_s;
  expected.name = u"Coal"_s;
  expected.author = u"Me"_s;
  expected.variants = PyloThemeVariants::darkOnly;
  EXPECT_EQ(editor->draftTheme(), expected);
}

TEST_F(ThemeAdvancedTest, CopyPutsTheThemeTextOnTheClipboard) {
  std::unique_ptr<ThemeEditorState> editor = editorOn(themeMadeFor(PyloThemeVariants::both));
  editor->chooseAccent(u"teal"_s);
  editor->advanced()->copyAsText();
  EXPECT_EQ(clipboard, PyloThemeCodec::encode(editor->draftTheme()));
  EXPECT_EQ(PyloThemeCodec::decode(clipboard).theme, editor->draftTheme());
  EXPECT_EQ(toasts, QStringList{u"Theme copied as text"_s});
}

}  // namespace
}  // namespace pylo
