#include "domain/library/library_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "domain/library/library_songs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::SongSpec;
using test::titlesOf;

TEST(LibrarySearch, RanksBestMatches) {
  const TrackList songs{librarySong({u"Songs"_s, u"X"_s, u"Love Songs"_s}), librarySong({u"Endless Love"_s, u"X"_s}),
                        librarySong({u"Tune"_s, u"Loveless"_s}), librarySong({u"Lovely Day"_s, u"X"_s}),
                        librarySong({u"Love"_s, u"X"_s}), librarySong({u"Other"_s, u"X"_s})};
  const SongSearchIndex index(songs, {}, {});
  const std::vector<qsizetype> matches = index.matchingPositions(FuzzyQuery(u"love"_s));
  EXPECT_EQ(matches, (std::vector<qsizetype>{0, 1, 2, 3, 4}));
  EXPECT_EQ(titlesOf(index.rankedBest(matches, u"love"_s)),
            (QStringList{u"Love"_s, u"Lovely Day"_s, u"Tune"_s, u"Endless Love"_s, u"Songs"_s}));
}

TEST(LibrarySearch, OrdersEqualRanksByLowerCasedTitle) {
  const TrackList songs{librarySong({u"a Love b"_s}), librarySong({u"Z love"_s}), librarySong({u"B love"_s}),
                        librarySong({u"mellow"_s})};
  const SongSearchIndex index(songs, {}, {});
  EXPECT_EQ(titlesOf(index.rankedBest({0, 1, 2}, u"love"_s)), (QStringList{u"a Love b"_s, u"B love"_s, u"Z love"_s}));
  EXPECT_TRUE(index.rankedBest({}, u"love"_s).isEmpty());
}

// A few matches are ordered by sorting them, many by one walk over the library in title
// order; songs that match nothing around them choose the way, never the answer.
class LibrarySearchRanking : public testing::TestWithParam<int> {};

TEST_P(LibrarySearchRanking, GivesTheSameOrderWithFewOrManyMatches) {
  TrackList songs;
  for (int i = 0; i < GetParam(); ++i) songs.append(librarySong({u"Filler "_s + QString::number(i), u"Nobody"_s}));
  const qsizetype first = songs.size();
  songs.append({librarySong({u"Songs"_s, u"X"_s, u"Love Songs"_s}), librarySong({u"Endless Love"_s, u"X"_s}),
                librarySong({u"Love"_s, u"Second"_s}), librarySong({u"Tune"_s, u"Loveless"_s}),
                librarySong({u"Lovely Day"_s, u"X"_s}), librarySong({u"Love"_s, u"First"_s})});
  const SongSearchIndex index(songs, {}, {});
  std::vector<qsizetype> matches;
  for (qsizetype i = first; i < songs.size(); ++i) matches.push_back(i);
  const SongPositions best = index.rankedBest(matches, u"love"_s);
  EXPECT_EQ(titlesOf(best), (QStringList{u"Love"_s, u"Love"_s, u"Lovely Day"_s, u"Tune"_s, u"Endless Love"_s, u"Songs"_s}));
  // Equal titles keep the library's order.
  ASSERT_EQ(best.size(), 6);
  EXPECT_EQ(best[0]->artist, u"Second"_s);
  EXPECT_EQ(best[1]->artist, u"First"_s);
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, LibrarySearchRanking, testing::Values(0, 200));

// Enough matches to be ranked in several slices side by side: the answer is still one sort
// by rank, then lower-cased title, then library order.
TEST(LibrarySearch, RanksALargeLibraryAsOneSort) {
  static const QStringList words{u"Love"_s, u"lovely"_s, u"Glove"_s, u"Cloven"_s, u"Alive"_s, u"LOVE"_s};
  TrackList songs;
  for (int i = 0; i < 20'000; ++i) {
    const QString title = words[i % 6] + (i % 5 == 0 ? QString() : u" "_s + QString::number(i % 97));
    songs.append(librarySong({title, words[(i / 6) % 6], words[(i / 36) % 6], {}, {}, 0, u"/m/"_s + QString::number(i)}));
  }
  const SongSearchIndex index(songs, {}, {});
  const std::vector<qsizetype> matches = index.matchingPositions(FuzzyQuery(u"love"_s));
  ASSERT_GT(matches.size(), size_t(16'384));
  std::vector<qsizetype> expected = matches;
  const auto rankOf = [&](qsizetype i) {
    return searchRank(u"love"_s, songs[i]->title.toLower(), songs[i]->artist.toLower(), songs[i]->album.toLower());
  };
  std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
    const int rankA = rankOf(a), rankB = rankOf(b);
    if (rankA != rankB) return rankA < rankB;
    return songs[a]->title.toLower() < songs[b]->title.toLower();
  });
  EXPECT_EQ(index.rankedBest(matches, u"love"_s).positions(), expected);
}

