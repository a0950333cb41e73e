#include "state/wiring/social_wiring.h"

#include "data/cloud/cloud_client.h"
#include "state/social/blocks_controller.h"
#include "state/social/friends_controller.h"
#include "state/social/profile_controller.h"

namespace pylo {

SocialWiring::~SocialWiring() {
  // The friends read the blocks and the profiles: they go first.
  friends.reset();
  blocks.reset();
  profile.reset();
}

std::unique_ptr<SocialWiring> SocialWiring::wire(CloudClient& cloud, Preferences& preferences) {
  auto wiring = std::make_unique<SocialWiring>();
  wiring->profile = std::make_unique<ProfileController>(
      ProfileController::Ports{cloud.auth(), cloud.db(), &cloud.files()});
  wiring->friends = std::make_unique<FriendsController>(
      FriendsController::Ports{cloud.auth(), cloud.db(), preferences, *wiring->profile});
  wiring->blocks = std::make_unique<BlocksController>(BlocksController::Ports{cloud.auth(), cloud.db()});
  BlocksController* blocks = wiring->blocks.get();
  FriendsController* friends = wiring->friends.get();
  friends->blockedIds = [blocks] { return blocks->blocked(); };
  QObject::connect(blocks, &BlocksController::changed, friends, &FriendsController::blocksChanged);
  return wiring;
}

}  // namespace pylo
