#include "domain/backdrop/backdrop_pixels.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

RgbaPicture filled(int w, int h, auto colourAt) {
  RgbaPicture p{w, h, QByteArray(qsizetype(w) * h * 4, Qt::Uninitialized)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Argb c = colourAt(x, y);
      char* px = p.rgba.data() + (qsizetype(y) * w + x) * 4;
      px[0] = char(colour::red(c));
      px[1] = char(colour::green(c));
      px[2] = char(colour::blue(c));
      px[3] = char(colour::alpha(c));
    }
  return p;
}

RgbaPicture stripes(int w, int h) {
  return filled(w, h, [](int x, int y) { return colour::argb(0xFF, (x * 7) % 256, (y * 5) % 256, (x + y) % 256); });
}

int at(const RgbaPicture& p, int x, int y, int c) { return quint8(p.rgba[(qsizetype(y) * p.width + x) * 4 + c]); }

PhotoEffects neutral() { return PhotoEffects::neutral(); }

TEST(BackdropPixels, NeutralEffectsKeepThePixels) {
  const RgbaPicture input = stripes(40, 30);
  EXPECT_EQ(bakePixels(input, neutral(), 0xFFC8323F).rgba, input.rgba);
}

TEST(BackdropPixels, TheInputIsLeftUntouched) {
  const RgbaPicture input = stripes(40, 30);
  const QByteArray before = QByteArray(input.rgba.constData(), input.rgba.size());
  PhotoEffects e;
  e.blur = 1;
  e.grain = 1;
  bakePixels(input, e, 0);
  EXPECT_EQ(input.rgba, before);
}

TEST(BackdropPixels, SizesAreBoundedByTheShorterSide) {
  EXPECT_EQ(boundedSize(4000, 3000, 2160), (PixelSize{2880, 2160}));
  EXPECT_EQ(boundedSize(1000, 800, 2160), (PixelSize{1000, 800}));
  EXPECT_EQ(boundedSize(4000, 3000, 2048), (PixelSize{2731, 2048}));
}

TEST(BackdropPixels, MosaicCells) {
  EXPECT_EQ(mosaicCell(2160, 1), 180);
  EXPECT_EQ(mosaicCell(10, 0.01), 2);
}

TEST(BackdropPixels, MosaicAveragesEachSquare) {
  PhotoEffects e = neutral();
  e.mosaic = 0.01;  // cells of 2
  const RgbaPicture p = filled(4, 2, [](int x, int y) { return colour::argb(0xFF, x == 0 && y == 0 ? 9 : 0, 0, 0); });
  const RgbaPicture out = bakePixels(p, e, 0);
  EXPECT_EQ(at(out, 1, 1, 0), 2);  // 9 / 4, the remainder dropped
  EXPECT_EQ(at(out, 2, 0, 0), 0);
}

TEST(BackdropPixels, BrightnessAndSaturation) {
  const RgbaPicture grey = filled(2, 2, [](int, int) { return 0xFF808080u; });
  PhotoEffects dim = neutral();
  dim.brightness = -1;
  EXPECT_EQ(at(bakePixels(grey, dim, 0), 0, 0, 0), 32);
  PhotoEffects light = neutral();
  light.brightness = 1;
  EXPECT_EQ(at(bakePixels(grey, light, 0), 0, 0, 0), 204);  // 128 + 127 * 0.6
  PhotoEffects bw = neutral();
  bw.saturation = 0;
  const RgbaPicture red = filled(1, 1, [](int, int) { return 0xFFFF0000u; });
  const RgbaPicture out = bakePixels(red, bw, 0);
  EXPECT_EQ(at(out, 0, 0, 0), 54);
  EXPECT_EQ(at(out, 0, 0, 1), 54);
  EXPECT_EQ(at(out, 0, 0, 2), 54);
}

TEST(BackdropPixels, BakesRepeatExactlyGrainIncluded) {
  const RgbaPicture input = stripes(64, 48);
  PhotoEffects e;
  e.blur = 0.6;
  e.mosaic = 0.2;
  e.tint = 0.4;
  e.grain = 0.8;
  EXPECT_EQ(bakePixels(input, e, 0xFFC8323F).rgba, bakePixels(input, e, 0xFFC8323F).rgba);
}

TEST(BackdropPixels, BlurSmoothsAnEdgeAndKeepsAlpha) {
  const RgbaPicture edge = filled(90, 60, [](int x, int) { return x < 45 ? 0x80000000u : 0x80FFFFFFu; });
  PhotoEffects e = neutral();
  e.blur = 1;
  const RgbaPicture out = bakePixels(edge, e, 0);
  EXPECT_GT(at(out, 45, 30, 0), 20);
  EXPECT_LT(at(out, 44, 30, 0), 235);
  EXPECT_EQ(at(out, 10, 10, 3), 0x80);
  PhotoEffects tiny = neutral();
  tiny.blur = 0.001;  // a radius below half a pixel
  EXPECT_EQ(bakePixels(edge, tiny, 0).rgba, edge.rgba);
}

TEST(BackdropPixels, ToneOfOnePixelAndOfOneLuma) {
  const BackdropTone one = measureTone(filled(1, 1, [](int, int) { return 0xFF336699u; }));
  EXPECT_EQ(one.average, 0xFF336699u);
  EXPECT_EQ(one.lightest, 0xFF336699u);
  EXPECT_EQ(one.darkest, 0xFF336699u);
  const BackdropTone flat = measureTone(filled(50, 50, [](int, int) { return 0xFF404040u; }));
  EXPECT_EQ(flat.lightest, flat.average);
  EXPECT_EQ(flat.darkest, flat.average);
}

TEST(BackdropPixels, ToneFindsTheBands) {
  const BackdropTone tone = measureTone(filled(100, 100, [](int x, int) {
    return x < 20 ? 0xFF000000u : (x >= 80 ? 0xFFFFFFFFu : 0xFF808080u);
  }));
  EXPECT_EQ(tone.darkest, 0xFF000000u);
  EXPECT_EQ(tone.lightest, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace pylo
