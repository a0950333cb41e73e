#pragma once

#include <QMap>

#include "core/theme/pylo_theme.h"

namespace pylo {

// The built-in themes and the rules that complete a theme.
namespace PyloThemes {

const PyloTheme& slate();
const PyloTheme& ember();
const PyloTheme& midnight();
const PyloTheme& black();
// The preset of that id, or none (callers fall back to slate).
const PyloTheme* builtIn(const QString& id);
QStringList builtInIds();

// A custom theme around a dark page colour; the last one is cached.
PyloTheme fromBase(Argb colour);
// [surface, surfaceHigh, dragSurface] for a dark page.
QList<Argb> ladderFor(Argb page);
// A light page of the colour's hue.
Argb lightPageFor(Argb colour);
// The theme completed for its variants.
PyloTheme derive(const PyloTheme& theme);

PyloPalette darkLuxury(Argb page, Argb surface, Argb surfaceHigh, Argb dragSurface);
PyloPalette lightLuxury(Argb page);

}  // namespace PyloThemes
}  // namespace pylo
