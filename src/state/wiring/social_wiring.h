#pragma once

#include <memory>

namespace pylo {

class BlocksController;
class CloudClient;
class FriendsController;
class PlayerController;
class Preferences;
class PresenceController;
class ProfileController;
class SettingsController;

// The social controllers over the run's cloud client, built once in this order: profiles,
// friends, blocks, presence; the friends' lists leave out whom the blocks name, and presence
// follows the player and the sharing settings.
struct SocialWiring {
  std::unique_ptr<ProfileController> profile;
  std::unique_ptr<FriendsController> friends;
  std::unique_ptr<BlocksController> blocks;
  std::unique_ptr<PresenceController> presence;

  ~SocialWiring();

  static std::unique_ptr<SocialWiring> wire(CloudClient& cloud, Preferences& preferences, PlayerController& player,
                                            SettingsController& settings);
};

}  // namespace pylo
