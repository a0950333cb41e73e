#include "core/theme/theme_studio.h"

#include <algorithm>
#include <cmath>

#include "core/theme/pylo_theme_audit.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/readable_base.h"

namespace pylo::ThemeStudio {

namespace {

constexpr double defaultCardRadius = 22;
constexpr double defaultTintDark = 0.8;
constexpr double defaultTintLight = 0.9;
constexpr double groundStep = 0.02;
constexpr double groundRatio = 7;

bool isOverride(const QString& name) { return PyloPalette::overrideNames().contains(name); }

bool isGround(const QString& name) {
  return name == QLatin1String("page") || name == QLatin1String("surface") || name == QLatin1String("surfaceHigh") ||
         name == QLatin1String("dragSurface");
}

// A slider value clamped into its range; a value that is no number leaves the current one.
double within(double value, double lo, double hi, double current) {
  return std::isnan(value) ? current : std::clamp(value, lo, hi);
}

PyloPalette& paletteOf(PyloTheme& theme, Brightness brightness) {
  return brightness == Brightness::light ? theme.light : theme.dark;
}

std::optional<Argb> overrideOf(const PyloPalette& p, const QString& name) {
  for (const auto& [key, value] : p.overrides()) {
    if (key == name) return value;
  }
  return std::nullopt;
}

PyloPalette resetTokens(const PyloPalette& p, const PyloPalette& base, const QStringList& tokens) {
  QList<QPair<QString, std::optional<Argb>>> colours;
  for (const QString& name : tokens) colours.append({name, base.colour(name)});
  return p.withColours(colours);
}

PyloPalette resetOverrides(const PyloPalette& p, const PyloPalette& base) {
  PyloOverrideMap overrides;
  for (const QString& name : PyloPalette::overrideNames()) overrides.append({name, overrideOf(base, name)});
  return p.withOverrides(overrides);
}

Argb readableGround(Argb ground, Argb ink, Argb target) {
  Argb candidate = ground;
  for (double t = groundStep; colour::contrast(ink, candidate) < groundRatio && t <= 1; t += groundStep) {
    candidate = colour::lerp(ground, target, t);
  }
  return candidate;
}

PyloPalette withReadableGrounds(const PyloPalette& p) {
  const Argb ink = colour::opaque(p.ink);
  const Argb target = colour::luminance(ink) > 0.5 ? colour::black : colour::white;
  auto fixGround = [&](Argb g) { return readableGround(g, ink, target); };
  PyloPalette next = p;
  next.page = fixGround(p.page);
  next.surface = fixGround(p.surface);
  next.surfaceHigh = fixGround(p.surfaceHigh);
  next.dragSurface = fixGround(p.dragSurface);
  PyloOverrideMap overrides;
  for (const auto& [name, value] : p.overrides()) overrides.append({name, fixGround(*value)});
  return next.withOverrides(overrides);
}

}  // namespace

const QList<ThemeSection>& sections() {
  static const QList<ThemeSection> all = {
      ThemeSection::surfaces, ThemeSection::words, ThemeSection::accent,     ThemeSection::borders,
      ThemeSection::washes,   ThemeSection::signalColours, ThemeSection::perSurface, ThemeSection::type,
      ThemeSection::shape,    ThemeSection::glass, ThemeSection::player,     ThemeSection::background};
  return all;
}

QStringList tokensOf(ThemeSection section) {
  switch (section) {
    case ThemeSection::surfaces: return {"page", "surface", "surfaceHigh", "dragSurface"};
    case ThemeSection::words: return {"ink", "secondary", "tertiary", "placeholder", "quaternary"};
    case ThemeSection::borders: return {"hairline", "hairlineStrong", "edge"};
    case ThemeSection::washes: return {"fill4", "fill6", "fill8", "fill10", "fill12", "fill14"};
    case ThemeSection::signalColours: return {"status", "away", "offline", "danger", "dangerText", "onDanger", "barrier"};
    case ThemeSection::perSurface: return PyloPalette::overrideNames();
    default: return {};
  }
}

PyloTheme fresh(const QString& id, const QString& base) {
  const PyloTheme* preset = PyloThemes::builtIn(base);
  PyloTheme theme = preset ? *preset : PyloThemes::slate();
  theme.id = id;
  theme.name.clear();
  theme.base = base;
  return theme;
}

const PyloTheme& baseOf(const PyloTheme& theme) {
  const PyloTheme* preset = PyloThemes::builtIn(theme.base);
  return preset ? *preset : PyloThemes::slate();
}

PyloTheme resetAll(const PyloTheme& theme) {
  PyloTheme next = baseOf(theme);
  next.id = theme.id;
  next.name = theme.name;
  next.author = theme.author;
  next.base = theme.base;
  next.variants = theme.variants;
  return next;
}

PyloTheme resetSection(const PyloTheme& theme, ThemeSection section) {
  const PyloTheme& base = baseOf(theme);
  PyloTheme next = theme;
  switch (section) {
    case ThemeSection::surfaces:
    case ThemeSection::words:
    case ThemeSection::borders:
    case ThemeSection::washes:
    case ThemeSection::signalColours:
      next.dark = resetTokens(theme.dark, base.dark, tokensOf(section));
      next.light = resetTokens(theme.light, base.light, tokensOf(section));
      break;
    case ThemeSection::accent:
      next.accent.reset();
      next.inkOnLightFill = base.inkOnLightFill;
      next.inkOnDarkFill = base.inkOnDarkFill;
      break;
    case ThemeSection::perSurface:
      next.dark = resetOverrides(theme.dark, base.dark);
      next.light = resetOverrides(theme.light, base.light);
      break;
    case ThemeSection::type: next.typography = base.typography; break;
    case ThemeSection::shape:
      next.radii = base.radii;
      next.density = base.density;
      next.cardStyle = base.cardStyle;
      next.glowAlpha = base.glowAlpha;
      next.glowBlur = base.glowBlur;
      next.glowOffsetY = base.glowOffsetY;
      break;
    case ThemeSection::glass: next.glass = base.glass; break;
    case ThemeSection::player: next.player = base.player; break;
    case ThemeSection::background: next.backdrop = base.backdrop; break;
  }
  return next;
}

bool sectionIsBase(const PyloTheme& theme, ThemeSection section) { return resetSection(theme, section) == theme; }

PyloTheme withBase(const PyloTheme& theme, const QString& id) {
  const PyloTheme* found = PyloThemes::builtIn(id);
  const PyloTheme& preset = found ? *found : PyloThemes::slate();
  PyloTheme next = theme;
  next.base = preset.id;
  next.dark = preset.dark;
  next.light = preset.light;
  next.inkOnLightFill = preset.inkOnLightFill;
  next.inkOnDarkFill = preset.inkOnDarkFill;
  return next;
}

PyloTheme withName(const PyloTheme& theme, const QString& name) {
  PyloTheme next = theme;
  next.name = name;
  const PyloThemeDecode read = PyloThemeCodec::decode(PyloThemeCodec::encode(next), true);
  if (read.theme) next.name = read.theme->name;
  return next;
}

std::optional<Argb> tokenOf(const PyloTheme& theme, Brightness brightness, const QString& name) {
  const PyloPalette& p = theme.palette(brightness);
  return isOverride(name) ? overrideOf(p, name) : p.colour(name);
}

PyloTheme withToken(const PyloTheme& theme, Brightness brightness, const QString& name, std::optional<Argb> c) {
  PyloTheme next = theme;
  PyloPalette& p = paletteOf(next, brightness);
  if (isOverride(name)) {
    p = p.withOverrides({{name, c ? std::optional<Argb>(colour::opaque(*c)) : std::nullopt}});
    return next;
  }
  const std::optional<Argb> old = p.colour(name);
  if (!old || !c) return theme;
  const Argb value = isGround(name) ? colour::opaque(*c) : (*c & 0x00FFFFFFu) | (*old & 0xFF000000u);
  p = p.withColours({{name, value}});
  return next;
}

PyloTheme withLightPage(const PyloTheme& theme, Argb c) {
  PyloTheme next = theme;
  next.light.page = colour::opaque(c);
  return next;
}

PyloTheme withDarkPage(const PyloTheme& theme, Argb c) {
  PyloTheme next = theme;
  const Argb page = readableBase(colour::opaque(c));
  const QList<Argb> ladder = PyloThemes::ladderFor(page);
  next.dark.page = page;
  next.dark.surface = ladder[0];
  next.dark.surfaceHigh = ladder[1];
  next.dark.dragSurface = ladder[2];
  return next;
}

PyloTheme withAccent(const PyloTheme& theme, std::optional<Argb> c) {
  PyloTheme next = theme;
  next.accent = c ? std::optional<Argb>(colour::opaque(*c)) : std::nullopt;
  return next;
}

bool inkFits(Argb c, bool light) { return light ? colour::luminance(c) <= 0.2 : colour::luminance(c) >= 0.6; }

PyloTheme withInks(const PyloTheme& theme, std::optional<Argb> onLightFill, std::optional<Argb> onDarkFill) {
  PyloTheme next = theme;
  if (onLightFill && inkFits(*onLightFill, true)) next.inkOnLightFill = colour::opaque(*onLightFill);
  if (onDarkFill && inkFits(*onDarkFill, false)) next.inkOnDarkFill = colour::opaque(*onDarkFill);
  return next;
}

PyloTheme withRoundness(const PyloTheme& theme, double factor) {
  if (std::isnan(factor)) return theme;
  PyloTheme next = theme;
  next.radii = PyloRadii{}.scaled(factor);
  return next;
}

double roundnessOf(const PyloTheme& theme) { return std::clamp(theme.radii.card / defaultCardRadius, 0.0, 2.0); }

PyloTheme withGlass(const PyloTheme& theme, double blur) {
  PyloTheme next = theme;
  next.glass.blur = within(blur, 0, 40, theme.glass.blur);
  return next;
}

PyloTheme withFrost(const PyloTheme& theme, Brightness brightness, double value) {
  PyloTheme next = theme;
  if (brightness == Brightness::light) {
    next.glass.tintLight = within(value, defaultTintLight, 1, theme.glass.tintLight);
  } else {
    next.glass.tintDark = within(value, defaultTintDark, 1, theme.glass.tintDark);
  }
  return next;
}

PyloTheme withGlow(const PyloTheme& theme, double alpha) {
  PyloTheme next = theme;
  next.glowAlpha = within(alpha, 0, 0.6, theme.glowAlpha);
  return next;
}

PyloTheme withGradient(const PyloTheme& theme, const std::optional<BackdropGradient>& gradient) {
  PyloTheme next = theme;
  next.backdrop = PyloBackdrop{};
  if (gradient) {
    next.backdrop.kind = PyloBackdropKind::gradient;
    next.backdrop.spec = std::make_shared<const boost::json::object>(boost::json::object{{"gradient", gradient->toJson()}});
  }
  return next;
}

std::optional<BackdropGradient> gradientOf(const PyloTheme& theme) {
  if (theme.backdrop.kind != PyloBackdropKind::gradient) return std::nullopt;
  const boost::json::value* gradient = theme.backdrop.spec->if_contains("gradient");
  return BackdropGradient::fromJson(gradient ? *gradient : boost::json::value());
}

PyloTheme withFaces(const PyloTheme& theme, const std::optional<QString>& heading, const std::optional<QString>& body) {
  PyloTheme next = theme;
  if (heading && isPyloFaceId(*heading)) {
    next.typography.brand = *heading;
    next.typography.brandFont.reset();
  }
  if (body && isPyloFaceId(*body)) {
    next.typography.body = *body;
    next.typography.bodyFont.reset();
  }
  return next;
}

PyloTheme withFontRef(const PyloTheme& theme, const std::optional<PyloFontRef>& heading,
                      const std::optional<PyloFontRef>& body) {
  PyloTheme next = theme;
  if (heading) next.typography.brandFont = heading;
  if (body) next.typography.bodyFont = body;
  return next;
}

QList<PyloFontRef> fontRefsOf(const PyloTheme& theme) {
  QList<PyloFontRef> refs;
  if (theme.typography.brandFont) refs.append(*theme.typography.brandFont);
  if (theme.typography.bodyFont) refs.append(*theme.typography.bodyFont);
  return refs;
}

QList<PyloThemeIssue> issuesOf(const PyloTheme& theme) { return PyloThemeAudit::check(PyloThemes::derive(theme)); }

PyloTheme fix(const PyloTheme& theme) {
  PyloTheme repaired = PyloThemeAudit::repair(theme);
  if (issuesOf(repaired).isEmpty()) return repaired;
  repaired.dark = withReadableGrounds(repaired.dark);
  repaired.light = withReadableGrounds(repaired.light);
  return PyloThemeAudit::repair(repaired);
}

}  // namespace pylo::ThemeStudio
