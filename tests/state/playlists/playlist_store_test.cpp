#include "state/playlists/playlist_store.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class PlaylistStoreTest : public testing::Test {
 protected:
  Preferences prefs;
  PlaylistStore store{prefs};
};

TEST_F(PlaylistStoreTest, NothingStoredReadsEmptyAndWritesNothing) {
  EXPECT_EQ(test::writesDuring(prefs, [&] {
              EXPECT_TRUE(store.load().isEmpty());
              EXPECT_TRUE(store.loadMissing().isEmpty());
            }),
            0);
  EXPECT_EQ(store.nextId(), 1);
  EXPECT_FALSE(store.playlistsSetAside());
}

TEST_F(PlaylistStoreTest, PlaylistsComeBackAsTheyWereWrittenWithOnlyTheKeysTheyUse) {
  Playlist plain{.id = 1, .name = u"Walk"_s, .ids = {u"local|/a.mp3"_s, u"missing:1"_s, u"local|/a.mp3"_s}};
  Playlist full{.id = 7, .name = u"Rain"_s, .ids = {}, .desc = u"Slow ones"_s, .cover = u"/c/p7.img"_s,
                .folder = u"Moods"_s};
  store.save({plain, full});
  EXPECT_EQ(prefs.getString(u"playlists"_s),
            uR"([{"id":1,"name":"Walk","ids":["local|/a.mp3","missing:1","local|/a.mp3"]},)"
            uR"({"id":7,"name":"Rain","ids":[],"desc":"Slow ones","cover":"/c/p7.img","folder":"Moods"}])"_s);
  EXPECT_EQ(store.load(), (PlaylistList{plain, full}));
}

struct ReadCase {
  const char* name;
  const char* stored;
  std::optional<Playlist> read;  // none: the whole value is unreadable
};

class PlaylistObjectRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PlaylistObjectRead, ReadsOrSetsTheWholeValueAside) {
  Preferences prefs;
  PlaylistStore store(prefs);
  const QString raw = QString::fromUtf8(GetParam().stored);
  prefs.setString(u"playlists"_s, raw);
  const PlaylistList loaded = store.load();
  if (GetParam().read) {
    EXPECT_EQ(loaded, PlaylistList{*GetParam().read});
    EXPECT_FALSE(prefs.contains(u"playlists.corrupt"_s));
  } else {
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(prefs.getString(u"playlists.corrupt"_s), raw);
    EXPECT_FALSE(prefs.contains(u"playlists"_s));
    EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"playlists"_s});
    EXPECT_TRUE(store.playlistsSetAside());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PlaylistObjectRead,
    testing::Values(
        ReadCase{"WithoutDesc", R"([{"id":2,"name":"A","ids":["x"]}])", Playlist{.id = 2, .name = u"A"_s, .ids = {u"x"_s}}},
        ReadCase{"FractionCut", R"([{"id":4.7,"name":"A","ids":[]}])", Playlist{.id = 4, .name = u"A"_s}},
        ReadCase{"NullsAreAbsent", R"([{"id":4.0,"name":"A","ids":[],"desc":null,"cover":null,"folder":null}])",
                 Playlist{.id = 4, .name = u"A"_s}},
        ReadCase{"NotJson", "[{", std::nullopt}, ReadCase{"AnObject", R"({"id":1})", std::nullopt},
        ReadCase{"ElementNotObject", "[1]", std::nullopt},
        ReadCase{"EntryNotText", R"([{"id":1,"name":"A","ids":["a",3]}])", std::nullopt},
        ReadCase{"IdNotNumber", R"([{"id":"1","name":"A","ids":[]}])", std::nullopt},
        ReadCase{"NoName", R"([{"id":1,"ids":[]}])", std::nullopt},
        ReadCase{"FolderNotText", R"([{"id":1,"name":"A","ids":[],"folder":3}])", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistStoreTest, AnEmptyListIsNoDamage) {
  prefs.setString(u"playlists"_s, u"[]"_s);
  EXPECT_TRUE(store.load().isEmpty());
  EXPECT_TRUE(prefs.contains(u"playlists"_s));
  EXPECT_FALSE(store.playlistsSetAside());
}

TEST_F(PlaylistStoreTest, ALaterDamagedValueLeavesTheFirstCopySetAside) {
  prefs.setString(u"playlists"_s, u"first"_s);
  store.load();
  prefs.setString(u"playlists"_s, u"second"_s);
  store.load();
  EXPECT_EQ(prefs.getString(u"playlists.corrupt"_s), u"first"_s);
}

TEST_F(PlaylistStoreTest, MissingSongsRoundTripAndAnEmptyMapRemovesTheKey) {
  const MissingSongMap map{{u"missing:1"_s, MissingSong{.title = u"T"_s, .artist = u"A"_s, .candidates = {u"local|t"_s}}}};
  store.saveMissing(map);
  const MissingSongMap back = store.loadMissing();
  ASSERT_EQ(back.size(), 1);
  EXPECT_EQ(back[0].first, u"missing:1"_s);
  EXPECT_EQ(back[0].second.candidates, QStringList{u"local|t"_s});
  store.saveMissing({});
  EXPECT_FALSE(prefs.contains(u"playlistMissing"_s));
}

TEST_F(PlaylistStoreTest, UnreadableMissingSongsAreSetAsideNotLost) {
  for (const QString& raw : {u"{oops"_s, u"[1,2]"_s}) {
    Preferences prefs;
    PlaylistStore store(prefs);
    prefs.setString(u"playlistMissing"_s, raw);
    EXPECT_TRUE(store.loadMissing().isEmpty());
    EXPECT_EQ(prefs.getString(u"playlistMissing.corrupt"_s), raw);
    EXPECT_FALSE(prefs.contains(u"playlistMissing"_s));
  }
}

TEST_F(PlaylistStoreTest, TheCounterIsStoredAsGiven) {
  store.setNextId(9);
  EXPECT_EQ(store.nextId(), 9);
}

}  // namespace
}  // namespace pylo
