#include "core/theme/pylo_paint.h"

#include <algorithm>
#include <cmath>

namespace pylo {

using namespace colour;

PyloPaint::PyloPaint(PyloTheme theme, Brightness brightness, bool highContrast, std::optional<bool> accentLight)
    : theme_(std::move(theme)),
      brightness_(brightness),
      highContrast_(highContrast),
      accentLight_(accentLight),
      palette_(theme_.palette(brightness)) {}

Argb PyloPaint::readableOn(Argb ground, Argb c, double min) {
  if (colour::contrast(c, ground) >= min) return c;
  const Argb target = luminance(ground) >= 0.5 ? black : white;
  Argb candidate = c;
  for (int i = 1; i <= 10; ++i) {
    candidate = lerp(c, target, i * 0.1);
    if (colour::contrast(candidate, ground) >= min) return candidate;
  }
  return candidate;
}

const PyloPaint::Grounds& PyloPaint::grounds() const {
  if (grounds_) return *grounds_;
  const QList<Argb> all = highContrastGrounds();
  Grounds measured;
  for (int step = 50; step <= 99; ++step) {
    const double f = step / 100.0;
    const Argb ink = withOpacity(palette_.ink, f);
    const bool everywhere = std::all_of(all.begin(), all.end(), [ink](Argb g) {
      return colour::contrast(alphaBlend(ink, g), g) >= 7;
    });
    if (everywhere) {
      measured.floor = f;
      break;
    }
  }
  double lowest = 22;
  for (Argb g : all) {
    const double ratio = colour::contrast(palette_.ink, g);
    if (ratio < lowest) {
      lowest = ratio;
      measured.hardest = g;
    }
  }
  grounds_ = measured;
  return *grounds_;
}

double PyloPaint::strongFloor() const { return grounds().floor; }
Argb PyloPaint::hardestGround() const { return grounds().hardest; }

QList<Argb> PyloPaint::highContrastGrounds() const {
  const Argb backdrop = isDark() ? white : black;
  return {palette_.page, palette_.surface, alphaBlend(palette_.fill14, palette_.page),
          alphaBlend(palette_.fill14, palette_.surface),
          alphaBlend(withOpacity(palette_.page, palette_.scrim), backdrop)};
}

Argb PyloPaint::strongInk(double x) const {
  const double floor = grounds().floor;
  return withOpacity(palette_.ink, floor + (1 - floor) * x);
}

Argb PyloPaint::secondary() const { return highContrast_ ? strongInk(0.6) : palette_.secondary; }
Argb PyloPaint::tertiary() const { return highContrast_ ? strongInk(0) : palette_.tertiary; }
Argb PyloPaint::placeholder() const { return highContrast_ ? strongInk(0.3) : palette_.placeholder; }

Argb PyloPaint::dangerText() const {
  return highContrast_ ? readableOn(grounds().hardest, palette_.dangerText, 7) : palette_.dangerText;
}

Argb PyloPaint::onDanger() const { return highContrast_ ? inkOn(palette_.dangerText) : palette_.onDanger; }

Argb PyloPaint::toast() const {
  const Argb s = theme_.dark.surfaceHigh;
  if (toast_ && toast_->first == s) return toast_->second;
  Argb ground = white;
  for (int step = 0; 0.06 + step * 0.005 <= 1.0; ++step) {
    const Argb candidate = lerp(s, white, 0.06 + step * 0.005);
    if (colour::contrast(s, candidate) >= 1.2) {
      ground = candidate;
      break;
    }
  }
  toast_.emplace(s, ground);
  return ground;
}

std::optional<PyloBorder> PyloPaint::shadowEdge() const {
  if (!shadowLost()) return std::nullopt;
  return PyloBorder{palette_.edge, 1};
}

std::optional<PyloBorder> PyloPaint::cardBorder() const {
  switch (theme_.cardStyle) {
    case PyloCardStyle::flat: return std::nullopt;
    case PyloCardStyle::outlined:
      return PyloBorder{highContrast_ ? palette_.hairlineStrong : palette_.hairline, 1};
    case PyloCardStyle::elevated: return shadowEdge();
  }
  return std::nullopt;
}

PyloShadows PyloPaint::cardShadow() const {
  return theme_.cardStyle == PyloCardStyle::elevated ? palette_.shadowFloat : PyloShadows{};
}

double PyloPaint::rowPad() const {
  switch (theme_.density) {
    case PyloDensity::compact: return 4;
    case PyloDensity::normal: return 8;
    case PyloDensity::roomy: return 12;
  }
  return 8;
}

PyloSystemBars PyloPaint::systemBars() const {
  return {palette_.page, isDark(), isDark() ? Brightness::dark : Brightness::light};
}

Argb PyloPaint::accentGlyph(Argb c) const { return isDark() && c == 0xFFC02F3Bu ? 0xFFE6606Bu : c; }

Argb PyloPaint::accentGround() const {
  return alphaBlend(highContrast_ ? palette_.fill14 : palette_.fill10, palette_.page);
}

Argb PyloPaint::accentText(Argb c) const {
  const Argb ground = highContrast_ ? grounds().hardest : (!isDark() ? accentGround() : palette_.surfaceHigh);
  return readableOn(ground, accentGlyph(c), highContrast_ ? 7 : 4.5);
}

Argb PyloPaint::inkOn(Argb fill) const {
  return colour::contrast(theme_.inkOnLightFill, fill) >= 4.5 ? theme_.inkOnLightFill : theme_.inkOnDarkFill;
}

Argb PyloPaint::accentFor(Argb c) const {
  const double inkMin = highContrast_ ? 7 : 4.5;
  if (!isDark()) {
    if (c == 0xFFF2EDE4u) return palette_.ink;
    Argb first = c;
    if (c == 0xFFC8323Fu) first = 0xFF9A1C2Au;
    else if (c == 0xFF4ECCD3u) first = 0xFF0E7C83u;
    const Argb ground = accentGround();
    auto passes = [&](Argb candidate) {
      return colour::contrast(candidate, ground) >= 3 && colour::contrast(inkOn(candidate), candidate) >= inkMin;
    };
    if (passes(first)) return first;
    Argb candidate = first;
    for (int step = 0; step <= 17; ++step) {
      candidate = lerp(c, black, 0.10 + step * 0.05);
      if (passes(candidate)) return candidate;
    }
    return candidate;
  }
  const Argb replaced = c == 0xFFC8323Fu ? 0xFFC02F3Bu : c;
  if (!highContrast_) return replaced;
  auto passes = [&](Argb candidate) { return colour::contrast(inkOn(candidate), candidate) >= 7; };
  if (passes(replaced)) return replaced;
  Argb candidate = replaced;
  for (int step = 1; step <= 19; ++step) {
    candidate = lerp(replaced, white, step * 0.05);
    if (passes(candidate)) return candidate;
  }
  return candidate;
}

Argb PyloPaint::dim(double x) const {
  return withOpacity(palette_.ink, 1 - std::pow(1 - x, palette_.dimCurve));
}

Argb PyloPaint::wash(Argb c, double strength) const {
  if (washes_.size() > 256) washes_.clear();
  const WashKey key{c, strength, palette_.page, highContrast_};
  auto it = washes_.constFind(key);
  if (it != washes_.constEnd()) return *it;
  const Argb result = computeWash(c, strength);
  washes_.insert(key, result);
  return result;
}

Argb PyloPaint::computeWash(Argb c, double strength) const {
  const Argb tert = tertiary();
  // Each alpha is counted from the strength, so that the walk does not drift.
  auto alphaAt = [strength](int k) { return strength - k * 0.01; };
  auto stillAbove = [](double a) { return a > 1e-9; };
  if (!isDark()) {
    const double floorLuminance = luminance(accentGround());
    for (int k = 0; stillAbove(alphaAt(k)); ++k) {
      const Argb tinted = withOpacity(c, alphaAt(k));
      const Argb w = alphaBlend(tinted, palette_.page);
      if (luminance(w) >= floorLuminance && colour::contrast(alphaBlend(tert, w), w) >= 4.5) return tinted;
    }
    return withOpacity(c, 0);
  }
  const double min = highContrast_ ? 7 : 4.5;
  const Argb text = accentText(c);
  for (int k = 0; stillAbove(alphaAt(k)); ++k) {
    const Argb tinted = withOpacity(c, alphaAt(k));
    const Argb w = alphaBlend(tinted, palette_.page);
    const Argb s = alphaBlend(tinted, palette_.surface);
    if (colour::contrast(alphaBlend(tert, w), w) >= min && colour::contrast(text, s) >= min) return tinted;
  }
  return withOpacity(c, 0);
}

Argb PyloPaint::tintSurface(Argb c) const {
  const Argb tert = tertiary();
  auto reads = [&](Argb candidate) { return colour::contrast(alphaBlend(tert, candidate), candidate) >= 4.5; };
  if (!isDark()) {
    Argb candidate = opaque(c);
    if (reads(candidate)) return candidate;
    for (int i = 1; i <= 10; ++i) {
      candidate = lerp(c, white, i * 0.1);
      if (reads(candidate)) return candidate;
    }
    return candidate;
  }
  Hsl hsl = toHsl(opaque(c));
  const double original = hsl.lightness;
  const double start = std::min(original, 0.42);
  double lightness = start;
  for (int k = 1;; ++k) {
    Hsl probe = hsl;
    probe.lightness = lightness;
    if (lightness <= 0 || reads(fromHsl(probe))) break;
    lightness = std::max(0.0, start - k * 0.02);
  }
  if (lightness == original) return c;
  hsl.lightness = lightness;
  return fromHsl(hsl);
}

Argb PyloPaint::raisedOf(Brightness b) const {
  const PyloPalette& p = theme_.palette(b);
  return highContrast_ ? p.surface : p.surfaceHigh;
}

PyloShadows PyloPaint::glowShadow(Argb c) const {
  return {PyloBoxShadow{withOpacity(c, theme_.glowAlpha), theme_.glowBlur, 0, 0, theme_.glowOffsetY}};
}

PyloBoxDecoration PyloPaint::cardDecoration(double radius) const {
  return {card(), cardBorder(), radius, cardShadow()};
}

std::optional<QString> PyloPaint::headingFamily() const {
  static const QString outfit = QStringLiteral("Outfit");
  const PyloTypeTokens& type = theme_.typography;
  if (type.brandFont) return PyloLoadedFonts::familyOf(type.brandFont).value_or(outfit);
  return pyloFaceFamily(type.brand, outfit);
}

std::optional<QString> PyloPaint::bodyFamily() const {
  const PyloTypeTokens& type = theme_.typography;
  if (type.bodyFont) return PyloLoadedFonts::familyOf(type.bodyFont);
  return pyloFaceFamily(type.body);
}

}  // namespace pylo
