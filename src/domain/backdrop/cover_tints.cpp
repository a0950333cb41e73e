#include "domain/backdrop/cover_tints.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace pylo {

namespace {

struct Bucket {
  qint64 count = 0;
  qint64 r = 0;
  qint64 g = 0;
  qint64 b = 0;
};

Argb meanOf(const Bucket& bucket) {
  return colour::argb(0xFF, int(bucket.r / bucket.count), int(bucket.g / bucket.count), int(bucket.b / bucket.count));
}

Argb deepShadeOf(Argb tint) {
  colour::Hsl hsl = colour::toHsl(tint);
  hsl.alpha = 1;
  hsl.lightness = std::clamp(hsl.lightness * 0.45, 0.06, 1.0);
  return colour::opaque(colour::fromHsl(hsl));
}

}  // namespace

TintPair dominantTintPair(const QByteArray& rgba) {
  std::array<Bucket, 4096> buckets{};
  std::vector<int> order;
  Bucket all;
  const auto* px = reinterpret_cast<const quint8*>(rgba.constData());
  for (qsizetype i = 0; i + 4 <= rgba.size(); i += 4) {
    const int r = px[i], g = px[i + 1], b = px[i + 2], a = px[i + 3];
    if (a < 128) continue;
    const int key = (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
    Bucket& bucket = buckets[size_t(key)];
    if (bucket.count == 0) order.push_back(key);
    for (Bucket* sum : {&bucket, &all}) {
      ++sum->count;
      sum->r += r;
      sum->g += g;
      sum->b += b;
    }
  }
  if (all.count == 0) return {0xFF333333, deepShadeOf(0xFF333333)};
  double best = 0;
  std::optional<Argb> tint;
  for (int key : order) {
    const Bucket& bucket = buckets[size_t(key)];
    const Argb c = meanOf(bucket);
    const colour::Hsl hsl = colour::toHsl(c);
    if (hsl.lightness < 0.12 || hsl.lightness > 0.92) continue;
    const double score = (hsl.saturation + 0.15) * double(bucket.count);
    if (score > best) {
      best = score;
      tint = c;
    }
  }
  const Argb chosen = tint.value_or(meanOf(all));
  return {chosen, deepShadeOf(chosen)};
}

}  // namespace pylo
