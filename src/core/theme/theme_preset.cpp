#include "core/theme/theme_preset.h"

#include "core/theme/pylo_themes.h"

namespace pylo {

ThemePreset themePresetFromName(const QString& name) {
  for (ThemePreset p : {ThemePreset::slate, ThemePreset::black, ThemePreset::midnight, ThemePreset::ember}) {
    if (themePresetName(p) == name) return p;
  }
  return ThemePreset::slate;
}

QString themePresetName(ThemePreset preset) {
  switch (preset) {
    case ThemePreset::black: return QStringLiteral("black");
    case ThemePreset::midnight: return QStringLiteral("midnight");
    case ThemePreset::ember: return QStringLiteral("ember");
    case ThemePreset::slate: break;
  }
  return QStringLiteral("slate");
}

const PyloTheme& themePresetTheme(ThemePreset preset) {
  const PyloTheme* theme = PyloThemes::builtIn(themePresetName(preset));
  return theme ? *theme : PyloThemes::slate();
}

}  // namespace pylo
