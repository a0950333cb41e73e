#pragma once

#include <QtGlobal>

namespace pylo {

// A 32-bit sRGB colour, 0xAARRGGBB.
using Argb = quint32;

namespace colour {

constexpr int alpha(Argb c) { return int(c >> 24); }
constexpr int red(Argb c) { return int((c >> 16) & 0xFF); }
constexpr int green(Argb c) { return int((c >> 8) & 0xFF); }
constexpr int blue(Argb c) { return int(c & 0xFF); }
constexpr Argb argb(int a, int r, int g, int b) {
  return (Argb(a & 0xFF) << 24) | (Argb(r & 0xFF) << 16) | (Argb(g & 0xFF) << 8) | Argb(b & 0xFF);
}
constexpr Argb opaque(Argb c) { return c | 0xFF000000u; }

constexpr Argb black = 0xFF000000u;
constexpr Argb white = 0xFFFFFFFFu;

// WCAG 2 relative luminance of the colour's channels, alpha ignored.
double luminance(Argb c);
// WCAG 2 contrast ratio, 1 to 21, alpha ignored.
double contrast(Argb a, Argb b);
// The colour with its alpha replaced by `opacity` (0 to 1).
Argb withOpacity(Argb c, double opacity);
// Each of the four channels from `a` at t = 0 to `b` at t = 1, clamped.
Argb lerp(Argb a, Argb b, double t);
// Source-over compositing of `fg` on `bg`.
Argb alphaBlend(Argb fg, Argb bg);

struct Hsl {
  double alpha = 1;
  double hue = 0;         // degrees, 0 to 360
  double saturation = 0;  // 0 to 1
  double lightness = 0;   // 0 to 1
};
Hsl toHsl(Argb c);
Argb fromHsl(const Hsl& hsl);

struct Hsv {
  double alpha = 1;
  double hue = 0;         // degrees, 0 to 360
  double saturation = 0;  // 0 to 1
  double value = 0;       // 0 to 1
};
Hsv toHsv(Argb c);
Argb fromHsv(const Hsv& hsv);

}  // namespace colour
}  // namespace pylo
