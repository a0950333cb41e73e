#include "core/stores/settings_store.h"

namespace pylo {

SettingsStore::SettingsStore(Preferences& preferences)
    : AppearanceSettings(preferences),
      StartSettings(preferences),
      LibrarySettings(preferences),
      PlaybackSettings(preferences),
      EqualizerSettings(preferences),
      HomeSettings(preferences),
      SocialSettings(preferences),
      CloudAccountSettings(preferences),
      prefs_(&preferences) {}

}  // namespace pylo
