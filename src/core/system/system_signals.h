#pragma once

#include <functional>
#include <optional>

#include "core/system/settings_portal.h"

namespace pylo {

// Follows the desktop's accessibility settings: reduced motion goes to the motion settings,
// high contrast to the theme, whose change the settings are told of (they recompute the
// accent's contrast and the glass look).
class SystemSignals {
 public:
  struct Hooks {
    std::function<void(bool reduced)> reducedMotion;
    // Whether the desktop said anything about motion at all (the settings row's subtitle).
    std::function<void(bool heard)> heard;
    std::function<void()> contrastChanged;
  };

  explicit SystemSignals(Hooks hooks) : hooks_(std::move(hooks)) {}

  // The settings as read now; none when the desktop holds none of them.
  void apply(const std::optional<AccessibilityLook>& look);
  // Reads the portal now and after each change of those settings.
  void follow(SettingsPortal& portal);

 private:
  Hooks hooks_;
};

}  // namespace pylo
