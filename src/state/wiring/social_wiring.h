#pragma once

#include <memory>

namespace pylo {

class BlocksController;
class CloudClient;
class FriendsController;
class Preferences;
class ProfileController;

// The social controllers over the run's cloud client, built once in this order: profiles,
// friends, blocks; the friends' lists leave out whom the blocks name.
struct SocialWiring {
  std::unique_ptr<ProfileController> profile;
  std::unique_ptr<FriendsController> friends;
  std::unique_ptr<BlocksController> blocks;

  ~SocialWiring();

  static std::unique_ptr<SocialWiring> wire(CloudClient& cloud, Preferences& preferences);
};

}  // namespace pylo
