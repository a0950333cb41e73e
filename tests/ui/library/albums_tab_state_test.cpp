#include "ui/library/albums_tab_state.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "groups_library.h"
#include "ui/library/album_page_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::roleTexts;

// Albums of different sizes, years and times added; one song has no album.
TrackList someAlbums() {
  return {
      librarySong({u"b1"_s, u"Zed"_s, u"Bluer"_s, 2001, 1, 30}),
      librarySong({u"B1"_s, u"Amy"_s, u"Blue"_s, 1999, 1, 10}),
      librarySong({u"B2"_s, u"Amy"_s, u"Blue"_s, 1999, 2, 10}),
      librarySong({u"c1"_s, u"Bob"_s, u"Crest"_s, {}, 1, 50}),
      librarySong({u"a1"_s, u"Cat"_s, u"Arc"_s, 2010, 1, 20}),
      librarySong({u"a2"_s, u"Cat"_s, u"Arc"_s, 2010, 2, 20}),
      librarySong({u"x"_s, u"Cat"_s}),
  };
}

class AlbumsTabStateTest : public ::testing::Test {
 protected:
  void SetUp() override { lib.load(someAlbums()); }

  test::GroupsLibrary lib;
  AlbumsTabState state{lib.library};
  QAbstractItemModelTester tester{state.albums(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct SortCase {
  AlbumSortKey key;
  bool desc;
  QStringList names;
};

class AlbumSortTest : public AlbumsTabStateTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(AlbumSortTest, SortsByTheKeyBothWaysWithTiesByNameAndTheUnknownAlbumLast) {
  lib.library.setAlbumSort(GetParam().key, GetParam().desc);
  EXPECT_EQ(roleTexts(*state.albums(), "name"), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AlbumSortTest,
    ::testing::Values(
        SortCase{AlbumSortKey::name, false, {u"Arc"_s, u"Blue"_s, u"Bluer"_s, u"Crest"_s, u"Unknown album"_s}},
        SortCase{AlbumSortKey::name, true, {u"Crest"_s, u"Bluer"_s, u"Blue"_s, u"Arc"_s, u"Unknown album"_s}},
        SortCase{AlbumSortKey::artist, false, {u"Blue"_s, u"Crest"_s, u"Arc"_s, u"Bluer"_s, u"Unknown album"_s}},
        // Equal sizes stay in ascending name order in either direction.
        SortCase{AlbumSortKey::songs, true, {u"Arc"_s, u"Blue"_s, u"Bluer"_s, u"Crest"_s, u"Unknown album"_s}},
        // An album without any year comes before every dated one.
        SortCase{AlbumSortKey::year, false, {u"Crest"_s, u"Blue"_s, u"Bluer"_s, u"Arc"_s, u"Unknown album"_s}},
        SortCase{AlbumSortKey::year, true, {u"Arc"_s, u"Bluer"_s, u"Blue"_s, u"Crest"_s, u"Unknown album"_s}},
        SortCase{AlbumSortKey::added, true, {u"Crest"_s, u"Bluer"_s, u"Arc"_s, u"Blue"_s, u"Unknown album"_s}}));

TEST(AlbumSortCase, NamesInDifferentCaseSortNextToEachOther) {
  test::GroupsLibrary lib;
  lib.load({librarySong({u"1"_s, u"X"_s, u"blue"_s}), librarySong({u"2"_s, u"Y"_s, u"Blues"_s}),
            librarySong({u"3"_s, u"Z"_s, u"Blue"_s}), librarySong({u"4"_s, u"W"_s, u"arc"_s})});
  AlbumsTabState state{lib.library};
  QStringList lower;
  for (const QString& name : roleTexts(*state.albums(), "name")) lower.append(name.toLower());
  EXPECT_EQ(lower, (QStringList{u"arc"_s, u"blue"_s, u"blue"_s, u"blues"_s}));
}

TEST_F(AlbumsTabStateTest, TheToolbarReadsTheCountAndTheSortLink) {
  EXPECT_EQ(state.countText(), u"5 albums"_s);
  EXPECT_EQ(state.sortText(), u"Name \u2191"_s);
  lib.library.setAlbumSort(AlbumSortKey::year, true);
  EXPECT_EQ(state.sortText(), u"Year \u2193"_s);
  EXPECT_TRUE(state.hasAlbums());
  EXPECT_FALSE(state.busy());
  EXPECT_FALSE(state.showEmpty());
}

TEST_F(AlbumsTabStateTest, ASortChangeResetsTheGridOnceAndARescanInsertsInPlace) {
  QSignalSpy resets(state.albums(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(state.albums(), &QAbstractItemModel::rowsInserted);
  lib.library.setAlbumSort(AlbumSortKey::songs);
  EXPECT_EQ(resets.count(), 1);
  lib.library.setAlbumSort(AlbumSortKey::name, false);
  resets.clear();
  TrackList more = someAlbums();
  more.append(librarySong({u"d1"_s, u"Dan"_s, u"Dune"_s}));
  lib.rescan(more);
  EXPECT_EQ(resets.count(), 0);
  ASSERT_EQ(inserts.count(), 1);
  EXPECT_EQ(inserts.at(0).at(1).toInt(), 4);
  EXPECT_EQ(roleTexts(*state.albums(), "name").at(4), u"Dune"_s);
}

TEST_F(AlbumsTabStateTest, WhileOffScreenItWaitsAndCatchesUpWhenShown) {
  state.setActive(false);
  lib.library.setAlbumSort(AlbumSortKey::name, true);
  EXPECT_EQ(roleTexts(*state.albums(), "name").first(), u"Arc"_s);
  state.setActive(true);
  EXPECT_EQ(roleTexts(*state.albums(), "name").first(), u"Crest"_s);
}

TEST_F(AlbumsTabStateTest, TilesCarryTheAlbumArtistThatOpensTheirAlbum) {
  EXPECT_EQ(roleTexts(*state.albums(), "albumArtist"), (QStringList{u"Cat"_s, u"Amy"_s, u"Zed"_s, u"Bob"_s, {}}));
  EXPECT_EQ(roleTexts(*state.albums(), "trackCountText").first(), u"2 tracks"_s);
}

TEST(AlbumsTabColumns, OnePer140PixelsFromTwoToEight) {
  EXPECT_EQ(AlbumsTabState::columnsFor(279), 2);
  EXPECT_EQ(AlbumsTabState::columnsFor(700), 5);
  EXPECT_EQ(AlbumsTabState::columnsFor(2000), 8);
}

TEST(AlbumsTabEmpty, ALibraryWithoutSongsShowsTheEmptyPanelOnlyOnceLoaded) {
  test::GroupsLibrary lib;
  AlbumsTabState state{lib.library};
  EXPECT_TRUE(state.busy());
  EXPECT_FALSE(state.showEmpty());
  lib.load({});
  EXPECT_FALSE(state.busy());
  EXPECT_TRUE(state.showEmpty());
}

TEST(AlbumsTabEmpty, SongsWithoutAlbumsMakeOneUnknownTileAndNoEmptyPanel) {
  test::GroupsLibrary lib;
  lib.load({librarySong({u"x"_s, u"Cat"_s}), librarySong({u"y"_s, u"Dog"_s})});
  AlbumsTabState state{lib.library};
  EXPECT_EQ(roleTexts(*state.albums(), "name"), QStringList{u"Unknown album"_s});
  EXPECT_FALSE(state.showEmpty());
}

// Albums of one name by different album artists are two albums, and each page shows its own.
TEST(AlbumKey, TwoGreatestHitsOfDifferentAlbumArtistsStayApart) {
  test::GroupsLibrary lib;
  lib.load({librarySong({u"Bohemian"_s, u"Queen"_s, u"Greatest Hits"_s, 1981, 1}),
            librarySong({u"Waterloo"_s, u"ABBA"_s, u"Greatest Hits"_s, 1975, 1}),
            librarySong({u"Under Pressure"_s, u"Queen & Bowie"_s, u"Greatest Hits"_s, 1981, 2, 0, {}, u"Queen"_s})});
  AlbumsTabState tab{lib.library};
  EXPECT_EQ(roleTexts(*tab.albums(), "name"), (QStringList{u"Greatest Hits"_s, u"Greatest Hits"_s}));
  EXPECT_EQ(roleTexts(*tab.albums(), "albumArtist"), (QStringList{u"Queen"_s, u"ABBA"_s}));

  test::NotedPlayer player;
  AlbumPageState queen{lib.library, player.hooks()};
  queen.setName(u"Greatest Hits"_s);
  queen.setAlbumArtist(u"Queen"_s);
  EXPECT_EQ(test::roleTexts(*queen.tracks(), "title"), (QStringList{u"Bohemian"_s, u"Under Pressure"_s}));
  AlbumPageState abba{lib.library, player.hooks()};
  abba.setName(u"Greatest Hits"_s);
  abba.setAlbumArtist(u"ABBA"_s);
  EXPECT_EQ(test::roleTexts(*abba.tracks(), "title"), QStringList{u"Waterloo"_s});
  // A page opened by the name alone shows the first album of that name.
  AlbumPageState byName{lib.library, player.hooks()};
  byName.setName(u"Greatest Hits"_s);
  EXPECT_EQ(byName.artist(), u"Queen"_s);
}

}  // namespace
}  // namespace pylo
