#include "domain/playlists/left_behind.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

LeftBehindEntry entry(qint64 playlist, int index, const QString& song, bool held = false) {
  return {playlist, index, SongRef{song, song + u" title"_s, u"Artist"_s, 1000}, held};
}

TEST(LeftBehindTest, EntriesAndStandInsRoundTripAndDamageReadsAsNone) {
  const LeftBehindList entries = {entry(1, 2, u"s1"_s, true), entry(3, 0, u"s2"_s)};
  EXPECT_EQ(leftBehindFromJson(leftBehindJson(entries)), entries);
  EXPECT_EQ(leftBehindFromJson(uR"([{"p":1,"at":0,"s":{"i":"x"}},{"p":"bad"},7,{"p":2,"at":1}])"_s),
            (LeftBehindList{{1, 0, SongRef{u"x"_s, {}, {}, 0}, false}}));
  EXPECT_TRUE(leftBehindFromJson(u"not json"_s).isEmpty());
  EXPECT_TRUE(leftBehindFromJson(std::nullopt).isEmpty());

  const StandIns standIns = {{u"1:2"_s, u"cloud|a"_s}};
  EXPECT_EQ(standInsFromJson(standInsJson(standIns)), standIns);
  EXPECT_EQ(standInsFromJson(uR"({"1:2":"cloud|a","3:0":5})"_s), standIns);
  EXPECT_TRUE(standInsFromJson(u"[1]"_s).isEmpty());
  EXPECT_TRUE(standInsFromJson(u""_s).isEmpty());
}

TEST(LeftBehindTest, PlacingCountsTheSongsStillMissingBeforeEachPlace) {
  const PlaylistEntries playlists = {{1, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}}};
  const Placed placed =
      placeLeftBehind({entry(1, 5, u"found"_s), entry(1, 2, u"lost"_s)}, {{u"found"_s, u"t1"_s}}, playlists);
  EXPECT_EQ(placed.missing, (LeftBehindList{entry(1, 2, u"lost"_s)}));
  EXPECT_EQ(placed.changed.value(1), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"t1"_s, u"e"_s}));
}

TEST(LeftBehindTest, PlacingDropsVanishedPlaylistsAndSongsAlreadyThere) {
  const PlaylistEntries playlists = {{1, {u"t1"_s}}};
  const Placed placed = placeLeftBehind({entry(1, 9, u"s1"_s), entry(2, 0, u"s2"_s)},
                                        {{u"s1"_s, u"t1"_s}, {u"s2"_s, u"t2"_s}}, playlists);
  EXPECT_TRUE(placed.missing.isEmpty());
  EXPECT_TRUE(placed.changed.isEmpty());
}

}  // namespace
}  // namespace pylo
