#include "domain/backdrop/backdrop_pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pylo {

namespace {

quint8 clamp8(double v) { return quint8(std::clamp<long>(std::lround(v), 0, 255)); }

quint8* pixelAt(QByteArray& rgba, int width, int x, int y) {
  return reinterpret_cast<quint8*>(rgba.data()) + (qsizetype(y) * width + x) * 4;
}

void applyMosaic(RgbaPicture& p, double mosaic) {
  const int cell = mosaicCell(std::min(p.width, p.height), mosaic);
  for (int top = 0; top < p.height; top += cell) {
    const int bottom = std::min(top + cell, p.height);
    for (int left = 0; left < p.width; left += cell) {
      const int right = std::min(left + cell, p.width);
      qint64 sum[3] = {0, 0, 0};
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          for (int c = 0; c < 3; ++c) sum[c] += pixelAt(p.rgba, p.width, x, y)[c];
      const qint64 count = qint64(bottom - top) * (right - left);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          for (int c = 0; c < 3; ++c) pixelAt(p.rgba, p.width, x, y)[c] = quint8(sum[c] / count);
    }
  }
}

// A running box sum over one line of `length` entries spaced `stride` apart, edges clamped.
void boxLine(const float* in, float* out, int length, int stride, int r) {
  for (int c = 0; c < 3; ++c) {
    const auto at = [&](int p) { return double(in[qsizetype(std::clamp(p, 0, length - 1)) * stride * 3 + c]); };
    double sum = 0;
    for (int p = -r; p <= r; ++p) sum += at(p);
    for (int p = 0; p < length; ++p) {
      out[qsizetype(p) * stride * 3 + c] = float(sum / (2 * r + 1));
      sum += at(std::min(p + r + 1, length - 1));
      sum -= at(std::max(p - r, 0));
    }
  }
}

void applyBlur(RgbaPicture& p, double radius) {
  if (radius < 0.5) return;
  const int n = std::max(1, int(std::floor(radius / 3)));
  const int w = std::max(1, p.width / n);
  const int h = std::max(1, p.height / n);
  std::vector<float> a(size_t(w) * h * 3), b(size_t(w) * h * 3);
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      double sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = 0; dy < n; ++dy) {
        const int y = std::min(n * i + dy, p.height - 1);
        for (int dx = 0; dx < n; ++dx) {
          const int x = n * j + dx;
          if (x >= p.width) continue;
          const quint8* px = pixelAt(p.rgba, p.width, x, y);
          for (int c = 0; c < 3; ++c) sum[c] += px[c];
          ++count;
        }
      }
      for (int c = 0; c < 3; ++c) a[(size_t(i) * w + j) * 3 + c] = float(sum[c] / std::max(count, 1));
    }
  }
  const double s = radius / n;
  const int r = std::max(1, int(std::lround((std::sqrt(4 * s * s + 1) - 1) / 2)));
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < h; ++i) boxLine(&a[size_t(i) * w * 3], &b[size_t(i) * w * 3], w, 1, r);
    for (int j = 0; j < w; ++j) boxLine(&b[size_t(j) * 3], &a[size_t(j) * 3], h, w, r);
  }
  for (int y = 0; y < p.height; ++y) {
    const double v = std::clamp((y + 0.5) / n - 0.5, 0.0, double(h - 1));
    const int y0 = int(std::floor(v));
    const int y1 = std::min(y0 + 1, h - 1);
    const double fy = v - y0;
    for (int x = 0; x < p.width; ++x) {
      const double u = std::clamp((x + 0.5) / n - 0.5, 0.0, double(w - 1));
      const int x0 = int(std::floor(u));
      const int x1 = std::min(x0 + 1, w - 1);
      const double fx = u - x0;
      quint8* px = pixelAt(p.rgba, p.width, x, y);
      for (int c = 0; c < 3; ++c) {
        const auto small = [&](int yy, int xx) { return double(a[(size_t(yy) * w + xx) * 3 + c]); };
        const double top = small(y0, x0) * (1 - fx) + small(y0, x1) * fx;
        const double bottom = small(y1, x0) * (1 - fx) + small(y1, x1) * fx;
        px[c] = clamp8(top * (1 - fy) + bottom * fy);
      }
    }
  }
}

