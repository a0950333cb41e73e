#include "domain/library/group_sort.h"

#include <gtest/gtest.h>

#include "domain/library/library_songs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::SongSpec;
using test::titlesOf;

QStringList namesOf(const auto& groups) {
  QStringList names;
  for (const auto& group : groups) names.append(group.name);
  return names;
}

TEST(AlbumGroups, UnknownAlbumLastAndArtistFromFirstSong) {
  const TrackList songs{librarySong({u"s1"_s, u"Solo"_s}), librarySong({u"s2"_s, u"B"_s, u"Same"_s, {}, {}, 0, u"/a/x.mp3"_s, u"AA1"_s}),
                        librarySong({u"s3"_s, u"C"_s, u"Same"_s, {}, {}, 0, u"/b/y.mp3"_s, u"AA1"_s}),
                        librarySong({u"s4"_s, u"Other"_s})};
  const auto albums = groupAlbums(songs, false);
  ASSERT_EQ(albums.size(), 2);
  EXPECT_EQ(albums[0].name, u"Same"_s);
  EXPECT_EQ(albums[0].artist, u"AA1"_s);
  EXPECT_EQ(albums[0].tracks.size(), 2);
  EXPECT_EQ(albums[1].name, u"Unknown album"_s);
  EXPECT_TRUE(albums[1].unknown);
  EXPECT_EQ(albums[1].artist, u"Solo"_s);
  EXPECT_EQ(albums[1].tracks.size(), 2);
  EXPECT_EQ(albums[1].keyArtist(), QString());
}

// One album title by two album artists is two albums; the album artist falls back to the artist.
TEST(AlbumGroups, AlbumsOfOneNameByDifferentAlbumArtistsStayApart) {
  const TrackList songs{librarySong({u"q1"_s, u"Queen"_s, u"Greatest Hits"_s}),
                        librarySong({u"a1"_s, u"ABBA"_s, u"Greatest Hits"_s}),
                        librarySong({u"q2"_s, u"Queen & Bowie"_s, u"Greatest Hits"_s, {}, {}, 0, {}, u"Queen"_s})};
  const auto albums = groupAlbums(songs, false);
  ASSERT_EQ(albums.size(), 2);
  EXPECT_EQ(albums[0].artist, u"Queen"_s);
  EXPECT_EQ(titlesOf(albums[0].tracks), (QStringList{u"q1"_s, u"q2"_s}));
  EXPECT_EQ(albums[1].artist, u"ABBA"_s);
  EXPECT_TRUE(isAlbum(albums[1], u"Greatest Hits"_s, u"ABBA"_s));
  EXPECT_FALSE(isAlbum(albums[0], u"Greatest Hits"_s, u"ABBA"_s));
  EXPECT_TRUE(isAlbum(albums[0], u"Greatest Hits"_s, {}));
  // The album filter names each of them apart, and each song's entry is its album's.
  EXPECT_NE(albumFilterKey(albums[0]), albumFilterKey(albums[1]));
  EXPECT_EQ(albumFilterKeyOf(*songs[2]), albumFilterKey(albums[0]));
  EXPECT_EQ(albumFilterKeyOf(*songs[1]), albumFilterKey(albums[1]));
}

struct FolderCase {
  QString ref;
  QString album;
  std::optional<QString> folderAlbum;
};

class FolderAlbum : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderAlbum, NamesTheHoldingFolderUnlessGeneric) {
  EXPECT_EQ(folderAlbumOf(*librarySong({u"t"_s, u"a"_s, GetParam().album, {}, {}, 0, GetParam().ref})),
            GetParam().folderAlbum);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderAlbum,
                         ::testing::Values(FolderCase{u"D:\\Mixes\\Summer 2019\\track.mp3"_s, {}, u"Summer 2019"_s},
                                           FolderCase{u"/home/u/Mixes//Summer/track.mp3"_s, {}, u"Summer"_s},
                                           FolderCase{u"/home/u/MUSIC/track.mp3"_s, {}, std::nullopt},
                                           FolderCase{u"/home/u/Downloads/track.mp3"_s, {}, std::nullopt},
                                           FolderCase{u"/home/u/Mixes/track.mp3"_s, u"Tagged"_s, std::nullopt},
                                           FolderCase{u"track.mp3"_s, {}, std::nullopt}));

TEST(AlbumGroups, FolderAsAlbumAndTrackOrder) {
  const TrackList songs{librarySong({u"b"_s, u"A"_s, {}, {}, {}, 0, u"/m/Summer/b.mp3"_s}),
                        librarySong({u"Z"_s, u"A"_s, {}, {}, 3, 0, u"/m/Summer/z.mp3"_s}),
                        librarySong({u"a"_s, u"A"_s, {}, {}, 3, 0, u"/m/Summer/a.mp3"_s}),
                        librarySong({u"loose"_s, u"A"_s, {}, {}, {}, 0, u"/m/Music/l.mp3"_s})};
  const auto albums = groupAlbums(songs, true);
  ASSERT_EQ(albums.size(), 2);
  EXPECT_EQ(albums[0].name, u"Summer"_s);
  EXPECT_FALSE(albums[0].unknown);
  EXPECT_EQ(titlesOf(albums[0].tracks), (QStringList{u"Z"_s, u"a"_s, u"b"_s}));
  EXPECT_TRUE(albums[1].unknown);
}

TEST(AlbumGroups, SortByYearKeepsUndatedBeforeUnknown) {
  const TrackList songs{librarySong({u"1"_s, u"A"_s, u"Old"_s, 1990}), librarySong({u"2"_s, u"A"_s, u"Undated"_s}),
                        librarySong({u"3"_s, u"A"_s}), librarySong({u"4"_s, u"A"_s, u"b New"_s, 2020}),
                        librarySong({u"5"_s, u"A"_s, u"a New"_s, 2020})};
  const auto albums = groupAlbums(songs, false);
  EXPECT_EQ(namesOf(sortAlbums(albums, AlbumSortKey::year, true)),
            (QStringList{u"a New"_s, u"b New"_s, u"Old"_s, u"Undated"_s, u"Unknown album"_s}));
  EXPECT_EQ(namesOf(sortAlbums(albums, AlbumSortKey::name, false)),
            (QStringList{u"a New"_s, u"b New"_s, u"Old"_s, u"Undated"_s, u"Unknown album"_s}));
  EXPECT_EQ(albumYear(albums[0]), 1990);
}

TEST(ArtistGroups, CountsAlbumsAndPutsUnknownLast) {
  const TrackList songs{librarySong({u"1"_s, {}}), librarySong({u"2"_s, u"B"_s}), librarySong({u"3"_s, u"B"_s, u"X"_s}),
                        librarySong({u"4"_s, u"a"_s})};
  const auto artists = groupArtists(songs);
  EXPECT_EQ(namesOf(artists), (QStringList{u"B"_s, u"a"_s, u"Unknown artist"_s}));
  EXPECT_EQ(artists[0].albumCount, 2);
  EXPECT_EQ(artists[1].albumCount, 1);
  EXPECT_EQ(namesOf(sortArtists(artists, ArtistSortKey::name, false)),
            (QStringList{u"a"_s, u"B"_s, u"Unknown artist"_s}));
  EXPECT_EQ(namesOf(sortArtists(artists, ArtistSortKey::songs, true)),
            (QStringList{u"B"_s, u"a"_s, u"Unknown artist"_s}));
}

}  // namespace
}  // namespace pylo
