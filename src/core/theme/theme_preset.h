#pragma once

#include <QString>

#include "core/theme/pylo_theme.h"

namespace pylo {

// The built-in theme choice, in the order slate, black, midnight, ember.
enum class ThemePreset { slate, black, midnight, ember };

// The preset of that name; slate for any other text.
ThemePreset themePresetFromName(const QString& name);
QString themePresetName(ThemePreset preset);
// The built-in theme document of the preset's name.
const PyloTheme& themePresetTheme(ThemePreset preset);

}  // namespace pylo
