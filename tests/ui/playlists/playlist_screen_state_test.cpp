#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "playlists_fixture.h"
#include "core/text/formatting.h"
#include "support/async.h"
#include "ui/playlists/playlist_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::missingA;
using test::missingSong;
using test::playlistSong;
using test::missingB;

QStringList roleTexts(const QAbstractItemModel& model, const QByteArray& role) {
  const int key = model.roleNames().key(role);
  QStringList out;
  for (int i = 0; i < model.rowCount(); ++i) out.append(model.data(model.index(i, 0), key).toString());
  return out;
}

class PlaylistScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.addSongs({playlistSong(u"s1"_s, u"One"_s, 61'000), playlistSong(u"s2"_s, u"Two"_s, 120'000),
                    playlistSong(u"s3"_s, u"Three"_s, 59'000)});
  }

  std::unique_ptr<PlaylistScreenState> makePage(qint64 id, bool withPicker = false) {
    PlaylistScreenPorts ports;
    ports.trackFor = [this](const QString& one) { return world.trackFor(one); };
    ports.libraryById = [this] { return world.songs; };
    ports.player.playFrom = [this](const TrackList& tracks, int index, std::optional<bool>) {
      played.append({int(tracks.size()), index});
    };
    ports.player.shuffle = [this](const TrackList& tracks) { shuffled = int(tracks.size()); };
    if (withPicker) ports.openPicker = [this](qint64 playlist) { picked = playlist; };
    ports.goLibrary = [this] { wentToLibrary = true; };
    ports.confirm = [this](RemoveQuestion question) -> QCoro::Task<bool> {
      asked.append(question);
      co_return answer;
    };
    auto page = std::make_unique<PlaylistScreenState>(world.playlists, world.favorites, world.selection, &world.toasts,
                                                      std::move(ports));
    page->setPlaylistId(id);
    return page;
  }

  qint64 playlistOf(const QStringList& ids, const MissingSongMap& missing = {}) {
    return world.playlists.createWithTracks(u"Mix"_s, ids, missing).id;
  }

  test::PlaylistsWorld world;
  QList<std::pair<int, int>> played;
  int shuffled = -1;
  std::optional<qint64> picked;
  bool wentToLibrary = false;
  QList<RemoveQuestion> asked;
  bool answer = true;
};

TEST_F(PlaylistScreenTest, ShowsThePlaylistsSongsPlaceholdersAndCounts) {
  MissingSongMap missing{{missingA, missingSong(u"Gone"_s, u"Someone"_s, 200'000)}};
  missing[0].second.candidates = {u"s3"_s};
  const qint64 id = playlistOf({u"s1"_s, missingA, u"nowhere"_s, u"s2"_s}, missing);
  const auto page = makePage(id);
  QAbstractItemModelTester tester(page->lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_TRUE(page->found());
  EXPECT_EQ(page->title(), u"Mix"_s);
  // 61 s and 120 s: three minutes and a second.
  EXPECT_EQ(page->countLine(), u"2 tracks \u00B7 "_s + fmtTotalTime(std::chrono::seconds(181)));
  EXPECT_EQ(roleTexts(*page->lines(), "title"), (QStringList{u"One"_s, u"Gone"_s, u"Two"_s}));
  EXPECT_EQ(roleTexts(*page->lines(), "subtitle")[1], u"Someone \u00B7 Not on this device"_s);
  EXPECT_EQ(roleTexts(*page->lines(), "placeholder"), (QStringList{u"false"_s, u"true"_s, u"false"_s}));
  EXPECT_EQ(page->placeholderCount(), 1);
  EXPECT_EQ(page->missingCountText(), u"1 song not on this device"_s);
  // The placeholder's candidate is a library song: it waits for a check.
  EXPECT_EQ(page->toCheckCount(), 1);
  EXPECT_EQ(page->toCheckText(), u"1 song to check"_s);
  EXPECT_FALSE(page->noneHere());
  EXPECT_EQ(page->scope(), u"playlist:"_s + QString::number(id));
}

TEST_F(PlaylistScreenTest, ANamelessOrUnknownIdIsNotFound) {
  EXPECT_FALSE(makePage(0)->found());
  EXPECT_FALSE(makePage(42)->found());
}

TEST_F(PlaylistScreenTest, OnlyPlaceholdersShowNoneHereAndNoPlayRow) {
  const qint64 id = playlistOf({missingA, missingB}, {{missingA, missingSong(u"A"_s, {})}, {missingB, missingSong(u"B"_s, u"b"_s)}});
  const auto page = makePage(id);
  EXPECT_TRUE(page->noneHere());
  EXPECT_FALSE(page->hasRows());
  EXPECT_TRUE(page->listShown());
  EXPECT_EQ(page->placeholderCount(), 2);
  EXPECT_EQ(page->countLine(), u"No tracks"_s);
}

TEST_F(PlaylistScreenTest, AnEmptyPlaylistOffersAddingSongsOnlyWhereThePickerExists) {
  const qint64 id = playlistOf({});
  const auto bare = makePage(id);
  EXPECT_FALSE(bare->listShown());
  EXPECT_EQ(bare->emptyTitle(), u"No tracks yet"_s);
  EXPECT_FALSE(bare->canAddSongs());
  EXPECT_TRUE(bare->emptyAction().isEmpty());
  const auto withPicker = makePage(id, true);
  EXPECT_EQ(withPicker->emptyAction(), u"+ Add songs"_s);
  withPicker->emptyActionTapped();
  EXPECT_EQ(picked, id);
}

TEST_F(PlaylistScreenTest, PlayingARowHandsEveryRowOverFromItsPositionAmongTheRows) {
  const qint64 id = playlistOf({missingA, u"s1"_s, u"s2"_s}, {{missingA, missingSong(u"A"_s, {})}});
  const auto page = makePage(id);
  page->play(2);
  page->play(0);  // a placeholder line does not play
  page->playAll();
  page->shuffleAll();
  ASSERT_EQ(played.size(), 2);
  EXPECT_EQ(played[0], std::make_pair(2, 1));
  EXPECT_EQ(played[1], std::make_pair(2, 0));
  EXPECT_EQ(shuffled, 2);
}

TEST_F(PlaylistScreenTest, TheSecondOccurrenceLeavesAloneAndUndoPutsItBack) {
  const qint64 id = playlistOf({u"s1"_s, u"s2"_s, u"s1"_s});
  const auto page = makePage(id);
  EXPECT_EQ(roleTexts(*page->lines(), "lineKey"), (QStringList{u"s1#1"_s, u"s2#1"_s, u"s1#2"_s}));
  page->remove(u"s1#2"_s);
  EXPECT_EQ(world.playlists.byId(id)->ids, (QStringList{u"s1"_s, u"s2"_s}));
  EXPECT_EQ(world.toasts.message(), u"Removed \u201COne\u201D"_s);
  EXPECT_EQ(world.toasts.actionLabel(), u"Undo"_s);
  world.toasts.runAction(world.toasts.serial());
  EXPECT_EQ(world.playlists.byId(id)->ids, (QStringList{u"s1"_s, u"s2"_s, u"s1"_s}));
}

TEST_F(PlaylistScreenTest, RemovingThroughTheSelectionTakesEveryOccurrence) {
  const qint64 id = playlistOf({u"s1"_s, u"s2"_s, u"s1"_s, u"s3"_s});
  const auto page = makePage(id);
  EXPECT_TRUE(test::await(page->removeSelected({world.trackFor(u"s1"_s)})));
  EXPECT_EQ(world.playlists.byId(id)->ids, (QStringList{u"s2"_s, u"s3"_s}));
  EXPECT_EQ(world.toasts.message(), u"Removed 2 songs"_s);
  EXPECT_TRUE(asked.isEmpty());
  world.toasts.runAction(world.toasts.serial());
  EXPECT_EQ(world.playlists.byId(id)->ids, (QStringList{u"s1"_s, u"s2"_s, u"s1"_s, u"s3"_s}));
}

TEST_F(PlaylistScreenTest, TwentySongsGoWithoutAQuestionAndTwentyOneAskFirst) {
  QStringList ids;
  TrackList tracks;
  for (int i = 0; i < 21; ++i) {
    const QString one = u"n"_s + QString::number(i);
    world.addSongs({playlistSong(one, u"Song "_s + QString::number(i))});
    ids.append(one);
    tracks.append(world.trackFor(one));
  }
  const qint64 id = playlistOf(ids);
  const auto page = makePage(id);
  answer = false;
  EXPECT_FALSE(test::await(page->removeSelected(tracks)));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, u"Remove 21 songs?"_s);
  EXPECT_EQ(asked[0].body, u"21 songs will come out of \u201CMix\u201D. The files stay on your device."_s);
  EXPECT_EQ(world.playlists.byId(id)->ids.size(), 21);
  EXPECT_TRUE(test::await(page->removeSelected(tracks.mid(0, 20))));
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(world.playlists.byId(id)->ids, QStringList{u"n20"_s});
}

TEST_F(PlaylistScreenTest, LikedModeUnlikesAndUndoLikesAgainInTheFormerOrder) {
  for (const QString& one : {u"s1"_s, u"s2"_s, u"s3"_s}) world.favorites.toggle(one, *world.trackFor(one));
  const auto page = makePage(Playlist::likedId);
  EXPECT_TRUE(page->liked());
  EXPECT_EQ(page->title(), u"Liked songs"_s);
  // Newest like first.
  EXPECT_EQ(roleTexts(*page->lines(), "title"), (QStringList{u"Three"_s, u"Two"_s, u"One"_s}));
  page->remove(u"s2#1"_s);
  EXPECT_EQ(world.favorites.ids(), (QStringList{u"s1"_s, u"s3"_s}));
  EXPECT_EQ(world.toasts.message(), u"Unliked \u201CTwo\u201D"_s);
  world.toasts.runAction(world.toasts.serial());
  EXPECT_EQ(world.favorites.ids(), (QStringList{u"s1"_s, u"s2"_s, u"s3"_s}));
  EXPECT_EQ(page->placeholderCount(), 0);
  EXPECT_EQ(page->scope(), u"playlist:-1"_s);
}

TEST_F(PlaylistScreenTest, LikedModeWithoutLikesLeadsToTheLibrary) {
  const auto page = makePage(Playlist::likedId);
  EXPECT_FALSE(page->listShown());
  EXPECT_EQ(page->emptyTitle(), u"No liked songs yet"_s);
  EXPECT_EQ(page->emptyAction(), u"Browse library"_s);
  page->emptyActionTapped();
  EXPECT_TRUE(wentToLibrary);
}

TEST_F(PlaylistScreenTest, ALongPressSelectsTheSongInThePagesScopeAndMarksBothOccurrences) {
  const qint64 id = playlistOf({u"s1"_s, u"s2"_s, u"s1"_s});
  const auto page = makePage(id);
  page->longPress(0);
  EXPECT_TRUE(page->selecting());
  EXPECT_EQ(world.selection.scope(), page->scope());
  EXPECT_EQ(roleTexts(*page->lines(), "selected"), (QStringList{u"true"_s, u"false"_s, u"true"_s}));
  ASSERT_NE(page->bar(), nullptr);
  QStringList labels;
  for (const QVariant& action : page->bar()->actions()) labels.append(action.toMap().value(u"label"_s).toString());
  EXPECT_TRUE(labels.contains(u"Remove"_s));
}

TEST_F(PlaylistScreenTest, LinesKeepTheirPlaceWhenAnEntryAboveGoes) {
  const qint64 id = playlistOf({u"s1"_s, u"s2"_s, u"s3"_s});
  const auto page = makePage(id);
  QAbstractItemModelTester tester(page->lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  int resets = 0;
  QObject::connect(page->lines(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  world.playlists.removeTrackAt(id, 0);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(roleTexts(*page->lines(), "lineKey"), (QStringList{u"s2#1"_s, u"s3#1"_s}));
}

TEST(RemoveQuestion, NamesOneSongOrCountsThemForAPlaylistOrTheLikedSongs) {
  const TrackList one{playlistSong(u"s1"_s, u"One"_s)};
  const TrackList two{playlistSong(u"s1"_s, u"One"_s), playlistSong(u"s2"_s, u"Two"_s)};
  const RemoveQuestion likedOne = removeQuestion(true, one, {});
  EXPECT_EQ(likedOne.title, u"Unlike this song?"_s);
  EXPECT_EQ(likedOne.body, u"\u201COne\u201D will come out of your Liked songs. The file stays on your device."_s);
  EXPECT_EQ(likedOne.confirm, u"Unlike"_s);
  const RemoveQuestion likedTwo = removeQuestion(true, two, {});
  EXPECT_EQ(likedTwo.title, u"Unlike 2 songs?"_s);
  EXPECT_EQ(likedTwo.body, u"2 songs will come out of your Liked songs. The files stay on your device."_s);
  const RemoveQuestion playlistOne = removeQuestion(false, one, u"Mix"_s);
  EXPECT_EQ(playlistOne.title, u"Remove from playlist?"_s);
  EXPECT_EQ(playlistOne.body, u"\u201COne\u201D will come out of \u201CMix\u201D. The file stays on your device."_s);
  EXPECT_EQ(playlistOne.confirm, u"Remove"_s);
}

struct FillCase {
  const char* name;
  FillRun run;
  QString text;
  double progress;
  QString line;
  bool stoppable;
};

class FillBannerTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillBannerTest, ReadsTheRunForThisPlaylist) {
  const FillCase& c = GetParam();
  const std::optional<FillBanner> banner = fillBannerFor(c.run, 7);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->text, c.text);
  EXPECT_DOUBLE_EQ(banner->progress, c.progress);
  EXPECT_EQ(banner->progressLine, c.line);
  EXPECT_EQ(banner->stoppable, c.stoppable);
}

INSTANTIATE_TEST_SUITE_P(
    States, FillBannerTest,
    ::testing::Values(FillCase{"waiting", {3, 7, false, 10, 2, 1}, u"Starting Deezer fill\u2026"_s, -1, {}, false},
                      FillCase{"filling", {7, {}, false, 10, 5, 3}, u"Filling from Deezer previews"_s, 0.5,
                               u"5 of 10 \u00B7 3 found"_s, true},
                      FillCase{"noTotal", {7, {}, false, 0, 0, 0}, u"Filling from Deezer previews"_s, -1,
                               u"0 of 0 \u00B7 0 found"_s, true},
                      FillCase{"stopping", {7, {}, true, 4, 1, 0}, u"Stopping\u2026"_s, 0.25,
                               u"1 of 4 \u00B7 0 found"_s, false}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(FillBanner, IsNoneForAnotherPlaylistsRun) {
  EXPECT_FALSE(fillBannerFor({3, 4, false, 10, 1, 1}, 7));
}

}  // namespace
}  // namespace pylo
