#include "domain/library/song_positions.h"

#include <gtest/gtest.h>

#include "domain/library/library_songs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::titlesOf;

TEST(SongPositions, ReadsTheSongsAtItsPositionsInTheirOrder) {
  const TrackList songs{librarySong({u"One"_s}), librarySong({u"Two"_s}), librarySong({u"Three"_s})};
  const SongPositions picked(songs, {2, 0, 2});
  ASSERT_EQ(picked.size(), 3);
  EXPECT_EQ(picked.at(0), songs[2]);
  EXPECT_EQ(picked[1], songs[0]);
  QStringList walked;
  for (const TrackPtr& song : picked) walked.append(song->title);
  EXPECT_EQ(walked, (QStringList{u"Three"_s, u"One"_s, u"Three"_s}));
  EXPECT_EQ(picked.toList(), (TrackList{songs[2], songs[0], songs[2]}));
}

TEST(SongPositions, EmptyHasNoSongs) {
  EXPECT_TRUE(SongPositions().isEmpty());
  EXPECT_EQ(SongPositions().begin(), SongPositions().end());
  const SongPositions none(TrackList{librarySong({u"One"_s})}, {});
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(none.toList().isEmpty());
}

TEST(SongPositions, KeepsItsSongsWhenTheirListChangesOrGoes) {
  TrackList songs{librarySong({u"One"_s}), librarySong({u"Two"_s})};
  const SongPositions picked(songs, {1});
  songs[1] = librarySong({u"Other"_s});
  songs.clear();
  EXPECT_EQ(titlesOf(picked), QStringList{u"Two"_s});
}

}  // namespace
}  // namespace pylo