TEST(LibrarySearch, ARebuiltIndexAnswersAsANewOne) {
  TrackList before;
  for (int i = 0; i < 50; ++i) before.append(librarySong({u"Lamp "_s + QString::number(i), u"Artist"_s}));
  const TrackList after{librarySong({u"Lovely Day"_s, u"X"_s}), librarySong({u"Lamp"_s, u"Love"_s}),
                        librarySong({u"Love"_s, u"Y"_s})};
  SongSearchIndex reused(before, {}, {});
  reused.rebuild(after, {}, [](const QString& id) { return id.contains(u"Lamp"_s) ? u"lovely"_s : QString(); });
  const SongSearchIndex fresh(after, {}, [](const QString& id) { return id.contains(u"Lamp"_s) ? u"lovely"_s : QString(); });
  for (const QString& query : {u"love"_s, u"lamp"_s, u"artist"_s}) {
    const std::vector<qsizetype> matches = fresh.matchingPositions(FuzzyQuery(query));
    EXPECT_EQ(reused.matchingPositions(FuzzyQuery(query)), matches) << query.toStdString();
    EXPECT_EQ(titlesOf(reused.rankedBest(matches, query)), titlesOf(fresh.rankedBest(matches, query)));
  }
  EXPECT_EQ(titlesOf(reused.matching(FuzzyQuery(u"love"_s))), (QStringList{u"Lovely Day"_s, u"Lamp"_s, u"Love"_s}));
}

TEST(LibrarySearch, PutsMatchesInTheOrderOfAView) {
  const TrackList songs{librarySong({u"One"_s}), librarySong({u"Two"_s}), librarySong({u"Three"_s}),
                        librarySong({u"Four"_s})};
  const SongSearchIndex index(songs, {}, {});
  // The view shows 3, 1, 0 (song 2 is filtered out of it).
  EXPECT_EQ(titlesOf(index.inOrderOf({0, 2, 3}, {3, 1, 0})), (QStringList{u"Four"_s, u"One"_s}));
  EXPECT_TRUE(index.inOrderOf({}, {3, 1, 0}).isEmpty());
  EXPECT_EQ(titlesOf(index.inOrderOf({0, 1, 2, 3}, {2, 0, 3, 1})),
            (QStringList{u"Three"_s, u"One"_s, u"Four"_s, u"Two"_s}));
}

TEST(LibrarySearch, MatchesTagsNotesAndLyricIds) {
  const TrackList songs{librarySong({u"One"_s}), librarySong({u"Two"_s}), librarySong({u"Three"_s})};
  const SongSearchIndex index(
      songs, [](const QString& id) { return id.contains(u"One"_s) ? QStringList{u"Workout"_s} : QStringList(); },
      [](const QString& id) { return id.contains(u"Two"_s) ? u"for the wedding"_s : QString(); });
  EXPECT_EQ(titlesOf(index.matching(FuzzyQuery(u"workout"_s))), QStringList{u"One"_s});
  EXPECT_EQ(titlesOf(index.matching(FuzzyQuery(u"wedding"_s))), QStringList{u"Two"_s});
  EXPECT_EQ(titlesOf(index.matching(FuzzyQuery(u"zzz"_s), {songs[2]->id})), QStringList{u"Three"_s});
  EXPECT_TRUE(index.matching(FuzzyQuery(u"   "_s)).isEmpty());
}

TEST(LibrarySearch, ALargeLibraryMatchesInOrderAcrossItsSlices) {
  TrackList songs;
  std::vector<qsizetype> expected;
  for (int i = 0; i < 20'000; ++i) {
    const bool lamp = i % 7 == 0;
    songs.append(librarySong({(lamp ? u"Lamp "_s : u"Song "_s) + QString::number(i)}));
    if (lamp) expected.push_back(i);
  }
  const SongSearchIndex index(songs, {}, {});
  EXPECT_EQ(index.matchingPositions(FuzzyQuery(u"lamp"_s)), expected);
  EXPECT_EQ(index.matching(FuzzyQuery(u"lamp"_s)).size(), qsizetype(expected.size()));
}

TEST(RecentSearches, DedupesIgnoringCaseAndKeepsEight) {
  QStringList recent = withRecentSearch({}, u"ab"_s);
  recent = withRecentSearch(recent, u" AB "_s);
  EXPECT_EQ(recent, QStringList{u"AB"_s});
  EXPECT_EQ(withRecentSearch(recent, u"x"_s), recent);
  for (int i = 0; i < 8; ++i) recent = withRecentSearch(recent, u"query "_s + QString::number(i));
  EXPECT_EQ(recent.size(), 8);
  EXPECT_EQ(recent.first(), u"query 7"_s);
  EXPECT_FALSE(recent.contains(u"AB"_s));
}

}  // namespace
}  // namespace pylo
