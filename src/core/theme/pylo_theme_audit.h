#pragma once

#include <QList>

#include "core/theme/pylo_theme.h"

namespace pylo {

// The contrast rules every theme keeps: text must read on its grounds.
namespace PyloThemeAudit {

// A measure passes when its ratio is at least the minimum less this slack.
inline constexpr double slack = 0.02;

// Contrast of the token laid over the ground against the ground.
double measure(Argb token, Argb ground);
// Every failed measure, the dark palette's first; the theme is measured as given.
QList<PyloThemeIssue> check(const PyloTheme& theme);
// Both palettes' text colours moved until they read; grounds and all else untouched.
PyloTheme repair(const PyloTheme& theme);

}  // namespace PyloThemeAudit
}  // namespace pylo
