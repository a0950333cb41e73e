#include "domain/home/home_rails.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A generated library: song n of album n / 4 by artist n / 8, added at minute n.
HomeRailInputs library(int songs) {
  HomeRailInputs inputs;
  for (int n = 0; n < songs; ++n) {
    Track track;
    track.id = u"local|/m/%1.mp3"_s.arg(n);
    track.sourceId = u"local"_s;
    track.ref = u"/m/%1.mp3"_s.arg(n);
    track.title = u"Song %1"_s.arg(n);
    track.artist = u"Artist %1"_s.arg(n / 8);
    track.album = n % 13 == 12 ? QString() : u"Album %1"_s.arg(n / 4);
    track.added = 1'700'000'000'000LL + n * 60'000LL;
    TrackPtr made = makeTrack(std::move(track));
    inputs.byId.insert(made->id, made);
    inputs.tracks.append(made);
  }
  return inputs;
}

QString id(int n) { return u"local|/m/%1.mp3"_s.arg(n); }

QStringList titles(const TrackList& tracks) {
  QStringList out;
  for (const TrackPtr& track : tracks) out.append(track->title);
  return out;
}

TEST(HomeRails, RecentlyAddedHoldsTheFourNewestSongs) {
  const HomeRails rails = computeHomeRails(library(50));
  EXPECT_EQ(titles(rails.added), (QStringList{u"Song 49"_s, u"Song 48"_s, u"Song 47"_s, u"Song 46"_s}));
  EXPECT_EQ(rails.librarySongs, 50);
  EXPECT_TRUE(rails.recent.isEmpty());
  EXPECT_TRUE(rails.mostPlayed.isEmpty());
  EXPECT_TRUE(rails.dayParts.isEmpty());
}

TEST(HomeRails, RecentSongsThatLeftTheLibraryAreSkippedAndAtMostEightKept) {
  HomeRailInputs inputs = library(40);
  inputs.recents = {id(3), u"local|/gone.mp3"_s, id(1), id(2), id(4), id(5), id(6), id(7), id(8), id(9), id(10)};
  const HomeRails rails = computeHomeRails(inputs);
  EXPECT_EQ(titles(rails.recent), (QStringList{u"Song 3"_s, u"Song 1"_s, u"Song 2"_s, u"Song 4"_s, u"Song 5"_s,
                                               u"Song 6"_s, u"Song 7"_s, u"Song 8"_s}));
}

TEST(HomeRails, RotationCollectsTwoAlbumsAndTwoArtistsOfTheRecentSongs) {
  HomeRailInputs inputs = library(40);
  // Song 12 has no album tag; 13 shares album 3 with 12 and 14; 20 is on album 5 by artist 2.
  inputs.recents = {id(12), id(13), id(14), id(20), id(30)};
  const HomeRails rails = computeHomeRails(inputs);
  ASSERT_EQ(rails.rotationAlbums.size(), 2);
  EXPECT_EQ(rails.rotationAlbums.at(0).name, u"Album 3"_s);
  EXPECT_EQ(titles(rails.rotationAlbums.at(0).tracks), (QStringList{u"Song 13"_s, u"Song 14"_s, u"Song 15"_s}));
  EXPECT_EQ(rails.rotationAlbums.at(1).name, u"Album 5"_s);
  ASSERT_EQ(rails.rotationArtists.size(), 2);
  EXPECT_EQ(rails.rotationArtists.at(0).name, u"Artist 1"_s);
  EXPECT_EQ(rails.rotationArtists.at(0).tracks.size(), 8);
  EXPECT_EQ(rails.rotationArtists.at(1).name, u"Artist 2"_s);
}

TEST(HomeRails, MostPlayedAndTheDayPartsFollowTheListenCounts) {
  HomeRailInputs inputs = library(20);
  inputs.playCounts.set(id(1), 3);
  inputs.playCounts.set(id(2), 9);
  inputs.playCounts.set(u"local|/gone.mp3"_s, 50);
  inputs.playCounts.set(id(3), 3);
  OrderedMap<qint64> nightOnly;
  nightOnly.set(u"night"_s, 4);
  OrderedMap<qint64> mornings;
  mornings.set(u"morning"_s, 2);
  mornings.set(u"evening"_s, 0);
  inputs.dayPartPlays.set(id(1), nightOnly);
  inputs.dayPartPlays.set(id(2), mornings);
  const HomeRails rails = computeHomeRails(inputs);
  // Equal counts keep the order in which they were first counted.
  EXPECT_EQ(titles(rails.mostPlayed), (QStringList{u"Song 2"_s, u"Song 1"_s, u"Song 3"_s}));
  EXPECT_EQ(rails.mostPlayedCounts, (QList<qint64>{9, 3, 3}));
  ASSERT_EQ(rails.dayParts.size(), 2);
  EXPECT_EQ(rails.dayParts.at(0).part, DayPart::morning);
  EXPECT_EQ(titles(rails.dayParts.at(0).tracks), QStringList{u"Song 2"_s});
  EXPECT_EQ(rails.dayParts.at(1).part, DayPart::night);
  EXPECT_EQ(titles(rails.dayParts.at(1).tracks), QStringList{u"Song 1"_s});
}

