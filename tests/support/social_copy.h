#pragma once

#include <memory>

#include "core/storage/preferences.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/cloud_fixture.h"
#include "state/social/blocks_controller.h"
#include "state/social/friends_controller.h"
#include "state/social/presence_controller.h"
#include "state/social/profile_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo::test {

// Generous: the engines may be busy under the sanitizers.
inline constexpr int kHearMs = 60000;

// What the copy's player plays and how it shares it.
struct FakeListening {
  QString title;
  QString artist = QStringLiteral("Band");
  bool playing = false;
  qint64 positionMs = 0;
  QString share = QStringLiteral("nobody");
  bool privateListening = false;

  PresenceSources sources() {
    PresenceSources made;
    made.title = [this] { return title; };
    made.artist = [this] { return artist; };
    made.album = [] { return QStringLiteral("Album"); };
    made.playing = [this] { return playing; };
    made.positionMs = [this] { return positionMs; };
    made.durationMs = [] { return qint64{200000}; };
    made.historyShare = [this] { return share; };
    made.privateListening = [this] { return privateListening; };
    made.listenAlong = [] { return QStringLiteral("friends"); };
    return made;
  }
};

// One person's running copy: its own cloud client, preferences and social controllers.
struct SocialCopy {
  explicit SocialCopy(const CloudOptions& options) : cloud(options) {
    profiles = std::make_unique<ProfileController>(
        ProfileController::Ports{cloud.auth(), cloud.db(), &cloud.files(), &timers});
    friends = std::make_unique<FriendsController>(
        FriendsController::Ports{cloud.auth(), cloud.db(), preferences, *profiles, &timers});
    blocks = std::make_unique<BlocksController>(BlocksController::Ports{cloud.auth(), cloud.db(), &timers});
    friends->blockedIds = [this] { return blocks->blocked(); };
    QObject::connect(blocks.get(), &BlocksController::changed, friends.get(), &FriendsController::blocksChanged);
    PresenceController::Ports ports{cloud.auth(), cloud.db(), listening.sources(), &timers};
    ports.now = [this] { return clock; };
    presence = std::make_unique<PresenceController>(std::move(ports));
  }

  // The cloud client outlives every call the controllers started.
  ~SocialCopy() {
    EXPECT_TRUE(spinUntil(
        [this] {
          return profiles->callsInFlight() + friends->callsInFlight() + blocks->callsInFlight() +
                     presence->callsInFlight() ==
                 0;
        },
        kHearMs));
  }

  // Signs in as `name` and waits for the first load of the own profile.
  void signIn(const QString& name) {
    const auto user = await(cloud.auth().signInWithCredential(
        providerCredential(name, name + QStringLiteral("@example.org"))));
    ASSERT_TRUE(user);
    uid = user->uid;
    ASSERT_TRUE(spinUntil([this] { return !profiles->loading(); }, kHearMs));
  }

  // Signs in and claims the handle `name`.
  void join(const QString& name) {
    signIn(name);
    ASSERT_EQ(await(profiles->createProfile(name, name)), std::nullopt);
  }

  CloudClient cloud;
  Preferences preferences;
  ManualTimers timers;
  FakeListening listening;
  QDateTime clock = QDateTime::currentDateTimeUtc();
  QString uid;
  std::unique_ptr<ProfileController> profiles;
  std::unique_ptr<FriendsController> friends;
  std::unique_ptr<BlocksController> blocks;
  std::unique_ptr<PresenceController> presence;
};

}  // namespace pylo::test
