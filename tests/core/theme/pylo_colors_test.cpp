#include "core/theme/pylo_colors.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/theme/pylo_metrics.h"
#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

class CurrentTheme : public ::testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }
};

TEST_F(CurrentTheme, StartsWithSlateDarkWithoutHighContrast) {
  const PyloPaint& paint = PyloColors::paint();
  EXPECT_EQ(paint.theme(), PyloThemes::slate());
  EXPECT_EQ(paint.brightness(), Brightness::dark);
  EXPECT_FALSE(paint.highContrast());
  EXPECT_FALSE(paint.accentLight().has_value());
  EXPECT_EQ(PyloColors::bg(), PyloThemes::slate().dark.page);
}

TEST_F(CurrentTheme, LightBrightnessGivesTheLightInkAndKeepsThePaintUntilSomethingMoves) {
  PyloColors::setBrightness(Brightness::light);
  EXPECT_EQ(PyloColors::text(), PyloThemes::slate().light.ink);
  EXPECT_TRUE(PyloColors::isLight());
  const PyloPaint* first = &PyloColors::paint();
  EXPECT_EQ(first, &PyloColors::paint());
  PyloColors::setAccentLight(true);
  EXPECT_EQ(first, &PyloColors::paint());
  PyloColors::setHighContrast(true);
  EXPECT_NE(first, &PyloColors::paint());
}

TEST_F(CurrentTheme, AReResolvedThemeIsANewPaintEvenWhenEqual) {
  const auto first = PyloColors::sharedPaint();
  PyloColors::setPreset(ThemePreset::slate);
  EXPECT_NE(first, PyloColors::sharedPaint());
}

TEST_F(CurrentTheme, HighContrastSwapsTheStrongTokens) {
  PyloColors::setHighContrast(true);
  const PyloPalette& p = PyloThemes::slate().dark;
  EXPECT_EQ(PyloColors::surfaceHigh(), p.surface);
  EXPECT_EQ(PyloColors::danger(), p.dangerText);
  EXPECT_EQ(PyloColors::dangerText(), PyloPaint::readableOn(PyloColors::paint().hardestGround(), p.dangerText, 7));
  EXPECT_EQ(PyloColors::hairline(), p.hairlineStrong);
  EXPECT_EQ(PyloColors::fill8(), p.fill14);
  EXPECT_EQ(PyloColors::fill12(), p.fill14);
  EXPECT_EQ(PyloColors::surface(), p.surface);
}

TEST_F(CurrentTheme, ADarkOnlyDocumentGetsADerivedLightPalette) {
  PyloTheme doc = PyloThemes::midnight();
  doc.id = "mine";
  doc.variants = PyloThemeVariants::darkOnly;
  doc.light = PyloPalette();
  PyloColors::setDocument(doc);
  EXPECT_EQ(PyloColors::theme(), PyloThemes::derive(doc));
  EXPECT_NE(PyloColors::theme().light.page, 0u);
}

TEST_F(CurrentTheme, TheDocumentWinsOverTheCustomBaseUntilCleared) {
  PyloTheme doc = PyloThemes::ember();
  doc.id = "mine";
  PyloColors::setCustomBg(0xFF102030);
  PyloColors::setDocument(doc);
  EXPECT_EQ(PyloColors::theme().id, "mine");
  PyloColors::setDocument(std::nullopt);
  EXPECT_EQ(PyloColors::theme(), PyloThemes::fromBase(0xFF102030));
  PyloColors::setCustomBg(std::nullopt);
  PyloColors::setPreset(ThemePreset::black);
  EXPECT_EQ(PyloColors::theme(), PyloThemes::black());
}

TEST_F(CurrentTheme, OnAccentFollowsTheAccentLightFlag) {
  EXPECT_EQ(PyloColors::onAccent(), PyloThemes::slate().inkOnDarkFill);
  PyloColors::setAccentLight(true);
  EXPECT_EQ(PyloColors::onAccent(), PyloThemes::slate().inkOnLightFill);
  const PyloPaint own(PyloThemes::slate(), Brightness::dark, false, false);
  EXPECT_EQ(PyloColors::onAccentOf(own), PyloThemes::slate().inkOnDarkFill);
}

TEST_F(CurrentTheme, SettersTellListenersOnlyWhenAFlagMoved) {
  QSignalSpy spy(PyloColors::notifier(), &PyloColorsSignals::changed);
  PyloColors::setBrightness(Brightness::dark);
  PyloColors::setHighContrast(false);
  EXPECT_EQ(spy.count(), 0);
  PyloColors::setBrightness(Brightness::light);
  PyloColors::setPreset(ThemePreset::ember);
  EXPECT_EQ(spy.count(), 2);
}

TEST(ReadableBase, AReadingColourComesBackUnchanged) {
  const Argb slatePage = PyloThemes::slate().dark.page;
  ASSERT_TRUE(PyloColors::baseReads(slatePage));
  EXPECT_EQ(PyloColors::readableBase(slatePage), slatePage);
}

TEST(ReadableBase, WhiteIsLoweredUntilItReads) {
  ASSERT_FALSE(PyloColors::baseReads(colour::white));
  const Argb base = PyloColors::readableBase(colour::white);
  EXPECT_TRUE(PyloColors::baseReads(base));
  EXPECT_EQ(colour::red(base), colour::green(base));
  EXPECT_EQ(colour::green(base), colour::blue(base));
  EXPECT_LT(colour::red(base), 0xFF);
  // One step lighter would not read.
  colour::Hsv lighter = colour::toHsv(base);
  lighter.value += 0.005;
  EXPECT_FALSE(PyloColors::baseReads(colour::fromHsv(lighter)));
}

TEST(ReadableBase, KeepsHueAndSaturation) {
  const Argb base = PyloColors::readableBase(0xFF30A0FF);
  const colour::Hsv in = colour::toHsv(0xFF30A0FF);
  const colour::Hsv out = colour::toHsv(base);
  EXPECT_NEAR(out.hue, in.hue, 3);
  EXPECT_NEAR(out.saturation, in.saturation, 0.05);
  EXPECT_TRUE(PyloColors::baseReads(base));
}

TEST(ThemePresetNames, NamesRoundTripAndUnknownIsSlate) {
  for (ThemePreset p : {ThemePreset::slate, ThemePreset::black, ThemePreset::midnight, ThemePreset::ember}) {
    EXPECT_EQ(themePresetFromName(themePresetName(p)), p);
    EXPECT_EQ(themePresetTheme(p).id, themePresetName(p));
  }
  EXPECT_EQ(themePresetFromName("custom"), ThemePreset::slate);
}

TEST_F(CurrentTheme, RadiiFollowTheThemeAndTextOverArtIsFixed) {
  EXPECT_EQ(PyloRadius::chip(), 8);
  EXPECT_EQ(PyloRadius::sheet(), 28);
  EXPECT_EQ(PyloRadius::mark(40), 8);
  PyloTheme doc = PyloThemes::slate();
  doc.radii = doc.radii.scaled(2);
  PyloColors::setDocument(doc);
  EXPECT_EQ(PyloRadius::control(), 28);
  EXPECT_EQ(PyloOnDark::dim(0.5), colour::withOpacity(0xFFF2EDE4, 0.5));
  const Argb text = PyloOnDark::accentText(0xFF202020);
  EXPECT_GE(colour::contrast(text, PyloThemes::slate().dark.surfaceHigh), 4.5);
  const QMarginsF header = PyloSpace::header({1, Qt::LeftToRight, 30}, 8);
  EXPECT_EQ(header, QMarginsF(24, 54, 24, 8));
}

}  // namespace
}  // namespace pylo
