#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "ui/art/art_cache.h"
#include "ui/art/art_image_provider.h"

namespace {

// A cover the size a tagged album usually carries, with enough detail to cost a real decode.
QByteArray cover(int side, const char* format) {
  QImage image(side, side, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient shade(0, 0, side, side);
  shade.setColorAt(0, QColor(200, 50, 63));
  shade.setColorAt(1, QColor(20, 30, 90));
  painter.fillRect(image.rect(), shade);
  for (int i = 0; i < 60; ++i) painter.drawEllipse(QPoint((i * 97) % side, (i * 61) % side), 40 + i, 20 + i);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 90);
  return bytes;
}

void decodeAndScale(benchmark::State& state) {
  const QByteArray bytes = cover(1200, "JPG");
  const int width = int(state.range(0));
  for (auto _ : state) {
    const QImage image = pylo::decodeCover(bytes, width);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(decodeAndScale)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

void cacheHit(benchmark::State& state) {
  pylo::ArtCache cache(64 * 1024 * 1024);
  const QImage image = pylo::decodeCover(cover(1200, "JPG"), 256);
  for (int i = 0; i < 200; ++i) cache.insert(QStringLiteral("256/cover-%1").arg(i), image);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.find(QStringLiteral("256/cover-%1").arg(i++ % 200)));
  }
}
BENCHMARK(cacheHit);

}  // namespace
