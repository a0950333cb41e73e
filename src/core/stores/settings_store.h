#pragma once

#include "core/stores/appearance_settings.h"
#include "core/stores/cloud_account_settings.h"
#include "core/stores/equalizer_settings.h"
#include "core/stores/home_settings.h"
#include "core/stores/library_settings.h"
#include "core/stores/playback_settings.h"
#include "core/stores/social_settings.h"
#include "core/stores/start_settings.h"

namespace pylo {

// The settings vocabulary: one typed accessor per settings key of the preferences store, made
// of one small class per area, each over the same preferences. Holds nothing of its own except
// the parsed per-song equalizer map; every read goes to the preferences store and every write
// goes straight back. Setters return the write's completion.
class SettingsStore : public AppearanceSettings,
                      public StartSettings,
                      public LibrarySettings,
                      public PlaybackSettings,
                      public EqualizerSettings,
                      public HomeSettings,
                      public SocialSettings,
                      public CloudAccountSettings {
 public:
  explicit SettingsStore(Preferences& preferences);

  Preferences& preferences() const { return *prefs_; }

 private:
  Preferences* prefs_;
};

}  // namespace pylo
