#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "ui/shell/bottom_chrome.h"
#include "ui/shell/shell_layout.h"

namespace pylo {
namespace {

struct FrameCase {
  double width;
  AppScreen top;
  bool desktop;
  double rail;
  bool bars;
};

class ShellFrameByWidth : public testing::TestWithParam<FrameCase> {};

TEST_P(ShellFrameByWidth, ChoosesTheFrameAndTheRail) {
  const FrameCase c = GetParam();
  const ShellLayout layout = ShellLayout::of(c.width, c.top);
  EXPECT_EQ(layout.desktop, c.desktop);
  EXPECT_EQ(layout.railWidth, c.rail);
  EXPECT_EQ(layout.desktopBars, c.bars);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ShellFrameByWidth,
    testing::Values(FrameCase{839, AppScreen::home, false, 0, false}, FrameCase{840, AppScreen::home, true, 72, true},
                    FrameCase{1099, AppScreen::album, true, 72, true}, FrameCase{1100, AppScreen::home, true, 220, true},
                    FrameCase{1280, AppScreen::now, true, 72, false}, FrameCase{1280, AppScreen::dj, true, 220, false},
                    FrameCase{1280, AppScreen::recap, true, 220, false},
                    FrameCase{0, AppScreen::home, false, 0, false},
                    FrameCase{std::numeric_limits<double>::quiet_NaN(), AppScreen::home, false, 0, false}));

TEST(ShellLayout, ReadingWidthPagesAreCappedOnlyOnTheDesktop) {
  EXPECT_EQ(pageWidthFor(AppScreen::sleep, true, 1000), 720);
  EXPECT_EQ(pageWidthFor(AppScreen::sleep, false, 800), 800);
  EXPECT_EQ(pageWidthFor(AppScreen::details, true, 1000), 720);
  EXPECT_EQ(pageWidthFor(AppScreen::album, true, 1000), 1000);
  EXPECT_EQ(pageWidthFor(AppScreen::more, true, -5), 0);
}

// Text that measures like the default font: a line is 1.2 of the size, a label 6 px a letter.
ChromeText plainText(double scale = 1) {
  ChromeText text;
  text.playerTitle = 14 * 1.2 * scale;
  text.playerArtist = 12 * 1.2 * scale;
  text.navLabel0 = 11 * 1.2;
  text.navLabelAt0 = [](double s) { return 11 * s * 1.2; };
  text.widestNavLabel = 7 * 6;
  text.selectionTitle0 = 14 * 1.2;
  text.selectionLine0 = 12 * 1.2;
  text.labelGrowth = 11 * 1.2 * (scale - 1);
  return text;
}

void expectNumbers(const ChromeMeasures& m) {
  for (const double value : {m.playerHeight, m.playerGrowth, m.navScale, m.navGrowth, m.playerBottom, m.clearPlayer,
                             m.clearNav, m.selectionGrowth, m.clearSelection})
    EXPECT_TRUE(std::isfinite(value));
}

TEST(BottomChrome, AtTheDefaultScaleNothingGrows) {
  const ChromeMeasures m = ChromeMeasures::of({.width = 480, .bottomInset = 10}, plainText());
  EXPECT_EQ(m.playerGrowth, 0);
  EXPECT_EQ(m.navGrowth, 0);
  EXPECT_EQ(m.selectionGrowth, 0);
  EXPECT_EQ(m.clearPlayer, 188);
  EXPECT_EQ(m.clearNav, 110);
  EXPECT_EQ(m.clearSelection, 225);
  EXPECT_EQ(m.playerBottom, 96);
}

TEST(BottomChrome, TheTransferStripCountsOnlyInTheCompactFrame) {
  EXPECT_EQ(ChromeMeasures::of({.width = 480, .transferStrip = 40}, plainText()).clearPlayer, 218);
  const ChromeMeasures desk = ChromeMeasures::of({.width = 1280, .textScale = 2, .desktop = true, .transferStrip = 40},
                                                 plainText(2));
  EXPECT_EQ(desk.clearPlayer, 24);
  EXPECT_EQ(desk.clearNav, 24);
  EXPECT_EQ(desk.transferStrip, 0);
}

TEST(BottomChrome, NarrowWindowsShrinkTheLabelsDownToTheLeast) {
  // The widest label fits its fifth at (42 + 4.5) x 5 + 16 = 248.5 px.
  EXPECT_DOUBLE_EQ(navScaleFor(248.5, 1, 42), 1);
  EXPECT_LT(navScaleFor(240, 1, 42), 1);
  EXPECT_EQ(navScaleFor(100, 1, 42), 0.85);
  EXPECT_DOUBLE_EQ(navScaleFor(400, 2, 42), ((400 - 16) / 5.0 - 4.5) / 42) << "the fitting scale, not the user's";
  const ChromeMeasures m = ChromeMeasures::of({.width = 200}, plainText());
  EXPECT_LT(m.navGrowth, 0);
  EXPECT_LT(m.playerBottom, 86);
  EXPECT_LT(m.clearNav, 100);
}

TEST(BottomChrome, ThePlayerNeverShrinksBelowItsBase) {
  const ChromeMeasures m = ChromeMeasures::of({.width = 480, .textScale = 0.5}, plainText(0.5));
  EXPECT_EQ(m.playerHeight, 62);
  EXPECT_EQ(m.playerGrowth, 0);
}

TEST(BottomChrome, AMinimisedWindowGivesNumbers) {
  ChromeText broken = plainText();
  broken.widestNavLabel = 0;
  broken.navLabelAt0 = {};
  for (const ChromeText& text : {plainText(), broken, ChromeText{}}) {
    expectNumbers(ChromeMeasures::of({.width = 0}, text));
    expectNumbers(ChromeMeasures::of({.width = 0, .textScale = 0, .desktop = true}, text));
    expectNumbers(ChromeMeasures::of({.width = std::numeric_limits<double>::quiet_NaN(),
                                      .textScale = std::numeric_limits<double>::infinity()},
                                     text));
  }
  EXPECT_EQ(navScaleFor(0, 1, 0), 1);
  EXPECT_EQ(navScaleFor(0, 0, 42), 0.85);
}

TEST(BottomChrome, TheSelectionBarSpansThePageBesideTheRailThatIsThere) {
  std::vector<double> widths;
  ChromeText text = plainText();
  text.selectionTop = [&widths](double width) {
    widths.push_back(width);
    return 46.0;
  };
  ChromeMeasures::of({.width = 900, .desktop = true, .railWidth = 72}, text);
  ChromeMeasures::of({.width = 1280, .desktop = true, .railWidth = 220}, text);
  ChromeMeasures::of({.width = 100, .desktop = true, .railWidth = 220}, text);
  ChromeMeasures::of({.width = 480, .railWidth = 220}, text);
  EXPECT_EQ(widths, (std::vector<double>{800, 1032, 0, 452}));
}

TEST(BottomChrome, MeasuresTheFontsAndTellsOnlyWhenAValueMoved) {
  BottomChrome chrome;
  chrome.setNavLabels({QStringLiteral("Home"), QStringLiteral("Library"), QStringLiteral("Search"),
                       QStringLiteral("Social"), QStringLiteral("More")});
  chrome.setWindowWidth(480);
  int told = 0;
  QObject::connect(&chrome, &BottomChrome::measuresChanged, [&told] { ++told; });
  chrome.setBottomInset(0);
  EXPECT_EQ(told, 0);
  EXPECT_GE(chrome.playerHeight(), 62);
  EXPECT_EQ(chrome.navScale(), 1);
  chrome.setDesktop(true);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(chrome.clearPlayer(), 24);
  chrome.setWindowWidth(0);
  chrome.setDesktop(false);
  expectNumbers(chrome.measures());
}

}  // namespace
}  // namespace pylo
