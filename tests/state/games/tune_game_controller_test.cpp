#include "state/games/tune_game_controller.h"

#include <gtest/gtest.h>

#include "domain/games/tune_rules.h"
#include "support/async.h"
#include "support/tune_game_stand_in.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(int i, qint64 ms = 200000) { return test::tuneSong(i, ms); }

class TuneGameControllerTest : public ::testing::Test, protected test::TuneGameStandIn {};

TEST_F(TuneGameControllerTest, NineteenSongsAreTooFew) {
  auto game = make(19);
  EXPECT_FALSE(game->enoughSongs());
  EXPECT_FALSE(game->dailySong());
  EXPECT_EQ(game->dailyBlock(), TuneBlock::tooFewSongs);
  EXPECT_FALSE(game->startDaily());
  EXPECT_FALSE(game->startExtra());
  EXPECT_FALSE(game->extraBlock());
  tracks.append(song(19));
  game->refreshPool();
  EXPECT_FALSE(game->dailyBlock());
}

TEST_F(TuneGameControllerTest, TheDailyRoundIsTheSeededSongAndCountsFromItsStart) {
  auto game = make(25);
  ASSERT_TRUE(game->dailySong());
  EXPECT_EQ(game->dailySong()->id, u"t06"_s);
  ASSERT_TRUE(game->startDaily());
  EXPECT_EQ(game->round()->song.id, u"t06"_s);
  EXPECT_TRUE(game->dailyDone());
  EXPECT_EQ(game->dailyBlock(), TuneBlock::dailyDone);
  EXPECT_FALSE(game->startDaily());
  EXPECT_EQ(saved().played, 1);
  EXPECT_EQ(saved().lastDailySong, u"t06"_s);
  // A new song later that day does not move today's song.
  tracks.append(song(30));
  game->refreshPool();
  EXPECT_EQ(game->dailySong()->id, u"t06"_s);
}

TEST_F(TuneGameControllerTest, ClipsGrowWithTriesAndPauseTheMusicUntilAskedBack) {
  auto game = make(25);
  ASSERT_TRUE(game->startDaily());
  const Track answer = game->round()->song;
  ASSERT_TRUE(test::await(game->playClip()).has_value());
  EXPECT_FALSE(mainPlaying);
  EXPECT_TRUE(game->mainPaused());
  EXPECT_FALSE(game->guess(song(1)));
  ASSERT_TRUE(test::await(game->playClip()).has_value());
  game->skip();
  ASSERT_TRUE(test::await(game->playClip()).has_value());
  ASSERT_EQ(clips.size(), 3);
  const qint64 start = tuneClipStart(answer);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(clips[i].startMs, start);
    EXPECT_EQ(clips[i].lengthMs, qint64(tuneClipSteps[i]) * 1000);
    EXPECT_EQ(clips[i].uri, QUrl::fromLocalFile(u"/music/t06.flac"_s));
  }
  EXPECT_TRUE(game->guess(std::make_shared<const Track>(answer)));
  EXPECT_TRUE(game->round()->over());
  EXPECT_FALSE(game->guess(std::make_shared<const Track>(answer)));
  EXPECT_EQ(saved().won, 1);
  EXPECT_EQ(saved().secondsWon, 4);
  EXPECT_EQ(saved().lastDailyTries, (QList<TuneTry>{TuneTry::wrong, TuneTry::skipped, TuneTry::right}));
  EXPECT_EQ(game->streak(), 1);

  test::await(game->playHook());
  EXPECT_EQ(clips.last().startMs, tuneHookStart(answer));
  EXPECT_EQ(clips.last().lengthMs, 15000);
  EXPECT_FALSE(mainPlaying);
  test::await(game->resumeMain());
  EXPECT_TRUE(mainPlaying);
  EXPECT_FALSE(game->mainPaused());
}

TEST_F(TuneGameControllerTest, LeavingEarlyLosesTheRound) {
  record = TuneStats{3, 3, 3, 2, 2, std::nullopt, u"2026-12-16"_s, std::nullopt, {}}.toText();
  auto game = make(25);
  EXPECT_EQ(game->streak(), 2);
  ASSERT_TRUE(game->startDaily());
  game->skip();
  EXPECT_FALSE(game->guess(song(1)));
  test::await(game->leave());
  EXPECT_TRUE(game->round()->over());
  EXPECT_EQ(saved().lastDailyTries, (QList<TuneTry>{TuneTry::skipped, TuneTry::wrong, TuneTry::skipped,
                                                    TuneTry::skipped, TuneTry::skipped, TuneTry::skipped}));
  EXPECT_EQ(saved().streak, 0);
  EXPECT_EQ(saved().bestStreak, 2);
  EXPECT_EQ(game->streak(), 0);
  EXPECT_TRUE(test::await(game->playClip()).has_value());
  EXPECT_TRUE(clips.isEmpty());
}

TEST_F(TuneGameControllerTest, ExtraRoundsAvoidRecentSongsAndTheDailySong) {
  auto game = make(20);
  const QString daily = game->dailySong()->id;
  QStringList picked;
  for (int i = 0; i < 19; ++i) {
    ASSERT_TRUE(game->startExtra());
    picked.append(game->round()->song.id);
  }
  EXPECT_FALSE(picked.contains(daily));
  // Ten recent songs are held back (half the pool), so no ten in a row repeat.
  for (int i = 0; i + 10 <= picked.size(); ++i) {
    const QStringList window = picked.mid(i, 10);
    EXPECT_EQ(QSet<QString>(window.cbegin(), window.cend()).size(), 10) << i;
  }
  EXPECT_EQ(saved().played, 19);
  // Each extra round left unplayed counts as lost, but never touches the streak or the daily day.
  EXPECT_EQ(saved().won, 0);
  EXPECT_FALSE(saved().lastDailyDay);
}

TEST_F(TuneGameControllerTest, SearchFindsEachSongOnceInTheWholeLibrary) {
  auto game = make(25);
  Track shortOne = *song(40, 10000);
  shortOne.title = u"Tiny Jingle"_s;
  Track copy = *song(41);
  copy.title = u"Song t03 (Live)"_s;
  tracks.append(std::make_shared<const Track>(shortOne));
  tracks.append(std::make_shared<const Track>(copy));
  EXPECT_TRUE(game->search(u"   "_s).isEmpty());
  ASSERT_EQ(game->search(u"tiny"_s).size(), 1);
  EXPECT_EQ(game->search(u"song"_s).size(), 8);
  const TrackList threes = game->search(u"t03"_s);
  EXPECT_EQ(threes.size(), 1);
}

TEST_F(TuneGameControllerTest, ChoicesHoldTheAnswerAndStayTheSame) {
  auto game = make(25);
  EXPECT_TRUE(game->choices().isEmpty());
  ASSERT_TRUE(game->startDaily());
  const TrackList first = game->choices();
  ASSERT_EQ(first.size(), 4);
  QStringList ids;
  for (const TrackPtr& track : first) ids.append(track->id);
  EXPECT_EQ(ids, (QStringList{u"t16"_s, u"t01"_s, u"t23"_s, u"t06"_s}));
  const TrackList again = game->choices();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(again[i]->id, first[i]->id);
}

}  // namespace
}  // namespace pylo
