#include "state/library/song_views.h"

#include <gtest/gtest.h>

#include "state/library/library_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SongViewsTest : public ::testing::Test, public test::ScanBench {
 protected:
  SongViews views{settings, scan, hooks, [this] { notify(); }};
};

TEST_F(SongViewsTest, TheLibraryViewStartsFromTheSavedSortAndSavesOnlyItsOwnChanges) {
  test::await(settings.setSortKey(u"year"_s));
  test::await(settings.setSortDesc(true));
  SongViews reopened{settings, scan, hooks, [] {}};
  EXPECT_EQ(reopened.libraryView().sortKey(), SortKey::year);
  EXPECT_TRUE(reopened.libraryView().sortDesc());
  reopened.setSortDesc(false, &reopened.libraryView());
  EXPECT_FALSE(settings.sortDesc());
  reopened.setSortKey(SortKey::artist, &reopened.searchView());
  reopened.setSortDesc(true, &reopened.searchView());
  EXPECT_EQ(settings.sortKey(), u"year"_s);
  EXPECT_FALSE(settings.sortDesc());
  EXPECT_EQ(reopened.searchView().sortKey(), SortKey::artist);
}

TEST_F(SongViewsTest, SortedSongsAreHeldUntilAnInputChanges) {
  loadOnDisk();
  const TrackList& first = views.sortedSongs();
  EXPECT_EQ(&first, &views.sortedSongs());
  views.setSortKey(SortKey::artist, nullptr);
  EXPECT_EQ(settings.sortKey(), u"artist"_s);
  const TrackList sorted = views.sortedSongs();
  ASSERT_EQ(sorted.size(), 3);
  EXPECT_EQ(sorted[0]->title, u"B"_s);
  const auto groups = views.songGroups();
  ASSERT_EQ(groups.size(), 3);
  EXPECT_EQ(groups[0].header, u"amy"_s);
}

TEST_F(SongViewsTest, AnOutsideChangeSortsAgainAndADroppedListIsMadeAgain) {
  loadOnDisk();
  int rated = 0;
  hooks.starsFor = [&](const QString& id) -> std::optional<int> {
    ++rated;
    return id.endsWith(u"c.mp3"_s) ? 10 : 2;
  };
  views.setSortKey(SortKey::rating, nullptr);
  EXPECT_EQ(views.sortedSongs().first()->title, u"c"_s);
  const int asked = rated;
  views.sortedSongs();
  EXPECT_EQ(rated, asked);
  scan.noteExternalChange();
  views.sortedSongs();
  EXPECT_GT(rated, asked);
  views.dropSorted();
  EXPECT_EQ(views.sortedSongs().size(), 3);
}

TEST_F(SongViewsTest, FiltersCycleAndSave) {
  FilterMap& artists = views.libraryView().artist;
  views.cycleFilter(artists, u"X"_s);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::keep);
  views.cycleFilter(artists, u"X"_s);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::hide);
  views.saveCurrentFilter(u"  Mine "_s, nullptr);
  views.cycleFilter(artists, u"X"_s);
  EXPECT_TRUE(artists.isEmpty());
  views.saveCurrentFilter(u"Empty"_s, nullptr);
  views.saveCurrentFilter(u"   "_s, nullptr);
  ASSERT_EQ(views.savedFilters().size(), 1);
  EXPECT_EQ(views.savedFilters()[0].name, u"Mine"_s);
  views.applySavedFilter(views.savedFilters()[0], nullptr);
  EXPECT_EQ(artists.value(u"X"_s), FilterMode::hide);
  views.libraryView().tag.set(u"T"_s, FilterMode::keep);
  const int before = notified;
  views.clearTagFilter(u"T"_s);
  views.clearTagFilter(u"T"_s);
  EXPECT_EQ(notified, before + 1);
  views.deleteSavedFilter(u"Mine"_s);
  EXPECT_TRUE(views.savedFilters().isEmpty());
}

TEST_F(SongViewsTest, CollapsedGroupsToggle) {
  views.toggleGroupCollapsed(u"Amy"_s);
  EXPECT_TRUE(views.collapsedGroups().contains(u"Amy"_s));
  views.toggleGroupCollapsed(u"Amy"_s);
  EXPECT_TRUE(views.collapsedGroups().isEmpty());
  EXPECT_EQ(notified, 2);
}

TEST_F(SongViewsTest, AutoplayAndRecentlyAdded) {
  loadOnDisk();
  hooks.playable = [](const QString&) { return false; };
  const TrackPtr candidate = views.autoplayCandidate({});
  ASSERT_TRUE(candidate);
  EXPECT_EQ(candidate->title, u"A"_s);
  QSet<QString> all;
  for (const TrackPtr& track : scan.tracks()) all.insert(track->id);
  EXPECT_FALSE(views.autoplayCandidate(all));
  EXPECT_EQ(views.recentlyAdded(1).size(), 1);
}

}  // namespace
}  // namespace pylo
