#include "state/settings/settings_controller.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_sections.h"

namespace pylo {

SettingsController::SettingsController(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {
  connect(&store.preferences(), &Preferences::changed, this, &SettingsController::changed);
}

void SettingsController::settleNonMusicDefault() {
  if (store_.hideNonMusic().has_value() || store_.lastScanAt().has_value()) return;
  store_.setHideNonMusic(true);
}

void SettingsController::settleSettingsSection() {
  const QString stored = store_.settingsSection();
  if (stored.isEmpty()) return;
  const QString id = settingsSectionIdFor(stored);
  if (id != stored) store_.setSettingsSection(id);
}

void SettingsController::noteSystemAccent(std::optional<Argb> colour) {
  if (colour == systemAccent_) return;
  systemAccent_ = colour;
  emit changed();
}

}  // namespace pylo
