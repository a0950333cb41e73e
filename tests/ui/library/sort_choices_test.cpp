#include "ui/library/sort_choices.h"

#include "l10n/messages.h"
#include "ui/library/library_songs_fixture.h"
#include "ui/library/sort_labels.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SortChoicesTest : public test::LibrarySongsTest {};

TEST_F(SortChoicesTest, NothingStoredMarksTheNameKeysAscending) {
  load(fiveSongs());
  SortChoices songs(library, SortChoices::Kind::songs);
  EXPECT_EQ(songs.title(), "Sort songs by");
  EXPECT_EQ(songs.labels(),
            (QStringList{"Title", "Artist", "Album", "Duration", "Added date", "Year", "Rating", "Skips"}));
  EXPECT_EQ(songs.currentIndex(), 0);
  EXPECT_FALSE(songs.descending());
  SortChoices albums(library, SortChoices::Kind::albums);
  EXPECT_EQ(albums.labels(), (QStringList{"Album name", "Artist", "Song count", "Year", "Recently added"}));
  EXPECT_EQ(albums.currentKey(), "name");
  SortChoices artists(library, SortChoices::Kind::artists);
  EXPECT_EQ(artists.labels(), (QStringList{"Artist name", "Song count", "Album count", "Recently added"}));
  EXPECT_EQ(artists.currentKey(), "name");
}

TEST_F(SortChoicesTest, AStoredKeyThatNoLongerExistsSortsByTitle) {
  test::await(settings.setSortKey(u"mood"_s));
  load(fiveSongs());
  SortChoices songs(library, SortChoices::Kind::songs);
  EXPECT_EQ(songs.currentKey(), "title");
}

TEST_F(SortChoicesTest, PickingAKeyKeepsTheDirectionAndIsStored) {
  load(fiveSongs());
  SortChoices songs(library, SortChoices::Kind::songs);
  QSignalSpy changed(&songs, &SortChoices::changed);
  songs.setDescending(true);
  songs.pick(5);
  EXPECT_EQ(songs.currentKey(), "year");
  EXPECT_TRUE(songs.descending());
  EXPECT_EQ(settings.sortKey(), "year");
  EXPECT_TRUE(settings.sortDesc());
  EXPECT_EQ(songs.linkText(), u"Year \u2193"_s);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(SortChoicesTest, TheAlbumDirectionStoresTheKeyAgain) {
  load(fiveSongs());
  SortChoices albums(library, SortChoices::Kind::albums);
  albums.pick(3);
  albums.setDescending(true);
  EXPECT_EQ(library.albumSortKey(), AlbumSortKey::year);
  EXPECT_TRUE(library.albumSortDesc());
  EXPECT_EQ(settings.albumSortKey(), "year");
  EXPECT_EQ(albums.linkText(), u"Year \u2193"_s);
  SortChoices artists(library, SortChoices::Kind::artists);
  artists.pick(2);
  EXPECT_EQ(artists.linkText(), u"Albums \u2191"_s);
}

TEST_F(SortChoicesTest, AHeadClickTurnsTheSortingColumnAndStartsAnotherAscending) {
  load(fiveSongs());
  library.setSortDesc(true);
  SortChoices songs(library, SortChoices::Kind::songs);
  QSignalSpy told(&library, &LibraryController::changed);
  songs.headClicked("artist");
  EXPECT_EQ(library.sortKey(), SortKey::artist);
  EXPECT_FALSE(library.sortDesc());
  EXPECT_FALSE(settings.sortDesc());
  EXPECT_EQ(told.count(), 1) << "the list sorts once";
  songs.headClicked("artist");
  EXPECT_TRUE(library.sortDesc());
  songs.headClicked("artist");
  EXPECT_FALSE(library.sortDesc());
  songs.headClicked("nothing");
  EXPECT_EQ(library.sortKey(), SortKey::artist);
}

TEST_F(SortChoicesTest, TheBarOfAnotherViewSaysAddedAndLeavesTheLibrarysSortAlone) {
  load(fiveSongs());
  SortChoices picker(library, SortChoices::Kind::songs, "picker");
  picker.pick(4);
  picker.setDescending(true);
  EXPECT_EQ(picker.barText(), u"Added \u2193"_s);
  EXPECT_EQ(picker.labels().at(picker.currentIndex()), "Added date");
  EXPECT_EQ(library.sortKey(), SortKey::title);
  EXPECT_FALSE(library.sortDesc());
  EXPECT_EQ(settings.sortKey(), "title");
  EXPECT_FALSE(picker.filterActive());
  library.cycleFilter(library.pickerView().artist, "Amy");
  EXPECT_TRUE(picker.filterActive());
}

TEST(SortLabels, EveryKeyHasItsWordsInEveryPlace) {
  const L& words = L::of();
  EXPECT_EQ(songSortName(SortKey::added, words), "Added date");
  EXPECT_EQ(songSortBarName(SortKey::added, words), "Added");
  EXPECT_EQ(songSortBarName(SortKey::rating, words), "Rating");
  EXPECT_EQ(albumSortShortName(AlbumSortKey::songs, words), "Songs");
  EXPECT_EQ(albumSortShortName(AlbumSortKey::added, words), "Added");
  EXPECT_EQ(artistSortShortName(ArtistSortKey::name, words), words.poName());
  EXPECT_EQ(artistSortName(ArtistSortKey::albums, words), "Album count");
}

}  // namespace
}  // namespace pylo
