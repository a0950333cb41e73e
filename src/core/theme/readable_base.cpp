#include "core/theme/readable_base.h"

#include <QColor>
#include <initializer_list>

#include "core/theme/pylo_themes.h"

namespace pylo {

namespace {

constexpr Argb lightInk = 0xFFF2EDE4;
constexpr double valueStep = 0.005;

// The presets' light ink at that alpha reaches the ratio on every ground.
bool inkReads(Argb ink, double ratio, std::initializer_list<Argb> grounds) {
  for (Argb g : grounds) {
    if (colour::contrast(colour::alphaBlend(ink, g), g) < ratio) return false;
  }
  return true;
}

Argb inkAt(int alpha) { return (lightInk & 0x00FFFFFFu) | (Argb(alpha) << 24); }

}  // namespace

bool baseReads(Argb c) {
  const QList<Argb> ladder = PyloThemes::ladderFor(c);
  const Argb surface = ladder[0];
  const Argb raised = ladder[1];
  const Argb strongInk = colour::withOpacity(lightInk, 0.95);
  return inkReads(inkAt(0x96), 4.5, {c, surface, raised}) && inkReads(inkAt(0xB8), 7, {c, surface}) &&
         inkReads(inkAt(0xA6), 4.5, {colour::alphaBlend(0x14FFFFFF, raised)}) &&
         inkReads(strongInk, 7,
                  {c, surface, colour::alphaBlend(0x24FFFFFF, c), colour::alphaBlend(0x24FFFFFF, surface),
                   colour::alphaBlend(colour::withOpacity(c, 0.92), colour::white)});
}

Argb readableBase(Argb c) {
  if (baseReads(c)) return c;
  float hue = 0, saturation = 0, value = 0, alpha = 0;
  QColor::fromRgba(c).getHsvF(&hue, &saturation, &value, &alpha);
  for (double v = value - valueStep; v > 0; v -= valueStep) {
    const Argb candidate = QColor::fromHsvF(hue, saturation, float(v), alpha).rgba();
    if (baseReads(candidate)) return candidate;
  }
  return colour::black;
}

}  // namespace pylo
