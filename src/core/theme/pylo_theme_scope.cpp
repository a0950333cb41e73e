#include "core/theme/pylo_theme_scope.h"

#include "core/theme/pylo_themes.h"

namespace pylo {

bool PyloScopeResolver::resolve(const PyloTheme& theme, Brightness brightness, Argb fallbackAccent) {
  Key key{theme,
          brightness,
          PyloColors::highContrast(),
          fallbackAccent,
          PyloLoadedFonts::familyOf(theme.typography.brandFont),
          PyloLoadedFonts::familyOf(theme.typography.bodyFont)};
  if (key_ == key) return false;
  const PyloTheme derived = PyloThemes::derive(theme);
  const Argb picked = derived.accent.value_or(fallbackAccent);
  const PyloPaint first(derived, brightness, key.highContrast);
  const Argb adjusted = first.accentFor(picked);
  const bool light = colour::luminance(first.inkOn(adjusted)) < 0.5;
  paint_ = std::make_shared<const PyloPaint>(derived, brightness, key.highContrast, light);
  accent_ = {picked, adjusted, paint_->accentText(adjusted)};
  toolkit_ = buildPyloTheme(adjusted, *paint_);
  key_ = std::move(key);
  return true;
}

}  // namespace pylo
