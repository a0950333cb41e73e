#include "ui/backdrop/page_backdrop.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/backdrop/backdrop_gradient_item.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct SideCase {
  double width;
  double height;
  double ratio;
  int side;
};

class PictureSideTest : public testing::TestWithParam<SideCase> {};

TEST_P(PictureSideTest, BucketsTheLongestSideByFiveHundredTwelve) {
  EXPECT_EQ(PageBackdrop::pictureSide(GetParam().width, GetParam().height, GetParam().ratio), GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureSideTest,
                         testing::Values(SideCase{1100, 760, 1.5, 2048}, SideCase{1100, 760, 1, 1536},
                                         SideCase{0, 0, 1, 512}, SideCase{2560, 1440, 1, 2560}));

TEST(PageBackdrop, CoverKeepsTheFocalPointInView) {
  EXPECT_EQ(PageBackdrop::coverRect(100, 100, 200, 100, 0, 0), QRectF(-50, 0, 200, 100));
  EXPECT_EQ(PageBackdrop::coverRect(100, 100, 200, 100, -1, 0), QRectF(0, 0, 200, 100));
  EXPECT_EQ(PageBackdrop::coverRect(100, 100, 200, 100, 1, 0), QRectF(-100, 0, 200, 100));
  EXPECT_EQ(PageBackdrop::coverRect(100, 50, 100, 100, 0, 1), QRectF(0, -50, 100, 100));
}

TEST(PageBackdrop, ScrimFollowsTheToneUnlessContrastIsHigh) {
  const BackdropLook light = BackdropLook::ofPicture(u"/p.jpg"_s, PhotoEffects(), BackdropTone{0xFFE0E0E0, 0xFFFFFFFF, 0xFFC0C0C0});
  ScrimGround ground;
  ground.max = 0.9;
  const double scrim = PageBackdrop::scrimFor(light, ground);
  EXPECT_GT(scrim, 0.3);
  EXPECT_LT(scrim, 0.9);
  ground.highContrast = true;
  EXPECT_EQ(PageBackdrop::scrimFor(light, ground), 0.9);
  ground.highContrast = false;
  EXPECT_EQ(PageBackdrop::scrimFor(BackdropLook::ofPicture(u"/p.jpg"_s, PhotoEffects(), std::nullopt), ground), 0.9);
}

TEST(PageBackdrop, ShowsAPictureOrAGradientAndTellsOnlyChanges) {
  PageBackdrop backdrop{nullptr};
  QSignalSpy changes(&backdrop, &PageBackdrop::changed);
  EXPECT_FALSE(backdrop.shown());
  BackdropGradient gradient;
  gradient.moving = true;
  backdrop.show(BackdropLook::ofGradient(gradient), ScrimGround(), true);
  EXPECT_TRUE(backdrop.gradientShown());
  EXPECT_TRUE(backdrop.moving());
  EXPECT_EQ(backdrop.gradientColours().size(), 3);
  EXPECT_EQ(backdrop.vignette(), 0);
  backdrop.show(BackdropLook::ofGradient(gradient), ScrimGround(), true);
  EXPECT_EQ(changes.count(), 1);
  backdrop.show(BackdropLook::ofGradient(gradient), ScrimGround(), false);
  EXPECT_FALSE(backdrop.moving());
  PhotoEffects effects;
  effects.vignette = 0.5;
  backdrop.show(BackdropLook::ofPicture(u"/a/b.jpg"_s, effects, std::nullopt), ScrimGround(), true);
  EXPECT_EQ(backdrop.picture(), QUrl::fromLocalFile(u"/a/b.jpg"_s));
  EXPECT_EQ(backdrop.vignette(), 0.5);
  EXPECT_FALSE(backdrop.gradientShown());
}

QImage painted(const BackdropGradient& gradient, double phase, QSize size = {200, 100}) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintBackdropGradient(painter, QSizeF(size), gradient, phase);
  return image;
}

TEST(BackdropGradientPaint, LinearRunsAlongItsAngle) {
  BackdropGradient gradient;
  gradient.kind = BackdropGradientKind::linear;
  gradient.colours = {0xFFFF0000, 0xFF0000FF};
  gradient.angle = 0;
  const QImage across = painted(gradient, 0);
  EXPECT_GT(across.pixelColor(1, 50).red(), 240);
  EXPECT_GT(across.pixelColor(198, 50).blue(), 240);
  gradient.angle = 90;
  const QImage down = painted(gradient, 0);
  EXPECT_GT(down.pixelColor(100, 1).red(), 240);
  EXPECT_GT(down.pixelColor(100, 98).blue(), 240);
}

TEST(BackdropGradientPaint, MeshLaysBlobsOverTheFirstColourAndDrifts) {
  BackdropGradient gradient;
  gradient.colours = {0xFF000000, 0xFFFFFFFF, 0xFF00FF00};
  const QImage still = painted(gradient, 0);
  EXPECT_EQ(still.pixelColor(0, 0).alpha(), 255);
  EXPECT_NE(still.pixelColor(30, 25), QColor(Qt::black));
  EXPECT_NE(painted(gradient, 0.25), still);
  EXPECT_EQ(painted(gradient, 0), still);
}

TEST(BackdropGradientPaint, RadialCentresNearTheTop) {
  BackdropGradient gradient;
  gradient.kind = BackdropGradientKind::radial;
  gradient.colours = {0xFFFFFFFF, 0xFF000000};
  const QImage image = painted(gradient, 0);
  EXPECT_GT(image.pixelColor(100, 42).red(), image.pixelColor(100, 99).red());
  EXPECT_GT(image.pixelColor(100, 42).red(), 240);
}

TEST(BackdropClockTest, RunsWhileSomeoneListensInTheForeground) {
  BackdropClock& clock = BackdropClock::instance();
  QObject a, b;
  clock.listen(&a);
  clock.listen(&b);
  EXPECT_TRUE(clock.running());
  clock.leave(&a);
  EXPECT_TRUE(clock.running());
  clock.noteForeground(false);
  EXPECT_FALSE(clock.running());
  const double held = clock.phase();
  EXPECT_EQ(clock.phase(), held);
  clock.noteForeground(true);
  EXPECT_TRUE(clock.running());
  clock.leave(&b);
  EXPECT_FALSE(clock.running());
  EXPECT_GE(clock.phase(), held);
}

}  // namespace
}  // namespace pylo

#include "ui/backdrop/pylo_glass.h"

namespace pylo {
namespace {

TEST(PyloGlassTest, APageSeenThroughTakesTheScrimAsItsAlpha) {
  PyloGlass glass{nullptr};
  QSignalSpy changes(&glass, &PyloGlass::changed);
  glass.show({true, true}, {0xFF101010, 0.0, 0.8, 24});
  EXPECT_EQ(glass.page().alpha(), 0);
  EXPECT_EQ(glass.chrome().alpha(), 204);
  glass.show({true, true}, {0xFF101010, 0.0, 0.8, 24});
  EXPECT_EQ(changes.count(), 1);
  glass.show({true, false}, {0xFF101010, 0.0, 0.8, 24});
  EXPECT_EQ(glass.page().alpha(), 255);
}

}  // namespace
}  // namespace pylo
