#pragma once

#include <memory>

namespace pylo {

class PlayerController;
class PlayTimeSampler;
class Preferences;
class ScrobbleController;
class SecretStore;
class SettingsStore;
struct ServicesFile;

// The scrobbling controller over the services file's addresses and Last.fm key, keeping its
// credentials in `secrets`; without a secret store nothing can be connected, and saying so is
// the store's refusal. Its load starts at once.
struct ScrobbleWiring {
  std::unique_ptr<SecretStore> noStore;
  std::unique_ptr<ScrobbleController> scrobble;

  static std::unique_ptr<ScrobbleWiring> wire(Preferences& preferences, SecretStore* secrets,
                                              const ServicesFile& services, SettingsStore& settings);
  ~ScrobbleWiring();
};

// Heard time reaches the controller after the listening log, and every song's end commits it;
// nothing is accrued while listening privately.
void followPlaybackForScrobbles(ScrobbleController& scrobble, PlayTimeSampler& sampler, PlayerController& player,
                                SettingsStore& settings);

}  // namespace pylo
