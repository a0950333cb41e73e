#include "core/theme/pylo_themes.h"

#include <algorithm>

namespace pylo::PyloThemes {

namespace {

PyloShadows oneShadow(Argb colour, double dy, double blur) { return {PyloBoxShadow{colour, blur, 0, 0, dy}}; }

PyloTheme preset(const QString& id, const QString& name, Argb page, Argb surface, Argb surfaceHigh, Argb dragSurface,
                 Argb lightPage) {
  PyloTheme theme;
  theme.id = id;
  theme.name = name;
  theme.base = id;
  theme.dark = darkLuxury(page, surface, surfaceHigh, dragSurface);
  theme.light = lightLuxury(lightPage);
  return theme;
}

// A page mixed towards white, step by step, until its ratio to `below` reaches `ratio`.
Argb climb(Argb page, Argb below, double start, double ratio) {
  double t = start;
  Argb step = colour::lerp(page, colour::white, t);
  while (colour::contrast(below, step) < ratio && t < 1) {
    t += 0.005;
    step = colour::lerp(page, colour::white, t);
  }
  return step;
}

Argb pageOfLightness(Argb c, double lightness) {
  colour::Hsl hsl = colour::toHsl(c);
  hsl.saturation = std::clamp(hsl.saturation, 0.0, 0.45);
  hsl.lightness = lightness;
  hsl.alpha = 1;
  return colour::fromHsl(hsl);
}

}  // namespace

PyloPalette darkLuxury(Argb page, Argb surface, Argb surfaceHigh, Argb dragSurface) {
  PyloPalette p;
  p.page = page;
  p.surface = surface;
  p.surfaceHigh = surfaceHigh;
  p.dragSurface = dragSurface;
  p.ink = 0xFFF2EDE4;
  p.secondary = 0xB8F2EDE4;
  p.tertiary = 0x96F2EDE4;
  p.placeholder = 0xA6F2EDE4;
  p.quaternary = 0x66F2EDE4;
  p.dimCurve = 1.0;
  p.hairline = 0x1FF2EDE4;
  p.hairlineStrong = 0x38F2EDE4;
  p.edge = 0x1AF2EDE4;
  p.fill4 = 0x0AFFFFFF;
  p.fill6 = 0x0FFFFFFF;
  p.fill8 = 0x14FFFFFF;
  p.fill10 = 0x1AFFFFFF;
  p.fill12 = 0x1FFFFFFF;
  p.fill14 = 0x24FFFFFF;
  p.status = 0xFF6BD968;
  p.away = 0xFFB08A4A;
  p.offline = 0xFF5A5A5E;
  p.danger = 0xFFE8522A;
  p.dangerText = 0xFFFFA078;
  p.onDanger = 0xFF1A0A0A;
  p.barrier = 0x8C000000;
  p.scrim = 0.92;
  p.shadowCard = oneShadow(0x80000000, 18, 48);
  p.shadowFloat = oneShadow(0x73000000, 8, 24);
  p.shadowSheet = oneShadow(0x80000000, -16, 50);
  return p;
}

PyloPalette lightLuxury(Argb page) {
  PyloPalette p;
  p.page = page;
  p.surface = colour::white;
  p.surfaceHigh = colour::white;
  p.dragSurface = colour::white;
  p.ink = 0xFF1A1714;
  p.secondary = 0xCF1A1714;
  p.tertiary = 0xAA1A1714;
  p.placeholder = 0xB41A1714;
  p.quaternary = 0x851A1714;
  p.dimCurve = 1.4;
  p.hairline = 0x251A1714;
  p.hairlineStrong = 0x421A1714;
  p.edge = 0x141A1714;
  p.fill4 = 0x0A1A1714;
  p.fill6 = 0x111A1714;
  p.fill8 = 0x171A1714;
  p.fill10 = 0x1F1A1714;
  p.fill12 = 0x251A1714;
  p.fill14 = 0x2D1A1714;
  p.status = 0xFF2E8B3A;
  p.away = 0xFF98722F;
  p.offline = 0xFF7E7E82;
  p.danger = 0xFFE8522A;
  p.dangerText = 0xFF842D06;
  p.onDanger = 0xFF1A0A0A;
  p.barrier = 0x66000000;
  p.scrim = 0.9;
  p.shadowCard = oneShadow(0x2E000000, 18, 48);
  p.shadowFloat = oneShadow(0x29000000, 8, 24);
  p.shadowSheet = oneShadow(0x2E000000, -16, 50);
  return p;
}

const PyloTheme& slate() {
  static const PyloTheme theme = preset("slate", "Slate", 0xFF0B0A09, 0xFF22201E, 0xFF312F2D, 0xFF383634, 0xFFF6F2EA);
  return theme;
}
const PyloTheme& ember() {
  static const PyloTheme theme = preset("ember", "Ember", 0xFF151011, 0xFF2B2124, 0xFF3B2E31, 0xFF433539, 0xFFF4EFEE);
  return theme;
}
const PyloTheme& midnight() {
  static const PyloTheme theme =
      preset("midnight", "Midnight", 0xFF0B1020, 0xFF18233C, 0xFF233153, 0xFF29395C, 0xFFE9EDF7);
  return theme;
}
const PyloTheme& black() {
  static const PyloTheme theme = preset("black", "Black", 0xFF000000, 0xFF1C1A18, 0xFF2C2A28, 0xFF343230, 0xFFF2F2F2);
  return theme;
}

const PyloTheme* builtIn(const QString& id) {
  if (id == QLatin1String("slate")) return &slate();
  if (id == QLatin1String("ember")) return &ember();
  if (id == QLatin1String("midnight")) return &midnight();
  if (id == QLatin1String("black")) return &black();
  return nullptr;
}

QStringList builtInIds() { return {"slate", "ember", "midnight", "black"}; }

QList<Argb> ladderFor(Argb page) {
  const Argb surface = climb(page, page, 0.06, 1.2);
  const Argb surfaceHigh = climb(page, surface, 0.10, 1.2);
  const Argb dragSurface = climb(page, surfaceHigh, 0.14, 1.1);
  return {surface, surfaceHigh, dragSurface};
}

Argb lightPageFor(Argb c) { return pageOfLightness(c, 0.935); }

PyloTheme fromBase(Argb c) {
  // The last base colour and its theme; the editor asks again and again while a colour is held.
  static std::optional<std::pair<Argb, PyloTheme>> cache;
  if (cache && cache->first == c) return cache->second;
  const QList<Argb> ladder = ladderFor(c);
  PyloTheme theme = slate();
  theme.id = QStringLiteral("custom");
  theme.name = QStringLiteral("Custom");
  theme.base = QStringLiteral("slate");
  theme.dark.page = c;
  theme.dark.surface = ladder[0];
  theme.dark.surfaceHigh = ladder[1];
  theme.dark.dragSurface = ladder[2];
  theme.light.page = lightPageFor(c);
  cache.emplace(c, theme);
  return theme;
}

PyloTheme derive(const PyloTheme& theme) {
  PyloTheme next = theme;
  switch (theme.variants) {
    case PyloThemeVariants::both:
      break;
    case PyloThemeVariants::darkOnly:
      next.light = slate().light;
      next.light.page = lightPageFor(theme.dark.page);
      break;
    case PyloThemeVariants::lightOnly:
      next.dark = fromBase(pageOfLightness(theme.light.page, 0.06)).dark;
      break;
  }
  return next;
}

}  // namespace pylo::PyloThemes
