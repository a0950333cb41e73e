#include "state/library/library_tabs.h"

#include <gtest/gtest.h>

#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/library/selection_controller.h"
#include "state/library/track_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList titles(const TrackList& songs) {
  QStringList out;
  for (const TrackPtr& song : songs) out.append(song->title);
  return out;
}

// Four songs: A (Zed, Alpha), B (amy, no album), c (Amy, Alpha), d (Zed, Beta).
class LibraryTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({u"/m"_s}));
    test::fillThreeSongs(source);
    source.onDisk.append(test::fileSong(u"/m/d.mp3"_s, u"d"_s, u"Zed"_s, u"Beta"_s));
    source.loadScanned = true;
    source.cached = source.onDisk;
    test::await(library.init());
  }

  TrackPtr song(const QString& title) {
    for (const TrackPtr& track : library.tracks())
      if (track->title == title) return track;
    return nullptr;
  }

  TrackList filed() const {
    return filedTracks(favorites, library.byId(), playlists,
                       [this](const QString& id) { return library.byId().value(id); });
  }
  TrackList shuffleOf(LibraryTab tab) { return shuffleQueueForTab(library, tab, [this] { return filed(); }); }

  Preferences prefs;
  SettingsStore settings{prefs};
  test::FakeLibrarySource source;
  test::ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  FavoritesStore favoritesStore{prefs, u"likedIds"_s, u"likedSnapshots"_s};
  FavoritesController favorites{favoritesStore};
  SelectionController selection;
  PlaylistList playlists;
};

TEST_F(LibraryTabsTest, TheSongsTabShufflesItsFilteredListInItsOrder) {
  library.setSortKey(SortKey::title);
  library.setSortDesc(true);
  EXPECT_EQ(titles(shuffleOf(LibraryTab::songs)), (QStringList{u"d"_s, u"c"_s, u"B"_s, u"A"_s}));
  library.cycleFilter(library.libraryView().artist, u"Zed"_s);
  EXPECT_EQ(titles(shuffleOf(LibraryTab::songs)), (QStringList{u"d"_s, u"A"_s}));
}

TEST_F(LibraryTabsTest, TheSongsTabShufflesItsOwnSongsWhileTheSourceFilterHidesThem) {
  library.cycleFilter(library.libraryView().source, u"pylo"_s);
  library.cycleFilter(library.libraryView().source, u"pylo"_s);
  library.cycleFilter(library.libraryView().album, u"Alpha"_s);
  ASSERT_FALSE(library.libraryView().sourceShown(u"pylo"_s));
  EXPECT_EQ(titles(shuffleOf(LibraryTab::songs)), (QStringList{u"A"_s, u"c"_s}));
  EXPECT_TRUE(librarySelectable(library).isEmpty()) << "select-all covers nothing the list does not show";
}

TEST_F(LibraryTabsTest, AlbumsAndArtistsShuffleEverySongGroupByGroupWhateverTheFilters) {
  library.cycleFilter(library.libraryView().artist, u"Zed"_s);
  const TrackList albums = shuffleOf(LibraryTab::albums);
  const TrackList artists = shuffleOf(LibraryTab::artists);
  EXPECT_EQ(albums.size(), 4);
  EXPECT_EQ(artists.size(), 4);
  QStringList expectedAlbums;
  for (const AlbumGroup& group : library.albums()) expectedAlbums += titles(group.tracks);
  EXPECT_EQ(titles(albums), expectedAlbums);
  QStringList expectedArtists;
  for (const ArtistGroup& group : library.artists()) expectedArtists += titles(group.tracks);
  EXPECT_EQ(titles(artists), expectedArtists);
}

