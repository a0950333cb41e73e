#include "domain/library/song_view.h"

#include <gtest/gtest.h>

#include "domain/library/group_sort.h"
#include "domain/library/library_songs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::SongSpec;
using test::titlesOf;

struct SortCase {
  const char* name;
  SortKey key;
  bool desc;
  QStringList titles;
};

class SongViewSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(SongViewSort, OrdersWithTieBreaksAndMissingLast) {
  const TrackList songs{librarySong({u"b"_s, u"Zed"_s, u"Alpha"_s, 2001, {}, 30}),
                        librarySong({u"A"_s, {}, {}, {}, {}, 10}),
                        librarySong({u"c"_s, u"zed"_s, u"beta"_s, 1999, {}, 20}),
                        librarySong({u"d"_s, u"Amy"_s, {}, 2001, {}, 40})};
  SongView view;
  view.setSortKey(GetParam().key);
  view.setSortDesc(GetParam().desc);
  SongFacts facts;
  facts.starsFor = [](const QString& id) -> std::optional<int> {
    if (id.endsWith(u"/c.mp3"_s)) return 8;
    if (id.endsWith(u"/d.mp3"_s)) return 2;
    return std::nullopt;
  };
  EXPECT_EQ(titlesOf(filterSort(songs, view, facts)), GetParam().titles);
  view.setSortDesc(!GetParam().desc);
  EXPECT_EQ(titlesOf(reverseSorted(filterSort(songs, view, facts), GetParam().key)), GetParam().titles)
      << "the other direction's list read backwards";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SongViewSort,
    ::testing::Values(SortCase{"title", SortKey::title, false, {u"A"_s, u"b"_s, u"c"_s, u"d"_s}},
                      SortCase{"titleDesc", SortKey::title, true, {u"d"_s, u"c"_s, u"b"_s, u"A"_s}},
                      SortCase{"artist", SortKey::artist, false, {u"d"_s, u"b"_s, u"c"_s, u"A"_s}},
                      SortCase{"artistDesc", SortKey::artist, true, {u"c"_s, u"b"_s, u"d"_s, u"A"_s}},
                      SortCase{"album", SortKey::album, false, {u"b"_s, u"c"_s, u"A"_s, u"d"_s}},
                      SortCase{"year", SortKey::year, false, {u"c"_s, u"b"_s, u"d"_s, u"A"_s}},
                      SortCase{"yearDesc", SortKey::year, true, {u"d"_s, u"b"_s, u"c"_s, u"A"_s}},
                      SortCase{"added", SortKey::added, false, {u"A"_s, u"c"_s, u"b"_s, u"d"_s}},
                      SortCase{"rating", SortKey::rating, false, {u"c"_s, u"d"_s, u"A"_s, u"b"_s}},
                      SortCase{"ratingDesc", SortKey::rating, true, {u"b"_s, u"A"_s, u"d"_s, u"c"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SongViewFilter, KeptEntriesAddUpAndHiddenOnesWin) {
  const TrackList songs{librarySong({u"x1"_s, u"X"_s, u"Y"_s}), librarySong({u"x2"_s, u"X"_s, u"Z"_s}),
                        librarySong({u"t1"_s, u"Other"_s, u"W"_s}), librarySong({u"n"_s, u"Other"_s, u"V"_s})};
  SongFacts facts;
  facts.tagsOf = [](const QString& id) { return id.contains(u"/t1"_s) ? QStringList{u"T"_s} : QStringList(); };
  SongView view;
  view.artist.set(u"X"_s, FilterMode::keep);
  view.tag.set(u"T"_s, FilterMode::keep);
  EXPECT_EQ(titlesOf(filterSort(songs, view, facts)), (QStringList{u"t1"_s, u"x1"_s, u"x2"_s}));
  view.album.set(u"Y"_s, FilterMode::hide);
  EXPECT_EQ(titlesOf(filterSort(songs, view, facts)), (QStringList{u"t1"_s, u"x2"_s}));
}

TEST(SongViewFilter, AnAlbumEntryNamesOneAlbumArtistsAlbumAndAnEntryOfTheNameAloneEvery) {
  const TrackList songs{librarySong({u"q"_s, u"Queen"_s, u"Greatest Hits"_s}),
                        librarySong({u"a"_s, u"ABBA"_s, u"Greatest Hits"_s}), librarySong({u"n"_s, u"ABBA"_s})};
  const QList<AlbumGroup> albums = groupAlbums(songs, false);
  SongView view;
  view.album.set(albumFilterKey(albums[0]), FilterMode::keep);
  EXPECT_EQ(titlesOf(filterSort(songs, view, {})), QStringList{u"q"_s});
  view.album.clear();
  view.album.set(albums[2].name, FilterMode::hide);
  EXPECT_EQ(titlesOf(filterSort(songs, view, {})), (QStringList{u"a"_s, u"q"_s}));
  view.album.clear();
  view.album.set(u"Greatest Hits"_s, FilterMode::hide);
  EXPECT_EQ(titlesOf(filterSort(songs, view, {})), QStringList{u"n"_s});
}

TEST(SongViewFilter, StorageWithoutCloudAnswersKeepsNothingOfTheCloud) {
  const TrackList songs{librarySong({u"a"_s, u"X"_s, u"Y"_s})};
  SongView view;
  view.storage.set(u"cloud"_s, FilterMode::keep);
  EXPECT_TRUE(filterSort(songs, view, {}).isEmpty());
  view.storage.clear();
  view.storage.set(u"device"_s, FilterMode::hide);
  EXPECT_TRUE(filterSort(songs, view, {}).isEmpty());
}

TEST(SongViewFilter, SourceShownAndStamp) {
  SongView view;
  EXPECT_TRUE(view.sourceShown(u"pylo"_s));
  view.source.set(u"spotify"_s, FilterMode::keep);
  EXPECT_FALSE(view.sourceShown(u"pylo"_s));
  EXPECT_FALSE(view.sourcesSeparated());
  view.source.set(u"pylo"_s, FilterMode::keep);
  EXPECT_TRUE(view.sourcesSeparated());

  SongView stamped;
  stamped.setSortKey(SortKey::year);
  stamped.artist.set(u"X"_s, FilterMode::hide);
  EXPECT_EQ(viewStamp(stamped, 2, 4, 0), u"2|4|0|year|false||X=hide|||"_s);
}

TEST(SongGroups, RunsOfEqualHeaders) {
  const TrackList sorted{librarySong({u"a"_s, u"Abba"_s}), librarySong({u"b"_s, u"abba"_s}),
                         librarySong({u"c"_s, u"Abba"_s}), librarySong({u"d"_s, {}, {}, 1999})};
  const auto byArtist = groupSongs(sorted, SortKey::artist, QDateTime::currentDateTime());
  ASSERT_EQ(byArtist.size(), 4);
  EXPECT_EQ(byArtist[3].header, u"Unknown artist"_s);
  const auto byYear = groupSongs(sorted, SortKey::year, QDateTime::currentDateTime());
  ASSERT_EQ(byYear.size(), 2);
  EXPECT_EQ(byYear[0].header, u"Unknown year"_s);
  EXPECT_EQ(byYear[1].header, u"1999"_s);
  EXPECT_EQ(groupSongs(sorted, SortKey::title, QDateTime::currentDateTime()).size(), 1);
}

TEST(SongGroups, AddedByWholeDaysBeforeNow) {
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::LocalTime);
  const auto addedDaysAgo = [&](double days, const QString& title) {
    SongSpec spec{title};
    spec.added = now.toMSecsSinceEpoch() - qint64(days * 24 * 60 * 60 * 1000);
    return librarySong(spec);
  };
  const TrackList newestFirst{addedDaysAgo(0.5, u"a"_s), addedDaysAgo(1.9, u"b"_s), addedDaysAgo(5, u"c"_s),
                              addedDaysAgo(40, u"d"_s), addedDaysAgo(200, u"e"_s), addedDaysAgo(300, u"f"_s)};
  const auto groups = groupSongs(newestFirst, SortKey::added, now);
  QStringList headers;
  for (const SongGroup& group : groups) headers.append(group.header + u':' + QString::number(group.songs.size()));
  EXPECT_EQ(headers, (QStringList{u"Today:2"_s, u"This week:1"_s, u"Last few months:1"_s, u"Earlier:2"_s}));
}

TEST(SavedFilters, RoundTripAndReadRules) {
  SavedFilter filter{u"Mine"_s};
  filter.tag.set(u"Hip-Hop"_s, FilterMode::keep);
  filter.artist.set(u"X"_s, FilterMode::hide);
  const QString json = filter.toJson();
  EXPECT_EQ(json, uR"({"n":"Mine","album":{},"artist":{"X":"hide"},"tag":{"Hip-Hop":"keep"},"source":{},"storage":{}})"_s);
  const QList<SavedFilter> read =
      readSavedFilters({json, u"not json"_s, uR"({"n":"Empty","album":{"a":"maybe"}})"_s,
                        uR"({"n":"Mine","album":{"Other":"keep"}})"_s, uR"({"n":"","album":{"a":"keep"}})"_s});
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].size(), 2);