TEST(HomeRails, PlaylistsCountTheirKnownSongsAndLikesResolveNewestFirst) {
  HomeRailInputs inputs = library(10);
  inputs.likedNewestFirst = {id(5), u"local|/gone.mp3"_s, id(2)};
  Playlist known{7, u"Road"_s, {u"missing:x"_s, id(1), id(4)}, {}, u"/covers/p7.img"_s, std::nullopt};
  Playlist empty{8, u"Nothing"_s, {}, {}, std::nullopt, std::nullopt};
  inputs.playlists = {known, empty};
  const HomeRails rails = computeHomeRails(inputs);
  EXPECT_EQ(titles(rails.liked), (QStringList{u"Song 5"_s, u"Song 2"_s}));
  ASSERT_EQ(rails.playlists.size(), 2);
  EXPECT_EQ(rails.playlists.at(0).entries, 3);
  EXPECT_EQ(titles(rails.playlists.at(0).tracks), (QStringList{u"Song 1"_s, u"Song 4"_s}));
  EXPECT_EQ(rails.playlists.at(0).firstTrack, nullptr) << "its first entry is a placeholder";
  EXPECT_EQ(rails.playlists.at(0).cover, u"/covers/p7.img"_s);
  EXPECT_EQ(rails.playlists.at(1).entries, 0);
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(HomeRailsOnThisDay, TheNearestEarlierYearWhoseSongIsStillKnownIsShown) {
  HomeRailInputs inputs = library(10);
  inputs.today = QDate(2026, 12, 17);
  auto day = [&inputs](const QDate& date, const QString& id, qint64 ms) {
    DayListening listening;
    listening.trackMs.set(id, ms);
    listening.trackMs.set(u"local|/m/0.mp3"_s, ms / 2);
    inputs.listening.days.set(listen_days::dayKey(date), listening);
  };
  day(QDate(2025, 12, 17), u"local|/gone.mp3"_s, 90'000);
  day(QDate(2024, 12, 17), u"local|/m/7.mp3"_s, 60'000);
  day(QDate(2023, 12, 17), u"local|/m/3.mp3"_s, 80'000);
  day(QDate(2026, 12, 17), u"local|/m/9.mp3"_s, 99'000);
  HomeRails rails = computeHomeRails(inputs);
  ASSERT_NE(rails.onThisDay, nullptr);
  EXPECT_EQ(rails.onThisDay->title, u"Song 7"_s) << "last year's song left the library";
  EXPECT_EQ(rails.onThisDayYears, 2);

  inputs.today = QDate(2026, 12, 18);
  rails = computeHomeRails(inputs);
  EXPECT_EQ(rails.onThisDay, nullptr);
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(HomeRailsPins, PinsThatNoLongerResolveMakeNoTileButStillCountAsStored) {
  HomeRailInputs inputs = library(12);
  inputs.playlists = {Playlist{3, u"Road"_s, {u"local|/gone.mp3"_s, id(4)}, {}, std::nullopt, std::nullopt}};
  inputs.pins = {{PinKind::song, id(2)},        {PinKind::song, u"local|/gone.mp3"_s},
                 {PinKind::album, u"Album 1"_s}, {PinKind::artist, u"Artist 1"_s},
                 {PinKind::playlist, u"3"_s},    {PinKind::playlist, u"99"_s},
                 {PinKind::album, u"Nowhere"_s}};
  const HomeRails rails = computeHomeRails(inputs);
  ASSERT_EQ(rails.pinned.size(), 4);
  EXPECT_EQ(rails.pinned.at(0).name, u"Song 2"_s);
  EXPECT_EQ(rails.pinned.at(1).name, u"Album 1"_s);
  EXPECT_EQ(titles(rails.pinned.at(1).tracks), (QStringList{u"Song 4"_s, u"Song 5"_s, u"Song 6"_s, u"Song 7"_s}));
  EXPECT_EQ(rails.pinned.at(2).tracks.size(), 4) << "Artist 1 sang songs 8 to 11";
  EXPECT_EQ(rails.pinned.at(3).name, u"Road"_s);
  EXPECT_EQ(rails.pinned.at(3).cover->title, u"Song 4"_s) << "the first entry that resolves";

  inputs.pins = {{PinKind::song, u"local|/gone.mp3"_s}};
  const HomeRails none = computeHomeRails(inputs);
  EXPECT_TRUE(none.pinned.isEmpty());
  EXPECT_TRUE(none.pinsStored);
}

}  // namespace
}  // namespace pylo
