#include "core/theme/colour.h"

#include <algorithm>
#include <cmath>

namespace pylo::colour {

namespace {

double linearChannel(int channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int clampChannel(double v) { return std::clamp(int(v), 0, 255); }

}  // namespace

double luminance(Argb c) {
  return 0.2126 * linearChannel(red(c)) + 0.7152 * linearChannel(green(c)) + 0.0722 * linearChannel(blue(c));
}

double contrast(Argb a, Argb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Argb withOpacity(Argb c, double opacity) {
  const int a = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
  return (c & 0x00FFFFFFu) | (Argb(a) << 24);
}

Argb lerp(Argb a, Argb b, double t) {
  auto mix = [t](int x, int y) { return clampChannel(x + (y - x) * t); };
  return argb(mix(alpha(a), alpha(b)), mix(red(a), red(b)), mix(green(a), green(b)), mix(blue(a), blue(b)));
}

Argb alphaBlend(Argb fg, Argb bg) {
  const int a = alpha(fg);
  if (a == 0) return bg;
  const int inv = 255 - a;
  int back = alpha(bg);
  if (back == 255) {
    return argb(255, (a * red(fg) + inv * red(bg)) / 255, (a * green(fg) + inv * green(bg)) / 255,
                (a * blue(fg) + inv * blue(bg)) / 255);
  }
  back = (back * inv) / 255;
  const int out = a + back;
  return argb(out, (red(fg) * a + red(bg) * back) / out, (green(fg) * a + green(bg) * back) / out,
              (blue(fg) * a + blue(bg) * back) / out);
}

Hsl toHsl(Argb c) {
  const double r = red(c) / 255.0;
  const double g = green(c) / 255.0;
  const double b = blue(c) / 255.0;
  const double maxC = std::max({r, g, b});
  const double minC = std::min({r, g, b});
  const double delta = maxC - minC;
  Hsl hsl;
  hsl.alpha = alpha(c) / 255.0;
  if (delta != 0) {
    double h;
    if (maxC == r) h = 60.0 * std::fmod((g - b) / delta, 6.0);
    else if (maxC == g) h = 60.0 * ((b - r) / delta + 2.0);
    else h = 60.0 * ((r - g) / delta + 4.0);
    hsl.hue = std::isnan(h) ? 0.0 : (h < 0 ? h + 360.0 : h);
  }
  hsl.lightness = (maxC + minC) / 2.0;
  hsl.saturation = hsl.lightness == 1.0 ? 0.0 : std::clamp(delta / (1.0 - std::abs(2.0 * hsl.lightness - 1.0)), 0.0, 1.0);
  return hsl;
}

Argb fromHsl(const Hsl& hsl) {
  const double chroma = (1.0 - std::abs(2.0 * hsl.lightness - 1.0)) * hsl.saturation;
  const double secondary = chroma * (1.0 - std::abs(std::fmod(hsl.hue / 60.0, 2.0) - 1.0));
  const double match = hsl.lightness - chroma / 2.0;
  double r = 0, g = 0, b = 0;
  if (hsl.hue < 60.0) { r = chroma; g = secondary; }
  else if (hsl.hue < 120.0) { r = secondary; g = chroma; }
  else if (hsl.hue < 180.0) { g = chroma; b = secondary; }
  else if (hsl.hue < 240.0) { g = secondary; b = chroma; }
  else if (hsl.hue < 300.0) { r = secondary; b = chroma; }
  else { r = chroma; b = secondary; }
  auto channel = [match](double v) { return std::clamp(int(std::lround((v + match) * 255.0)), 0, 255); };
  return argb(int(std::lround(hsl.alpha * 255.0)), channel(r), channel(g), channel(b));
}

Hsv toHsv(Argb c) {
  const Hsl hsl = toHsl(c);
  const double maxC = std::max({red(c), green(c), blue(c)}) / 255.0;
  const double minC = std::min({red(c), green(c), blue(c)}) / 255.0;
  return {hsl.alpha, hsl.hue, maxC == 0 ? 0.0 : (maxC - minC) / maxC, maxC};
}

Argb fromHsv(const Hsv& hsv) {
  const double chroma = hsv.value * hsv.saturation;
  const double lightness = hsv.value - chroma / 2.0;
  const double saturation =
      lightness <= 0 || lightness >= 1 ? 0.0 : (hsv.value - lightness) / std::min(lightness, 1.0 - lightness);
  return fromHsl({hsv.alpha, hsv.hue, std::clamp(saturation, 0.0, 1.0), std::clamp(lightness, 0.0, 1.0)});
}

}  // namespace pylo::colour