TEST_F(LibraryTabsTest, ThePlaylistsTabShufflesTheLikedSongsThenEveryPlaylistsSongsOnce) {
  playlists = {Playlist{.id = 1, .name = u"Empty"_s}};
  EXPECT_TRUE(shuffleOf(LibraryTab::playlists).isEmpty()) << "nothing filed: the screen shows its toast";
  favorites.toggle(song(u"c"_s)->id, *song(u"c"_s));
  favorites.toggle(song(u"A"_s)->id, *song(u"A"_s));
  favorites.toggle(u"local|/gone.mp3"_s, *test::fileSong(u"/gone.mp3"_s, u"gone"_s));
  playlists.append(Playlist{.id = 2, .name = u"Road trip"_s,
                            .ids = {song(u"d"_s)->id, u"missing:1"_s, song(u"c"_s)->id, song(u"d"_s)->id}});
  playlists.append(Playlist{.id = 3, .name = u"Mix"_s, .ids = {song(u"B"_s)->id, song(u"A"_s)->id}});
  EXPECT_EQ(titles(shuffleOf(LibraryTab::playlists)), (QStringList{u"A"_s, u"c"_s, u"d"_s, u"B"_s}))
      << "newest like first, then the playlists in order; each song once, missing entries left out";
}

TEST_F(LibraryTabsTest, OnlyThePlaylistsTabAsksForTheFiledSongs) {
  int asked = 0;
  const auto counting = [&asked] {
    ++asked;
    return TrackList{};
  };
  for (LibraryTab tab : {LibraryTab::songs, LibraryTab::albums, LibraryTab::artists})
    EXPECT_FALSE(shuffleQueueForTab(library, tab, counting).isEmpty());
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(shuffleQueueForTab(library, LibraryTab::playlists, counting).isEmpty());
  EXPECT_EQ(asked, 1);
}

TEST_F(LibraryTabsTest, AnEmptyLibraryHasNothingToShuffleOrPlay) {
  EXPECT_TRUE(libraryHasAnySongs(library));
  Preferences otherPrefs;
  SettingsStore otherSettings{otherPrefs};
  test::FakeLibrarySource empty;
  LibraryController none{otherSettings, empty, true, &timers};
  test::await(none.init());
  EXPECT_FALSE(libraryHasAnySongs(none));
  for (LibraryTab tab : {LibraryTab::songs, LibraryTab::albums, LibraryTab::artists, LibraryTab::playlists})
    EXPECT_TRUE(shuffleQueueForTab(none, tab, [this] { return filed(); }).isEmpty());
}

TEST_F(LibraryTabsTest, HasAnySongsIgnoresTheViewsFilters) {
  library.cycleFilter(library.libraryView().artist, u"Nobody"_s);
  ASSERT_TRUE(library.sortedSongs().isEmpty());
  EXPECT_TRUE(libraryHasAnySongs(library));
}

TEST_F(LibraryTabsTest, SelectedTracksComeInListOrderThenInSelectionOrder) {
  library.setSortKey(SortKey::title);
  const TrackList selectable{song(u"A"_s), song(u"B"_s)};
  selection.enter(song(u"d"_s)->id);
  selection.toggle(song(u"B"_s)->id);
  selection.toggle(u"local|/gone.mp3"_s);
  selection.toggle(song(u"c"_s)->id);
  selection.toggle(song(u"A"_s)->id);
  EXPECT_EQ(titles(selectedTracks(selection, selectable, library.byId())),
            (QStringList{u"A"_s, u"B"_s, u"d"_s, u"c"_s}))
      << "the list's order first, each song once; an id the library lacks is left out";
}

TEST_F(LibraryTabsTest, SelectableIsTheLibraryListWhileItsOwnSongsShow) {
  library.cycleFilter(library.libraryView().artist, u"Zed"_s);
  EXPECT_EQ(titles(librarySelectable(library)), titles(library.sortedSongs()));
  library.cycleFilter(library.libraryView().source, u"pylo"_s);
  EXPECT_EQ(librarySelectable(library).size(), 2) << "keeping the own songs keeps them selectable";
}

}  // namespace
}  // namespace pylo
