#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "groups_library.h"
#include "ui/library/album_page_state.h"
#include "ui/library/artist_page_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::roleTexts;

TrackPtr timedSong(const QString& title, const QString& artist, const QString& album, int number, qint64 ms) {
  Track track = *librarySong({title, artist, album, {}, number});
  track.durationMs = ms;
  return makeTrack(std::move(track));
}

class AlbumPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.load({timedSong(u"Second"_s, u"Amy"_s, u"Blue"_s, 2, 45'000),
              timedSong(u"First"_s, u"Amy"_s, u"Blue"_s, 1, 45'000),
              timedSong(u"Short"_s, u"Bob"_s, u"Tiny"_s, 1, 29'999)});
    page.setName(u"Blue"_s);
    page.setAlbumArtist(u"Amy"_s);
  }

  test::GroupsLibrary lib;
  test::NotedPlayer player;
  AlbumPageState page{lib.library, player.hooks()};
  QAbstractItemModelTester tester{page.tracks(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(AlbumPageTest, ShowsTheAlbumInAlbumOrderWithItsLength) {
  ASSERT_TRUE(page.found());
  EXPECT_EQ(page.title(), u"Blue"_s);
  EXPECT_EQ(page.artist(), u"Amy"_s);
  // 90,000 ms is 1.5 minutes, which rounds up.
  EXPECT_EQ(page.countLine(), u"2 tracks \u00B7 2 min"_s);
  EXPECT_EQ(roleTexts(*page.tracks(), "title"), (QStringList{u"First"_s, u"Second"_s}));
  EXPECT_EQ(roleTexts(*page.tracks(), "position"), (QStringList{u"1"_s, u"2"_s}));
  EXPECT_EQ(roleTexts(*page.tracks(), "durationText").first(), u"0:45"_s);
  EXPECT_TRUE(roleTexts(*page.tracks(), "rowKey").first().startsWith(u"album-0-"_s));
  page.setName(u"Tiny"_s);
  page.setAlbumArtist({});
  EXPECT_EQ(page.countLine(), u"1 track \u00B7 0 min"_s);
}

TEST_F(AlbumPageTest, PlayShuffleAndARowHandTheWholeAlbumOverOnce) {
  page.play();
  page.shuffle();
  page.playFrom(1);
  ASSERT_EQ(player.calls.size(), 3);
  const QStringList album{u"First"_s, u"Second"_s};
  EXPECT_EQ(player.calls[0].kind, u"play"_s);
  EXPECT_EQ(player.calls[0].titles, album);
  EXPECT_EQ(player.calls[0].index, 0);
  EXPECT_EQ(player.calls[0].shuffle, std::optional<bool>(false));
  EXPECT_EQ(player.calls[1].kind, u"shuffle"_s);
  EXPECT_EQ(player.calls[1].titles, album);
  EXPECT_EQ(player.calls[2].index, 1);
  EXPECT_EQ(player.calls[2].shuffle, std::nullopt);
}

TEST_F(AlbumPageTest, TheQueuesCurrentSongIsMarked) {
  player.currentId = lib.library.tracks().at(0)->id;  // "Second"
  page.playerChanged();
  EXPECT_EQ(roleTexts(*page.tracks(), "current"), (QStringList{u"false"_s, u"true"_s}));
}

TEST_F(AlbumPageTest, AnAlbumThatIsGoneIsNotFound) {
  lib.rescan({lib.library.tracks().at(2)});
  EXPECT_FALSE(page.found());
  EXPECT_EQ(page.tracks()->count(), 0);
  page.play();
  EXPECT_TRUE(player.calls.isEmpty());
  AlbumPageState blank{lib.library, player.hooks()};
  EXPECT_FALSE(blank.found());
  page.setName(u"Tiny"_s);
  page.setAlbumArtist(u"Someone else"_s);
  EXPECT_FALSE(page.found());
}

class ArtistPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.load({librarySong({u"a1"_s, u"Amy"_s, u"Blue"_s}), librarySong({u"b1"_s, u"Bob"_s, u"Blue"_s}),
              librarySong({u"a2"_s, u"Amy"_s}), librarySong({u"a3"_s, u"Amy"_s, u"Red"_s})});
    page.setName(u"Amy"_s);
  }

  test::GroupsLibrary lib;
  test::NotedPlayer player;
  ArtistPageState page{lib.library, lib.marks, player.hooks()};
};

TEST_F(ArtistPageTest, TheRailHoldsTheAlbumsOfTheArtistsOwnSongs) {
  ASSERT_TRUE(page.found());
  EXPECT_EQ(roleTexts(*page.albums(), "name"), (QStringList{u"Blue"_s, u"Red"_s, u"Unknown album"_s}));
  EXPECT_EQ(roleTexts(*page.albums(), "trackCount"), (QStringList{u"1"_s, u"1"_s, u"1"_s}));
  EXPECT_EQ(page.countLine(), u"3 songs \u00B7 3 albums"_s);
  EXPECT_EQ(roleTexts(*page.tracks(), "subtitle"), (QStringList{u"Blue"_s, u"Unknown album"_s, u"Red"_s}));
  page.play();
  ASSERT_EQ(player.calls.size(), 1);
  EXPECT_EQ(player.calls[0].titles, (QStringList{u"a1"_s, u"a2"_s, u"a3"_s}));
}

struct StarsCase {
  const char* name;
  std::vector<int> picks;
  int shown;
};

class ArtistStarsTest : public ArtistPageTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(ArtistStarsTest, PicksSetTheRatingAndTheSameValueClearsIt) {
  for (int value : GetParam().picks) page.pickStars(value);
  EXPECT_EQ(page.stars(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArtistStarsTest,
                         ::testing::Values(StarsCase{"none", {}, -1}, StarsCase{"one", {7}, 7},
                                           StarsCase{"sameClears", {4, 4}, -1}, StarsCase{"another", {4, 6}, 6},
                                           StarsCase{"clampedHigh", {12}, 10},
                                           StarsCase{"clampedThenSame", {12, 10}, -1},
                                           StarsCase{"clampedLow", {-3}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArtistPageTest, TheLikeAndTheClearReachTheMarks) {
  QSignalSpy marks(&page, &ArtistPageState::marksChanged);
  page.pickStars(6);
  page.toggleLike();
  EXPECT_TRUE(page.liked());
  EXPECT_EQ(page.likeLabel(), u"Unlike"_s);
  EXPECT_TRUE(lib.marks.isLiked(u"Amy"_s));
  page.clearStars();
  EXPECT_EQ(page.stars(), -1);
  page.toggleLike();
  EXPECT_EQ(page.likeLabel(), u"Like"_s);
  EXPECT_EQ(marks.count(), 4);
}

TEST_F(ArtistPageTest, AnArtistWhoseSongsLeftIsNotFound) {
  lib.rescan({lib.library.tracks().at(1)});
  EXPECT_FALSE(page.found());
  EXPECT_EQ(page.tracks()->count(), 0);
  EXPECT_EQ(page.albums()->count(), 0);
}

TEST_F(ArtistPageTest, ThePlayingStateFollowsThePlayer) {
  QSignalSpy playing(&page, &ArtistPageState::playingChanged);
  player.playing = true;
  page.playerChanged();
  page.playerChanged();
  EXPECT_TRUE(page.songPlaying());
  EXPECT_EQ(playing.count(), 1);
}

}  // namespace
}  // namespace pylo
