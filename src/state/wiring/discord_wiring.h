#pragma once

#include <memory>

namespace pylo {

class DiscordController;
class PlayerController;
class SettingsStore;
struct Host;
struct ServicesFile;

// The presence controller, linked over the chat app's local socket where the host has one
// (`Host.discordIpc` on Linux), with the services file's application id ("discord" key) as
// the built-in one. It connects at once when presence is on.
std::unique_ptr<DiscordController> makeDiscord(SettingsStore& settings, const Host& host, const ServicesFile& services);

// The player's song, playing state and seeks reach the presence; while listening privately it
// is given no song, which clears it.
void followPlayerForPresence(DiscordController& discord, PlayerController& player, SettingsStore& settings);

}  // namespace pylo
