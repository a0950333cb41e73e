#include "state/games/lyric_gap_controller.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/tune_game_stand_in.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LyricGapControllerTest : public ::testing::Test, protected test::TuneGameStandIn {
 protected:
  std::unique_ptr<LyricGapController> open(int songs) { return makeLyricGap(songs); }
  LyricGapStats savedGap() const { return LyricGapStats::fromText(record); }
};

TEST_F(LyricGapControllerTest, FourSongsAreTooFewAndTheDailyRoundStartsOncePerDay) {
  auto four = open(4);
  EXPECT_EQ(four->dailyBlock(), LyricGapBlock::tooFewSongs);
  EXPECT_FALSE(four->startDaily());
  EXPECT_FALSE(four->startExtra());
  auto game = open(6);
  EXPECT_EQ(game->pool().size(), 6);
  ASSERT_TRUE(game->startDaily());
  EXPECT_EQ(game->round()->questions.size(), 5);
  EXPECT_EQ(game->dailyBlock(), LyricGapBlock::dailyDone);
  EXPECT_FALSE(game->startDaily());
  EXPECT_EQ(savedGap().played, 1);
}

TEST_F(LyricGapControllerTest, AQuestionPlaysItsLineThenAsksAndScores) {
  auto game = open(6);
  ASSERT_TRUE(game->startDaily());
  const LyricGapQuestion first = game->round()->questions[0];
  EXPECT_FALSE(game->pick(first.answer())) << "no pick while the line plays";
  test::await(game->playLine());
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(clips[0].startMs, first.from());
  EXPECT_EQ(clips[0].lengthMs, first.length());
  EXPECT_TRUE(game->mainPaused());
  EXPECT_EQ(timers.started().back(), std::chrono::milliseconds(first.length() + 300));
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(game->phase(), LyricGapPhase::asking);
  EXPECT_TRUE(game->pick(first.answer()));
  EXPECT_EQ(game->phase(), LyricGapPhase::answered);
  EXPECT_EQ(game->questionIndex(), 0);
  game->next();
  test::settle();
  EXPECT_EQ(game->phase(), LyricGapPhase::listening);
  EXPECT_EQ(game->questionIndex(), 1);
  EXPECT_EQ(clips.size(), 2);
  game->revealNow();
  EXPECT_EQ(game->phase(), LyricGapPhase::asking);
  // Showing the line by hand drops its timer.
  EXPECT_EQ(timers.pending(), 0);
  test::await(game->leave());
  EXPECT_EQ(game->phase(), LyricGapPhase::over);
  EXPECT_EQ(savedGap().asked, 5);
  EXPECT_EQ(savedGap().right, 1);
  EXPECT_EQ(savedGap().lastDailyMarks, (QList<TuneTry>{TuneTry::right, TuneTry::wrong, TuneTry::wrong,
                                                       TuneTry::wrong, TuneTry::wrong}));
  EXPECT_FALSE(mainPlaying) << "the music waits for the listener";
  test::await(game->resumeMain());
  EXPECT_TRUE(mainPlaying);
}

TEST_F(LyricGapControllerTest, ExtraRoundsAvoidEarlierSongsAndLinesAreCutOncePerChange) {
  auto game = open(10);
  ASSERT_TRUE(game->startExtra());
  QSet<QString> firstSongs;
  for (const LyricGapQuestion& question : game->round()->questions) firstSongs.insert(question.track->id);
  ASSERT_TRUE(game->startExtra());
  ASSERT_LE(firstSongs.size(), 5);
  for (const LyricGapQuestion& question : game->round()->questions)
    EXPECT_FALSE(firstSongs.contains(question.track->id)) << question.track->id.toStdString();
  const auto before = game->pool().first();
  game->refreshPool();
  EXPECT_EQ(game->pool().first(), before) << "unchanged lyrics keep their cut lines";
  stored[before->track().id] = test::numberedLyrics(12);
  game->refreshPool();
  EXPECT_NE(game->pool().first(), before);
}

}  // namespace
}  // namespace pylo
