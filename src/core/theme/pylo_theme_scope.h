#pragma once

#include "core/theme/pylo_toolkit_theme.h"

namespace pylo {

// The accent colours of a theme scope.
struct PyloScopeAccent {
  Argb picked = 0;    // the theme's own accent, else the fallback
  Argb adjusted = 0;  // picked, adjusted to the scope's paint
  Argb text = 0;      // adjusted, readable as text on the scope's paint
  bool operator==(const PyloScopeAccent&) const = default;
};

// Resolves a scope's theme, brightness and fallback accent into its paint, accent and toolkit
// theme; unchanged inputs keep the earlier results, paint object included.
class PyloScopeResolver {
 public:
  // True when the inputs moved and new results were made.
  bool resolve(const PyloTheme& theme, Brightness brightness, Argb fallbackAccent);

  const std::shared_ptr<const PyloPaint>& paint() const { return paint_; }
  const PyloScopeAccent& accent() const { return accent_; }
  const PyloToolkitTheme& toolkitTheme() const { return toolkit_; }

 private:
  struct Key {
    PyloTheme theme;
    Brightness brightness;
    bool highContrast;
    Argb fallbackAccent;
    std::optional<QString> headingFamily;
    std::optional<QString> bodyFamily;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  std::shared_ptr<const PyloPaint> paint_;
  PyloScopeAccent accent_;
  PyloToolkitTheme toolkit_;
};

}  // namespace pylo
