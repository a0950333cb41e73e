#include "state/wiring/discord_wiring.h"

#include "core/config/services_file.h"
#include "core/startup/host.h"
#include "core/stores/settings_store.h"
#include "data/discord/discord_link.h"
#include "data/product/product_site.h"
#include "playback/player_controller.h"
#include "state/discord/discord_controller.h"

namespace pylo {

std::unique_ptr<DiscordController> makeDiscord(SettingsStore& settings, const Host& host, const ServicesFile& services) {
  DiscordController::Options options;
  options.builtInAppId = services.entry(service::discord).key;
  options.siteAddress = productSite().toString();
  if (host.discordIpc && host.platform == HostPlatform::linux) {
    options.openLink = [] { return DiscordSocket::open(); };
  }
  auto discord = std::make_unique<DiscordController>(settings, std::move(options));
  discord->artOf = [](const Track& track) { return track.artUrl; };
  discord->start();
  return discord;
}

void followPlayerForPresence(DiscordController& discord, PlayerController& player, SettingsStore& settings) {
  const auto tell = [&discord, &player, &settings] {
    discord.update(settings.privateListening() ? nullptr : player.currentTrack(), player.playing(), player.position());
  };
  QObject::connect(&player, &PlayerController::changed, &discord, tell);
  QObject::connect(&player, &PlayerController::playingChanged, &discord, tell);
  player.noteSeek = [before = std::move(player.noteSeek), tell, &discord] {
    if (before) before();
    tell();
    discord.noteSeek();
  };
}

}  // namespace pylo
