#include "state/shortcuts/shortcuts_controller.h"

#include "core/stores/start_settings.h"

namespace pylo {

ShortcutsController::ShortcutsController(StartSettings& settings)
    : settings_(settings), custom_(decodeShortcuts(settings.shortcutKeys())), keys_(effectiveShortcutKeys(custom_)) {}

void ShortcutsController::setCustom(ShortcutOverrides overrides) {
  if (overrides == custom_) return;
  QCoro::Task<> storing =
      settings_.setShortcutKeys(overrides.isEmpty() ? std::nullopt : std::optional(encodeShortcuts(overrides)));
  custom_ = std::move(overrides);
  keys_ = effectiveShortcutKeys(custom_);
  emit changed();
}

}  // namespace pylo