  SongView view;
  view.album.set(u"Old"_s, FilterMode::keep);
  read[0].applyTo(view);
  EXPECT_TRUE(view.album.isEmpty());
  EXPECT_EQ(view.tag.value(u"Hip-hop"_s), FilterMode::keep);
}

TEST(Autoplay, PrefersPlayableThenAnyNotExcluded) {
  const TrackList sorted{librarySong({u"a"_s}), librarySong({u"b"_s}), librarySong({u"c"_s})};
  const QSet<QString> excluded{sorted[0]->id};
  EXPECT_EQ(autoplayCandidateOf(sorted, excluded, [&](const QString& id) { return id == sorted[2]->id; }), sorted[2]);
  EXPECT_EQ(autoplayCandidateOf(sorted, excluded, [](const QString&) { return false; }), sorted[1]);
  EXPECT_EQ(autoplayCandidateOf(sorted, {sorted[0]->id, sorted[1]->id, sorted[2]->id}, {}), nullptr);
}

TEST(RecentlyAdded, NewestFirstWithLimit) {
  const TrackList songs{librarySong({u"a"_s, {}, {}, {}, {}, 1}), librarySong({u"b"_s, {}, {}, {}, {}, 3}),
                        librarySong({u"c"_s, {}, {}, {}, {}, 2})};
  EXPECT_EQ(titlesOf(newestFirst(songs, 2)), (QStringList{u"b"_s, u"c"_s}));
}

}  // namespace
}  // namespace pylo
