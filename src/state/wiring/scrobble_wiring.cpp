#include "state/wiring/scrobble_wiring.h"

#include "core/config/services_file.h"
#include "core/secrets/secret_store.h"
#include "core/stores/settings_store.h"
#include "playback/play_time_sampler.h"
#include "playback/player_controller.h"
#include "state/scrobble/scrobble_controller.h"

namespace pylo {

namespace {

ScrobbleAddresses addressesOf(const ServicesFile& services) {
  ScrobbleAddresses addresses;
  const auto over = [](QUrl& field, const ServiceEntry& entry) {
    if (!entry.base.isEmpty()) field = entry.base;
  };
  over(addresses.listenBrainzApi, services.entry(service::listenBrainz));
  over(addresses.listenBrainzSite, services.entry(service::listenBrainzSite));
  const ServiceEntry lastFm = services.entry(service::lastFm);
  over(addresses.lastFmApi, lastFm);
  over(addresses.lastFmSite, services.entry(service::lastFmSite));
  addresses.lastFmKey = lastFm.key;
  addresses.lastFmSecret = lastFm.secret;
  return addresses;
}

}  // namespace

ScrobbleWiring::~ScrobbleWiring() = default;

std::unique_ptr<ScrobbleWiring> ScrobbleWiring::wire(Preferences& preferences, SecretStore* secrets,
                                                     const ServicesFile& services, SettingsStore& settings) {
  auto wiring = std::make_unique<ScrobbleWiring>();
  if (!secrets) {
    auto refusing = std::make_unique<MemorySecretStore>();
    refusing->failing = SecretFailure::unavailable;
    wiring->noStore = std::move(refusing);
    secrets = wiring->noStore.get();
  }
  ScrobbleController::Options options;
  options.addresses = addressesOf(services);
  wiring->scrobble = std::make_unique<ScrobbleController>(preferences, *secrets, options);
  wiring->scrobble->isPrivate = [&settings] { return settings.privateListening(); };
  wiring->scrobble->load();
  return wiring;
}

void followPlaybackForScrobbles(ScrobbleController& scrobble, PlayTimeSampler& sampler, PlayerController& player,
                                SettingsStore& settings) {
  sampler.notePlaytime = [before = std::move(sampler.notePlaytime), &scrobble, &settings](
                             const QString& trackId, qint64 wallMs, qint64 heardMs) {
    if (before) before(trackId, wallMs, heardMs);
    if (!settings.privateListening()) scrobble.accrue(trackId, wallMs);
  };
  player.noteTrackEnd = [before = std::move(player.noteTrackEnd), &scrobble](
                            bool completed, const std::optional<QString>& trackId, bool early) {
    if (before) before(completed, trackId, early);
    scrobble.commit();
  };
}

}  // namespace pylo
