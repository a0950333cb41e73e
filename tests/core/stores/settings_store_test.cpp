#include "core/stores/settings_store.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::SettingsKeys;
using test::SettingsRemoval;

// The patterns of every area's key table; each area's test instantiates them with its keys.

TEST_P(SettingsKeys, GetterGivesTheDefaultOnAFreshInstall) {
  const test::KeyCase& c = GetParam();
  if (!c.get) return;
  EXPECT_EQ(c.get(prefs), c.absent);
  EXPECT_TRUE(prefs.keys().isEmpty()) << "a read wrote something";
}

TEST_P(SettingsKeys, GetterReadsTheStoredValue) {
  const test::KeyCase& c = GetParam();
  if (!c.get) return;
  test::await(prefs.set(c.key, c.sample));
  EXPECT_EQ(c.get(prefs), c.sample);
}

TEST_P(SettingsKeys, SetterWritesExactlyItsKey) {
  const test::KeyCase& c = GetParam();
  if (!c.set) return;
  c.set(prefs);
  EXPECT_EQ(prefs.keys(), QStringList{c.key});
  EXPECT_EQ(prefs.value(c.key), c.sample);
  if (c.get) {
    EXPECT_EQ(c.get(prefs), c.sample);
  }
}

TEST_P(SettingsRemoval, RemovesTheKey) {
  const test::RemovalCase& c = GetParam();
  test::await(prefs.set(c.key, c.stored));
  c.remove(prefs);
  EXPECT_FALSE(prefs.contains(c.key));
}

// The areas are one vocabulary over one preferences store: what one store writes through any
// area, another store over the same preferences reads back.
TEST(SettingsStore, EveryAreaGoesToTheOnePreferencesStore) {
  Preferences prefs;
  SettingsStore writer(prefs);
  const SongEq eq{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"Custom"_s};
  test::await(writer.setAccentName(u"mint"_s));
  test::await(writer.setLanguageCode(u"de"_s));
  test::await(writer.setSortKey(u"artist"_s));
  test::await(writer.setCrossfadeSec(4));
  test::await(writer.setSongEq(u"t1"_s, eq));
  test::await(writer.setShowStreak(false));
  test::await(writer.setDiscordOn(true));
  test::await(writer.setAutoSync(false));
  EXPECT_EQ(&writer.preferences(), &prefs);
  EXPECT_EQ(prefs.keys().size(), 8);

  SettingsStore reader(prefs);
  EXPECT_EQ(reader.accentName(), u"mint"_s);
  EXPECT_EQ(reader.languageCode(), u"de"_s);
  EXPECT_EQ(reader.sortKey(), u"artist"_s);
  EXPECT_EQ(reader.crossfadeSec(), 4);
  EXPECT_EQ(reader.songEqFor(u"t1"_s), eq);
  EXPECT_FALSE(reader.showStreak());
  EXPECT_TRUE(reader.discordOn());
  EXPECT_FALSE(reader.autoSync());
}

// Each store parses the per-song map for itself and follows the stored text.
TEST(SettingsStore, PerSongEqualizerFollowsWritesOfAnotherStore) {
  Preferences prefs;
  SettingsStore first(prefs);
  SettingsStore second(prefs);
  const SongEq eq{{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, u"Custom"_s};
  EXPECT_TRUE(second.songEqs().isEmpty());
  test::await(first.setSongEq(u"t1"_s, eq));
  EXPECT_EQ(second.songEqFor(u"t1"_s), eq);
  test::await(first.setSongEq(u"t1"_s, std::nullopt));
  EXPECT_TRUE(second.songEqs().isEmpty());
}

}  // namespace
}  // namespace pylo
