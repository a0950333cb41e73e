#include "domain/playlists/missing_matches.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& id, const QString& title, const QString& artist, qint64 durationMs = 200000) {
  Track track;
  track.id = id;
  track.ref = u"/m/"_s + id + u".mp3"_s;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

MissingSongMap placeholder(const QString& title, const QString& artist = u"Artist"_s) {
  return {{u"missing:1"_s, MissingSong{.title = title, .artist = artist, .durationMs = 201000}}};
}

TEST(MatchMissingSongsTest, ASureNewSongConfirmedInTheLibraryFillsWithTheLibrarysSong) {
  const TrackPtr fresh = song(u"new"_s, u"Song B"_s, u"Artist"_s);
  const TrackList library = {song(u"a"_s, u"Other"_s, u"Artist"_s), fresh};
  EXPECT_EQ(matchMissingSongs(placeholder(u"Song B"_s), {fresh}, library),
            (MissingMatches{{u"missing:1"_s, u"new"_s}}));
}

TEST(MatchMissingSongsTest, ASongSureAmongTheNewOnesButAmbiguousInTheLibraryStaysMissing) {
  const TrackPtr fresh = song(u"new"_s, u"Song B"_s, u"Artist"_s);
  const TrackList library = {song(u"old"_s, u"Song B"_s, u"Artist"_s), song(u"c"_s, u"C"_s, u"X"_s), fresh};
  EXPECT_TRUE(matchMissingSongs(placeholder(u"Song B"_s), {fresh}, library).isEmpty());
  // Lists of the same length skip the second check.
  EXPECT_EQ(matchMissingSongs(placeholder(u"Song B"_s), {fresh}, {library.first()}).size(), 1);
}

TEST(MatchMissingSongsTest, OnlySureRatingsCountAndEmptyInputsGiveNothing) {
  const TrackList library = {song(u"a"_s, u"Song B"_s, u"Artist"_s, 230000), song(u"b"_s, u"Song C (Live)"_s, u"Artist"_s)};
  EXPECT_TRUE(matchMissingSongs(placeholder(u"Song B"_s), library, library).isEmpty());  // length too far off
  EXPECT_TRUE(matchMissingSongs(placeholder(u"Song C"_s), library, library).isEmpty());  // a version: maybe
  EXPECT_TRUE(matchMissingSongs({}, library, library).isEmpty());
  EXPECT_TRUE(matchMissingSongs(placeholder(u"Song B"_s), {}, library).isEmpty());
}

TEST(MatchMissingSongsTest, AnswersFollowThePlaceholdersOrder) {
  MissingSongMap placeholders = {{u"missing:2"_s, MissingSong{.title = u"Two"_s, .artist = u"Artist"_s}},
                                 {u"missing:1"_s, MissingSong{.title = u"One"_s, .artist = u"Artist"_s}}};
  const TrackList library = {song(u"one"_s, u"One"_s, u"Artist"_s), song(u"two"_s, u"Two"_s, u"Artist"_s)};
  EXPECT_EQ(matchMissingSongs(placeholders, library, library),
            (MissingMatches{{u"missing:2"_s, u"two"_s}, {u"missing:1"_s, u"one"_s}}));
}

}  // namespace
}  // namespace pylo