void applyColour(RgbaPicture& p, const PhotoEffects& e, Argb accent) {
  if (e.saturation == 1 && e.tint == 0 && e.brightness == 0) return;
  const double accentRgb[3] = {double(colour::red(accent)), double(colour::green(accent)), double(colour::blue(accent))};
  const double cream[3] = {242, 237, 228};
  double dark[3], light[3];
  for (int c = 0; c < 3; ++c) {
    dark[c] = 0.18 * accentRgb[c];
    light[c] = accentRgb[c] + (cream[c] - accentRgb[c]) * 0.55;
  }
  const qsizetype count = qsizetype(p.width) * p.height;
  quint8* px = reinterpret_cast<quint8*>(p.rgba.data());
  for (qsizetype i = 0; i < count; ++i, px += 4) {
    double ch[3] = {double(px[0]), double(px[1]), double(px[2])};
    const double y = 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2];
    for (int c = 0; c < 3; ++c) {
      if (e.saturation != 1) ch[c] = y + (ch[c] - y) * e.saturation;
      if (e.tint > 0) {
        const double target = dark[c] + (light[c] - dark[c]) * (y / 255);
        ch[c] += (target - ch[c]) * e.tint;
      }
      if (e.brightness < 0) ch[c] *= 1 + 0.75 * e.brightness;
      else if (e.brightness > 0) ch[c] += (255 - ch[c]) * 0.6 * e.brightness;
      px[c] = clamp8(ch[c]);
    }
  }
}

void applyGrain(RgbaPicture& p, double grain) {
  quint32 x = 0x9E3779B9u;
  const qsizetype count = qsizetype(p.width) * p.height;
  quint8* px = reinterpret_cast<quint8*>(p.rgba.data());
  for (qsizetype i = 0; i < count; ++i, px += 4) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const double d = ((double(x & 0xFFFF) / 65535) * 2 - 1) * grain * 34;
    for (int c = 0; c < 3; ++c) px[c] = clamp8(px[c] + d);
  }
}

Argb rgbOf(double r, double g, double b) { return colour::argb(0xFF, clamp8(r), clamp8(g), clamp8(b)); }

}  // namespace

int mosaicCell(int shorterSide, double mosaic) {
  return std::max(2, int(std::lround(mosaic * shorterSide / 12)));
}

PixelSize boundedSize(int width, int height, int limit) {
  const int shorter = std::min(width, height);
  if (limit >= shorter || shorter <= 0) return {width, height};
  const double scale = double(limit) / shorter;
  return {std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale)))};
}

RgbaPicture bakePixels(const RgbaPicture& input, const PhotoEffects& effects, Argb accent) {
  RgbaPicture p = input;
  p.rgba.detach();
  if (p.width <= 0 || p.height <= 0 || p.rgba.size() < qsizetype(p.width) * p.height * 4) return p;
  if (effects.mosaic > 0) applyMosaic(p, effects.mosaic);
  if (effects.blur > 0) applyBlur(p, effects.blur * std::min(p.width, p.height) * 0.03);
  applyColour(p, effects, accent);
  if (effects.grain > 0) applyGrain(p, effects.grain);
  return p;
}

BackdropTone measureTone(const RgbaPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  const int step = std::max(1, int(std::floor(std::sqrt(double(picture.width) * picture.height / 40000))));
  struct Sample {
    int luma;
    const quint8* px;
  };
  std::vector<Sample> samples;
  int histogram[256] = {};
  double sum[3] = {0, 0, 0};
  const quint8* data = reinterpret_cast<const quint8*>(picture.rgba.constData());
  for (int y = 0; y < picture.height; y += step) {
    for (int x = 0; x < picture.width; x += step) {
      const quint8* px = data + (qsizetype(y) * picture.width + x) * 4;
      const int luma = std::clamp<int>(int(std::lround(0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2])), 0, 255);
      ++histogram[luma];
      samples.push_back({luma, px});
      for (int c = 0; c < 3; ++c) sum[c] += px[c];
    }
  }
  const double n = double(samples.size());
  const auto binReaching = [&](double share) {
    int running = 0;
    for (int bin = 0; bin < 256; ++bin) {
      running += histogram[bin];
      if (running >= share * n) return bin;
    }
    return 255;
  };
  const int low = binReaching(0.1);
  const int high = binReaching(0.9);
  const Argb average = rgbOf(sum[0] / n, sum[1] / n, sum[2] / n);
  const auto band = [&](auto inBand) {
    double s[3] = {0, 0, 0};
    int count = 0;
    for (const Sample& sample : samples) {
      if (!inBand(sample.luma)) continue;
      for (int c = 0; c < 3; ++c) s[c] += sample.px[c];
      ++count;
    }
    return count == 0 ? average : rgbOf(s[0] / count, s[1] / count, s[2] / count);
  };
  return {average, band([&](int y) { return y >= high; }), band([&](int y) { return y <= low; })};
}

}  // namespace pylo
