#include "core/theme/pylo_toolkit_theme.h"

namespace pylo {

namespace {

PyloColourScheme stockScheme(Brightness b) {
  PyloColourScheme s;
  s.brightness = b;
  s.secondary = 0xFF03DAC6;
  s.onSecondary = colour::black;
  if (b == Brightness::light) {
    s.onPrimary = colour::white;
    s.error = 0xFFB00020;
    s.onError = colour::white;
    s.background = colour::white;
    s.onBackground = colour::black;
  } else {
    s.onPrimary = colour::black;
    s.error = 0xFFCF6679;
    s.onError = colour::black;
    s.background = 0xFF121212;
    s.onBackground = colour::white;
  }
  return s;
}

PyloVisualDensity densityOf(PyloDensity d) {
  switch (d) {
    case PyloDensity::compact: return PyloVisualDensity::compact;
    case PyloDensity::roomy: return PyloVisualDensity::roomy;
    case PyloDensity::normal: break;
  }
  return PyloVisualDensity::platform;
}

}  // namespace

PyloFocusTheme PyloFocusTheme::forAccent(Argb accent, const PyloPaint& paint) {
  return {PyloPaint::readableOn(paint.palette().page, paint.accentGlyph(accent), 3)};
}

PyloFocusTheme PyloFocusTheme::lerp(const PyloFocusTheme* other, double t) const {
  return other ? PyloFocusTheme{colour::lerp(ring, other->ring, t)} : *this;
}

PyloToolkitTheme buildPyloTheme(Argb accent, const PyloPaint& paint) {
  const PyloPalette& p = paint.palette();
  const bool hc = paint.highContrast();
  PyloToolkitTheme t;
  t.brightness = paint.brightness();
  t.scheme = stockScheme(paint.brightness());
  t.scheme.primary = p.ink;
  t.scheme.surface = p.page;
  t.scheme.onSurface = p.ink;
  t.pageBackground = p.page;
  t.hover = hc ? p.fill14 : p.fill8;
  t.density = densityOf(paint.theme().density);
  t.text = PyloType::textThemeFor(paint).withColour(p.ink);
  t.focus = PyloFocusTheme::forAccent(accent, paint);
  t.document = paint.theme();
  t.scrollBar.thumbActive = paint.dim(0.5);
  t.scrollBar.thumb = paint.dim(0.38);
  PyloMenuLook& m = t.menu;
  m.background = hc ? p.surface : p.surfaceHigh;
  m.radius = paint.theme().radii.control;
  m.border = {p.edge, 1};
  m.entryText = PyloTextStyles::body(std::nullopt);
  m.foreground = p.ink;
  m.disabledForeground = paint.tertiary();
  m.icon = paint.secondary();
  m.disabledIcon = p.quaternary;
  m.pressedOverlay = hc ? p.fill14 : p.fill10;
  m.hoverOverlay = hc ? p.fill14 : p.fill8;
  return t;
}

}  // namespace pylo
