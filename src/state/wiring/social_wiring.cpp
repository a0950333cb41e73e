#include "state/wiring/social_wiring.h"

#include <QGuiApplication>

#include "data/cloud/cloud_client.h"
#include "playback/player_controller.h"
#include "state/settings/settings_controller.h"
#include "state/social/presence_controller.h"
#include "state/social/blocks_controller.h"
#include "state/social/friends_controller.h"
#include "state/social/profile_controller.h"

namespace pylo {

namespace {

PresenceSources sourcesOf(PlayerController& player, SettingsController& settings) {
  PresenceSources sources;
  sources.title = [&player] {
    const TrackPtr track = player.currentTrack();
    return track ? track->title : QString();
  };
  sources.artist = [&player] {
    const TrackPtr track = player.currentTrack();
    return track ? track->displayArtist() : QString();
  };
  sources.album = [&player] {
    const TrackPtr track = player.currentTrack();
    return track ? track->displayAlbum() : QString();
  };
  sources.playing = [&player] { return player.songPlaying(); };
  sources.positionMs = [&player] { return player.position(); };
  sources.durationMs = [&player] { return player.currentDuration(); };
  sources.historyShare = [&settings] { return settings.historyShare(); };
  sources.privateListening = [&settings] { return settings.privateListening(); };
  sources.listenAlong = [&settings] { return settings.listenAlongAsk(); };
  return sources;
}

}  // namespace

SocialWiring::~SocialWiring() {
  // The friends read the blocks and the profiles: they go first.
  presence.reset();
  friends.reset();
  blocks.reset();
  profile.reset();
}

std::unique_ptr<SocialWiring> SocialWiring::wire(CloudClient& cloud, Preferences& preferences, PlayerController& player,
                                                 SettingsController& settings) {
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

  wiring->presence = std::make_unique<PresenceController>(
      PresenceController::Ports{cloud.auth(), cloud.db(), sourcesOf(player, settings)});
  PresenceController* presence = wiring->presence.get();
  QObject::connect(&player, &PlayerController::changed, presence, &PresenceController::playerChanged);
  QObject::connect(&player, &PlayerController::playingChanged, presence, &PresenceController::playerChanged);
  QObject::connect(&settings, &SettingsController::changed, presence, &PresenceController::stateChanged);
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(application, &QGuiApplication::applicationStateChanged, presence, [presence](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) presence->touch();
    });
  return wiring;
}

}  // namespace pylo
