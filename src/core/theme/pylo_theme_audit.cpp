#include "core/theme/pylo_theme_audit.h"

#include <algorithm>
#include <cmath>

namespace pylo::PyloThemeAudit {

namespace {

const QString dialogField = QStringLiteral("a field in a dialog");

double linear(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double channel(Argb c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

struct Ground {
  QString name;
  Argb colour;
};

struct Measure {
  QString token;
  Argb colour;
  Ground ground;
  double minimum;
};

bool passes(double ratio, double minimum) { return ratio >= minimum - slack; }

bool reads(Argb c, const QList<Argb>& grounds, double minimum) {
  return std::all_of(grounds.begin(), grounds.end(),
                     [&](Argb g) { return passes(measure(c, g), minimum); });
}

Argb dialogFieldOf(const PyloPalette& p) { return colour::alphaBlend(p.fill8, p.surfaceHigh); }

QList<Ground> overrideGrounds(const PyloPalette& p) {
  QList<Ground> grounds;
  for (const auto& [name, c] : p.overrides()) grounds.append({name, *c});
  return grounds;
}

QList<Measure> measuresOf(const PyloPalette& p) {
  QList<Measure> list;
  for (const Ground& g : {Ground{"page", p.page}, Ground{"surface", p.surface}, Ground{"surfaceHigh", p.surfaceHigh}}) {
    list.append({"ink", p.ink, g, 7});
    list.append({"secondary", p.secondary, g, 4.5});
    list.append({"tertiary", p.tertiary, g, 4.5});
    list.append({"dangerText", p.dangerText, g, 4.5});
  }
  list.append({"placeholder", p.placeholder, {dialogField, dialogFieldOf(p)}, 4.5});
  list.append({"quaternary", p.quaternary, {"page", p.page}, 3});
  list.append({"quaternary", p.quaternary, {"surface", p.surface}, 3});
  list.append({"onDanger", p.onDanger, {"danger", p.danger}, 4.5});
  for (const Ground& g : overrideGrounds(p)) {
    list.append({"ink", p.ink, g, 7});
    list.append({"secondary", p.secondary, g, 4.5});
    list.append({"tertiary", p.tertiary, g, 4.5});
  }
  return list;
}

// The pure colours' smallest ratio over the grounds.
double worstRatio(Argb c, const QList<Argb>& grounds) {
  double worst = 21;
  for (Argb g : grounds) worst = std::min(worst, colour::contrast(c, g));
  return worst;
}

Argb fix(Argb c, const QList<Argb>& grounds, double minimum) {
  if (reads(c, grounds, minimum)) return c;
  const Argb target = worstRatio(colour::black, grounds) <= worstRatio(colour::white, grounds) ? colour::white
                                                                                                 : colour::black;
  Argb candidate = c;
  double alpha = colour::alpha(c) / 255.0;
  while (!reads(candidate, grounds, minimum) && alpha < 1) {
    alpha = std::min(1.0, alpha + 0.02);
    candidate = colour::withOpacity(c, alpha);
  }
  for (double t = 0.05; !reads(candidate, grounds, minimum) && t <= 1; t += 0.05) {
    candidate = colour::lerp(colour::opaque(c), target, t);
  }
  return candidate;
}

PyloPalette repairPalette(const PyloPalette& p) {
  QList<Argb> grounds = {p.page, p.surface, p.surfaceHigh};
  const QList<Argb> mainGrounds = grounds;
  for (const Ground& g : overrideGrounds(p)) grounds.append(g.colour);

  PyloPalette next = p;
  next.ink = fix(p.ink, grounds, 7);
  if (colour::contrast(p.onDanger, p.danger) < 4.5) {
    next.onDanger = colour::contrast(colour::black, p.danger) > colour::contrast(colour::white, p.danger)
                        ? colour::black
                        : colour::white;
  }
  next.secondary = fix(p.secondary, grounds, 4.5);
  next.tertiary = fix(p.tertiary, grounds, 4.5);
  next.dangerText = fix(p.dangerText, mainGrounds, 4.5);
  next.placeholder = fix(p.placeholder, {dialogFieldOf(p)}, 4.5);
  next.quaternary = fix(p.quaternary, {p.page, p.surface}, 3);
  return next;
}

void checkPalette(const PyloPalette& p, Brightness brightness, QList<PyloThemeIssue>& issues) {
  for (const Measure& m : measuresOf(p)) {
    const double ratio = measure(m.colour, m.ground.colour);
    if (!passes(ratio, m.minimum)) issues.append({brightness, m.token, m.ground.name, ratio, m.minimum});
  }
}

}  // namespace

double measure(Argb token, Argb ground) {
  const double a = colour::alpha(token) / 255.0;
  auto mixed = [&](int shift) { return linear(channel(token, shift) * a + channel(ground, shift) * (1 - a)); };
  auto lum = [](double r, double g, double b) { return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
  const double blend = lum(mixed(16), mixed(8), mixed(0));
  const double back = lum(linear(channel(ground, 16)), linear(channel(ground, 8)), linear(channel(ground, 0)));
  return (std::max(blend, back) + 0.05) / (std::min(blend, back) + 0.05);
}

QList<PyloThemeIssue> check(const PyloTheme& theme) {
  QList<PyloThemeIssue> issues;
  checkPalette(theme.dark, Brightness::dark, issues);
  checkPalette(theme.light, Brightness::light, issues);
  return issues;
}

PyloTheme repair(const PyloTheme& theme) {
  PyloTheme next = theme;
  next.dark = repairPalette(theme.dark);
  next.light = repairPalette(theme.light);
  return next;
}

}  // namespace pylo::PyloThemeAudit
