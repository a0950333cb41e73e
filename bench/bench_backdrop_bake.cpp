#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "data/backdrop/backdrop_baker.h"
#include "domain/backdrop/backdrop_pixels.h"

namespace {

using namespace pylo;

// A 2560 x 1440 photo-like picture: a smooth sweep with some hard edges.
RgbaPicture windowSizedPhoto() {
  QImage image(2560, 1440, QImage::Format_RGBA8888);
  QPainter painter(&image);
  QLinearGradient sweep(0, 0, 2560, 1440);
  sweep.setColorAt(0, QColor(0x20, 0x30, 0x80));
  sweep.setColorAt(1, QColor(0xE0, 0x90, 0x30));
  painter.fillRect(image.rect(), sweep);
  for (int i = 0; i < 40; ++i) painter.fillRect(i * 64, (i * 37) % 1200, 48, 240, QColor(0xF0, 0xF0, 0xF0));
  painter.end();
  RgbaPicture picture{image.width(), image.height(), QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                                                 image.sizeInBytes())};
  return picture;
}

PhotoEffects everyEffect() {
  PhotoEffects effects;
  effects.blur = 0.6;
  effects.mosaic = 0.1;
  effects.brightness = -0.2;
  effects.saturation = 1.3;
  effects.tint = 0.3;
  effects.grain = 0.2;
  return effects;
}

void BM_BakePixels2560(benchmark::State& state) {
  const RgbaPicture photo = windowSizedPhoto();
  const PhotoEffects effects = everyEffect();
  for (auto _ : state) {
    RgbaPicture baked = bakePixels(photo, effects, 0xFFC8323F);
    benchmark::DoNotOptimize(baked.rgba.data());
    benchmark::DoNotOptimize(measureTone(baked));
  }
}
BENCHMARK(BM_BakePixels2560)->Unit(benchmark::kMillisecond);

// The backdrop editor's preview bake: the photo decoded at 480 px on its shorter side, baked
// again after each edit while a slider rests.
void BM_BakePreview480(benchmark::State& state) {
  const RgbaPicture full = windowSizedPhoto();
  const PixelSize size = boundedSize(full.width, full.height, backdrop_baker::previewLimit);
  const QImage scaled = QImage(reinterpret_cast<const uchar*>(full.rgba.constData()), full.width, full.height,
                               QImage::Format_RGBA8888)
                            .scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const RgbaPicture photo{scaled.width(), scaled.height(),
                          QByteArray(reinterpret_cast<const char*>(scaled.constBits()), scaled.sizeInBytes())};
  const PhotoEffects effects = everyEffect();
  for (auto _ : state) {
    RgbaPicture baked = bakePixels(photo, effects, 0xFFC8323F);
    benchmark::DoNotOptimize(baked.rgba.data());
    benchmark::DoNotOptimize(measureTone(baked));
  }
}
BENCHMARK(BM_BakePreview480)->Unit(benchmark::kMillisecond);

// The whole bake of a saved photo: decode, effects, tone and the JPEG at quality 90.
void BM_BakePhotoFile2560(benchmark::State& state) {
  QTemporaryDir dir;
  const RgbaPicture photo = windowSizedPhoto();
  const QString path = dir.filePath(QStringLiteral("photo.jpg"));
  QImage(reinterpret_cast<const uchar*>(photo.rgba.constData()), photo.width, photo.height, QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB888)
      .save(path, "JPEG", 92);
  const PhotoEffects effects = everyEffect();
  for (auto _ : state) {
    auto result = bakePhoto(path, effects, 0xFFC8323F, 2160);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_BakePhotoFile2560)->Unit(benchmark::kMillisecond);

}  // namespace
