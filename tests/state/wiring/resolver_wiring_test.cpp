#include "state/wiring/resolver_wiring.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"

namespace pylo {
namespace {

TEST(ResolverWiring, TheResolverStandsIdleOverThePlaylists) {
  Preferences prefs;
  SettingsStore settings(prefs);
  const auto stores = ListenerStores::wire(prefs);
  QTemporaryDir support;
  wirePlaylists(*stores, settings, support.path());
  wirePlaylistResolver(*stores);
  ASSERT_TRUE(stores->playlistResolver);
  const PlaylistResolver& resolver = *stores->playlistResolver;
  EXPECT_FALSE(resolver.activePlaylistId());
  EXPECT_FALSE(resolver.running());
  EXPECT_EQ(resolver.total(), 0);
  EXPECT_FALSE(resolver.savingKey());
}

}  // namespace
}  // namespace pylo
