#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_themes.h"
#include "ui/nowplaying/now_playing_look.h"

namespace pylo {
namespace {

class NowPlayingLookTest : public testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }

  void lookWith(PlayerArtShape shape, bool shadow) {
    PyloTheme doc = PyloThemes::slate();
    doc.player.artShape = shape;
    doc.player.artShadow = shadow;
    PyloColors::setDocument(doc);
  }
};

TEST_F(NowPlayingLookTest, TheCoverTakesTheThemesShape) {
  NowPlayingLook look;
  EXPECT_EQ(look.artRadius(300, 16), 16) << "rounded by default";
  EXPECT_TRUE(look.artShadow());
  QSignalSpy shape(&look, &NowPlayingLook::artShapeChanged);
  QSignalSpy shadow(&look, &NowPlayingLook::artShadowChanged);
  lookWith(PlayerArtShape::circle, true);
  EXPECT_EQ(look.artRadius(300, 16), 150);
  EXPECT_EQ(shape.size(), 1);
  EXPECT_EQ(shadow.size(), 0) << "only what moved is told";
  lookWith(PlayerArtShape::square, false);
  EXPECT_EQ(look.artRadius(300, 16), 0);
  EXPECT_FALSE(look.artShadow());
}

TEST_F(NowPlayingLookTest, TheCoversGlowsStandBehindThePageUnlessTheThemeKeepsThePlainPage) {
  NowPlayingLook look;
  EXPECT_TRUE(look.coverGlows()) << "tinted from the cover by default";
  QSignalSpy glows(&look, &NowPlayingLook::coverGlowsChanged);
  PyloTheme doc = PyloThemes::slate();
  doc.player.backdrop = PlayerBackdrop::page;
  PyloColors::setDocument(doc);
  EXPECT_FALSE(look.coverGlows());
  EXPECT_EQ(glows.size(), 1);
  doc.player.backdrop = PlayerBackdrop::backdrop;
  PyloColors::setDocument(doc);
  EXPECT_TRUE(look.coverGlows());
}

}  // namespace
}  // namespace pylo
