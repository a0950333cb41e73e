#include "state/library/library_groups.h"

#include <gtest/gtest.h>

#include "state/library/library_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LibraryGroupsTest : public ::testing::Test, public test::ScanBench {
 protected:
  LibraryGroups groups{settings, scan, [this] { notify(); }};
};

TEST_F(LibraryGroupsTest, GroupsAndFolderAsAlbum) {
  loadOnDisk();
  // "Alpha" of Zed and "Alpha" of Amy are two albums.
  EXPECT_EQ(groups.albums(std::nullopt).size(), 3);
  scan.setFolderAsAlbum(true);
  const auto albums = groups.albums(std::nullopt);
  ASSERT_EQ(albums.size(), 3);
  EXPECT_EQ(albums[1].name, u"x"_s);
  EXPECT_TRUE(groups.artistByName(u"Amy"_s));
  EXPECT_FALSE(groups.artistByName(u"AMY"_s));
}

TEST_F(LibraryGroupsTest, GroupsAreHeldUntilTheRevisionMoves) {
  loadOnDisk();
  const QList<AlbumGroup>& albums = groups.heldAlbums();
  const QList<ArtistGroup>& artists = groups.heldArtists();
  ASSERT_EQ(groups.albumTexts().size(), albums.size());
  ASSERT_EQ(groups.artistTexts().size(), artists.size());
  const AlbumGroup* held = albums.constData();
  scan.noteExternalChange();
  EXPECT_EQ(groups.heldAlbums().constData(), held);
  scan.forget({scan.tracks().first()});
  const QList<AlbumGroup>& after = groups.heldAlbums();
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(after[0].tracks.size(), 1);
  EXPECT_EQ(groups.albumTexts().size(), 2);
}

TEST_F(LibraryGroupsTest, AnOnlyListIsGroupedWithoutTouchingTheHeldGroups) {
  loadOnDisk();
  const AlbumGroup* held = groups.heldAlbums().constData();
  const auto only = groups.albums(TrackList{scan.tracks().first()});
  ASSERT_EQ(only.size(), 1);
  EXPECT_EQ(only[0].name, u"Alpha"_s);
  EXPECT_EQ(groups.heldAlbums().constData(), held);
}

TEST_F(LibraryGroupsTest, SortChoicesAreStoredAndADirectionKeptWhenNotGiven) {
  loadOnDisk();
  const int before = notified;
  groups.setAlbumSort(AlbumSortKey::songs, true);
  EXPECT_EQ(groups.albumSortKey(), AlbumSortKey::songs);
  EXPECT_EQ(settings.albumSortKey(), u"songs"_s);
  groups.setAlbumSort(AlbumSortKey::name, std::nullopt);
  EXPECT_TRUE(groups.albumSortDesc());
  groups.setArtistSort(ArtistSortKey::songs, false);
  EXPECT_EQ(groups.artistSortKey(), ArtistSortKey::songs);
  EXPECT_FALSE(groups.artistSortDesc());
  EXPECT_EQ(notified, before + 3);
  const auto artists = groups.sortedArtists();
  ASSERT_EQ(artists.size(), 3);
  EXPECT_EQ(artists.last().tracks.size(), 1);
  const auto albums = groups.sortedAlbums();
  ASSERT_EQ(albums.size(), 3);
  EXPECT_TRUE(albums.last().unknown);
}

}  // namespace
}  // namespace pylo
