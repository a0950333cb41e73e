#include "state/library/library_searches.h"

#include <gtest/gtest.h>

#include "state/library/library_fixtures.h"
#include "state/library/library_groups.h"
#include "state/library/recent_search_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList titles(const SongPositions& songs) {
  QStringList out;
  for (const TrackPtr& song : songs) out.append(song->title);
  return out;
}

class LibrarySearchesTest : public ::testing::Test, public test::ScanBench {
 protected:
  LibraryGroups groups{settings, scan, [] {}};
  LibrarySearches searches{scan, groups, hooks, [this] { notify(); }};
  SongView searchView;
};

TEST_F(LibrarySearchesTest, SearchCachesFollowTheirKeys) {
  loadOnDisk();
  QString note;
  hooks.noteFor = [&](const QString& id) { return id.endsWith(u"b.mp3"_s) ? note : QString(); };
  EXPECT_TRUE(searches.searchSongsBest(u"wedding"_s).isEmpty());
  note = u"wedding song"_s;
  EXPECT_TRUE(searches.searchSongsBest(u"wedding"_s).isEmpty());
  scan.noteExternalChange();
  EXPECT_EQ(searches.searchSongsBest(u"wedding"_s).size(), 1);

  // "Alpha" of Zed and "Alpha" of Amy.
  const auto& albums = searches.searchAlbums(u"alpha"_s);
  EXPECT_EQ(albums.size(), 2);
  scan.noteExternalChange();
  EXPECT_EQ(&albums, &searches.searchAlbums(u"alpha"_s));
  EXPECT_TRUE(searches.searchAlbums(u"   "_s).isEmpty());
  EXPECT_EQ(searches.searchArtists(u"amy"_s).size(), 2);
  EXPECT_EQ(searches.searchSongsSorted(u"amy"_s, searchView).size(), 2);

  hooks.lyricIds = [&](const QString&) { return QSet<QString>{scan.tracks().first()->id}; };
  searches.setSearchLyrics(true);
  const SongPositions& best = searches.searchSongsBest(u"zzzz"_s);
  ASSERT_EQ(best.size(), 1);
}

TEST_F(LibrarySearchesTest, SortedSearchFollowsTheViewsOrderAndFilters) {
  loadOnDisk();
  // "a" is in every song's texts: A (Zed, Alpha), B (amy), c (Amy, Alpha).
  EXPECT_EQ(titles(searches.searchSongsSorted(u"a"_s, searchView)), (QStringList{u"A"_s, u"B"_s, u"c"_s}));
  searchView.setSortDesc(true);
  EXPECT_EQ(titles(searches.searchSongsSorted(u"a"_s, searchView)), (QStringList{u"c"_s, u"B"_s, u"A"_s}));
  searchView.artist.set(u"Zed"_s, FilterMode::hide);
  EXPECT_EQ(titles(searches.searchSongsSorted(u"a"_s, searchView)), (QStringList{u"c"_s, u"B"_s}));
  SongView picker;
  picker.setSortKey(SortKey::artist);
  EXPECT_EQ(titles(searches.searchSongsSorted(u"alpha"_s, picker)), (QStringList{u"c"_s, u"A"_s}));
  EXPECT_EQ(titles(searches.searchSongsBest(u"a"_s)), (QStringList{u"A"_s, u"B"_s, u"c"_s}));
}

TEST_F(LibrarySearchesTest, TagsAreSearchedAndATagChangeIsSeenAfterTheRevisionMoves) {
  loadOnDisk();
  QStringList tags;
  hooks.tagsOf = [&](const QString& id) { return id.endsWith(u"c.mp3"_s) ? tags : QStringList(); };
  EXPECT_TRUE(searches.searchSongs(u"roadtrip"_s).isEmpty());
  tags = {u"Roadtrip"_s};
  EXPECT_TRUE(searches.searchSongs(u"roadtrip"_s).isEmpty());
  scan.bumpRevision();
  const TrackList found = searches.searchSongs(u"roadtrip"_s);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0]->title, u"c"_s);
}

TEST_F(LibrarySearchesTest, ABlankQueryFindsNothing) {
  loadOnDisk();
  EXPECT_TRUE(searches.searchSongs(u"  "_s).isEmpty());
  EXPECT_TRUE(searches.searchSongsBest(u"  "_s).isEmpty());
  EXPECT_TRUE(searches.searchSongsSorted(u"  "_s, searchView).isEmpty());
  EXPECT_TRUE(searches.searchArtists(u"  "_s).isEmpty());
}

TEST_F(LibrarySearchesTest, TheLyricSwitchNotifiesOnlyWhenItMoves) {
  searches.setSearchLyrics(true);
  searches.setSearchLyrics(true);
  EXPECT_TRUE(searches.searchLyrics());
  EXPECT_EQ(notified, 1);
}

TEST_F(LibrarySearchesTest, RecentSearchesPersistThroughTheStore) {
  RecentSearchStore store(prefs);
  searches.loadRecentSearches(&store);
  searches.rememberSearch(u"ab"_s);
  searches.rememberSearch(u"AB"_s);
  searches.rememberSearch(u"x"_s);
  EXPECT_EQ(searches.recentSearches(), QStringList{u"AB"_s});
  EXPECT_EQ(store.load(), QStringList{u"AB"_s});
  searches.clearRecentSearches();
  EXPECT_TRUE(store.load().isEmpty());
  EXPECT_TRUE(searches.recentSearches().isEmpty());
}

}  // namespace
}  // namespace pylo
