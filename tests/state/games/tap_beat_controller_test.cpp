#include "state/games/tap_beat_controller.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/tap_beat_fakes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::song;

class TapBeatControllerTest : public testing::Test, protected test::TapBeatRig {
 protected:
  std::unique_ptr<TapBeatController> controller;

  void make() {
    controller = makeController();
    test::await(controller->load());
  }
};

TEST_F(TapBeatControllerTest, AnalysesTwelveSongsAtATimeByIdAndKeepsTheirGrids) {
  for (int i = 29; i >= 0; --i) songs.append(song(u"s%1"_s.arg(i, 2, 10, QChar(u'0'))));
  songs.append(song(u"short"_s, 59999));
  make();
  EXPECT_EQ(controller->leftToAnalyse(), 30);
  test::await(controller->analyse());
  ASSERT_EQ(analysed.size(), 12);
  EXPECT_EQ(analysed.first(), u"s00"_s);
  EXPECT_EQ(analysed.last(), u"s11"_s);
  EXPECT_EQ(controller->lastAnalysis(), (TapBeatProgress{12, 12, 12}));
  EXPECT_EQ(controller->pool().size(), 12);
  EXPECT_EQ(controller->leftToAnalyse(), 18);
  EXPECT_EQ(store.marks.mid(0, 2), (QStringList{u"s00"_s, u"-"_s}));
}

TEST_F(TapBeatControllerTest, ASongThatFailsIsSkippedForTheRunAndNotStored) {
  songs = {song(u"a"_s), song(u"b"_s)};
  throwing = {u"a"_s};
  make();
  test::await(controller->analyse());
  EXPECT_FALSE(store.grids.contains(u"a"_s));
  EXPECT_TRUE(store.grids.contains(u"b"_s));
  EXPECT_EQ(controller->leftToAnalyse(), 0);
  EXPECT_EQ(store.marks, (QStringList{u"a"_s, u"-"_s, u"b"_s, u"-"_s}));
}

TEST_F(TapBeatControllerTest, TheSameSongUnderTwoIdsIsAnalysedOnce) {
  songs = {song(u"b"_s, 100000, u"Song"_s), song(u"a"_s, 120000, u"song "_s)};
  make();
  EXPECT_EQ(controller->leftToAnalyse(), 1);
  test::await(controller->analyse());
  EXPECT_EQ(analysed, QStringList{u"a"_s});
  EXPECT_EQ(controller->leftToAnalyse(), 0);
}

TEST_F(TapBeatControllerTest, ADailyRoundCountsOnceItsClipPlays) {
  analysedSongs(5);
  make();
  ASSERT_TRUE(controller->dailySong());
  const QString daily = controller->dailySong()->id;
  ASSERT_TRUE(controller->startDaily());
  EXPECT_EQ(controller->round()->start(), 30000);
  ASSERT_TRUE(test::await(controller->play()));
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(controller->mainPaused());
  ASSERT_EQ(clip->plays.size(), 1);
  EXPECT_EQ(clip->plays[0].start, 30000);
  EXPECT_EQ(clip->plays[0].length, 26000);
  EXPECT_EQ(controller->stats().played, 1);
  EXPECT_TRUE(controller->dailyDone());
  EXPECT_EQ(controller->dailyBlock(), TapBeatBlock::dailyDone);
  EXPECT_FALSE(controller->startDaily());
  // Beats every 500 ms from 33000.
  clip->position = 33020;
  EXPECT_EQ(controller->tap(), (TapJudgement{BeatHit::perfect, 20}));
  clip->position = 55980;
  controller->tick();
  ASSERT_TRUE(controller->round()->finished());
  EXPECT_EQ(clip->stops, 1);
  EXPECT_EQ(controller->stats().lastDailyAccuracy, 22);
  EXPECT_EQ(TapBeatStats::fromText(*settings.tapBeatGame()).lastDailySong, daily);
  test::await(controller->resumeMain());
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(controller->mainPaused());
}

TEST_F(TapBeatControllerTest, ARoundLeftBeforeItsClipPlayedDoesNotCount) {
  analysedSongs(3);
  make();
  clip->failWith = u"cannot load"_s;
  ASSERT_TRUE(controller->startDaily());
  const QString daily = controller->dailySong()->id;
  const Expected<void, QString> played = test::await(controller->play());
  ASSERT_FALSE(played);
  EXPECT_EQ(played.error(), u"cannot load"_s);
  controller->leave();
  EXPECT_EQ(controller->stats().played, 0);
  EXPECT_FALSE(controller->dailyDone());
  EXPECT_EQ(controller->dailySong()->id, daily);

  clip->failWith.reset();
  ASSERT_TRUE(controller->startDaily());
  ASSERT_TRUE(test::await(controller->play()));
  controller->leave();
  EXPECT_EQ(controller->stats().played, 1);
  EXPECT_EQ(controller->stats().lastDailyAccuracy, 0);
  EXPECT_EQ(controller->stats().streak, 0);
}

TEST_F(TapBeatControllerTest, TapsAreJudgedOnTheCalibratedSongTime) {
  analysedSongs(1);
  make();
  test::await(settings.setTapBeatOffsetMs(80));
  ASSERT_TRUE(controller->startExtra());
  EXPECT_FALSE(controller->tap());
  ASSERT_TRUE(test::await(controller->play()));
  clip->position = 33080;
  EXPECT_EQ(controller->tap(), (TapJudgement{BeatHit::perfect, 0}));
  controller->resetCalibration();
  EXPECT_EQ(controller->calibrationMs(), std::nullopt);
  clip->position = 33580;
  EXPECT_EQ(controller->tap(), (TapJudgement{BeatHit::good, 80}));
}

TEST_F(TapBeatControllerTest, ExtraRoundsAvoidRecentSongsAndTheDailyOne) {
  struct Case {
    int pool;
    int recent;
  };
  for (const Case c : {Case{1, 0}, Case{3, 1}, Case{100, 20}}) {
    songs.clear();
    store.grids.clear();
    analysedSongs(c.pool);
    make();
    const QString daily = controller->dailySong()->id;
    QStringList picked;
    for (int i = 0; i < 30; ++i) {
      ASSERT_TRUE(controller->startExtra());
      picked.append(controller->round()->track()->id);
    }
    if (c.pool == 1) {
      EXPECT_EQ(picked.first(), daily);
      continue;
    }
    EXPECT_FALSE(picked.contains(daily)) << c.pool;
    for (int i = 1; i < picked.size(); ++i) {
      for (int back = 1; back <= c.recent && back <= i; ++back) EXPECT_NE(picked[i], picked[i - back]) << c.pool;
    }
  }
}

TEST_F(TapBeatControllerTest, TheDailySongIsTheSameForTheSameSaltAndDay) {
  analysedSongs(40);
  make();
  const TrackList pool = controller->pool();
  const QString salt = settings.tuneSalt();
  EXPECT_EQ(tapBeatDaily(pool, u"2026-03-05"_s, salt), controller->dailySong());
  EXPECT_EQ(tapBeatDaily(pool, u"2026-03-05"_s, u"x"_s), tapBeatDaily(pool, u"2026-03-05"_s, u"x"_s));
  QSet<QString> days;
  for (int d = 1; d <= 20; ++d) days.insert(tapBeatDaily(pool, u"2026-04-%1"_s.arg(d, 2, 10, QChar(u'0')), salt)->id);
  EXPECT_GT(days.size(), 5);
}

TEST_F(TapBeatControllerTest, CalibrationStoresTheMedianOffsetOrKeepsTheOldOne) {
  make();
  test::await(settings.setTapBeatOffsetMs(40));
  ASSERT_TRUE(test::await(controller->startCalibration()));
  EXPECT_EQ(clip->plays.last().address, QUrl(u"file:///clicks.wav"_s));
  EXPECT_EQ(clip->plays.last().length, 11000);
  for (const qint64 at : {3400, 4000, 4600, 5200, 5800}) {
    clip->position = at + 25;
    controller->calibrationTap();
  }
  EXPECT_EQ(controller->finishCalibration(), std::nullopt);
  EXPECT_EQ(controller->calibrationMs(), 40);

  ASSERT_TRUE(test::await(controller->startCalibration()));
  for (const qint64 at : calibrationClickTimes()) {
    clip->position = at + 25;
    controller->calibrationTap();
  }
  EXPECT_FALSE(controller->calibrationEnded());
  clip->position = 10950;
  EXPECT_TRUE(controller->calibrationEnded());
  EXPECT_EQ(controller->finishCalibration(), 25);
  EXPECT_EQ(controller->calibrationMs(), 25);
}

TEST_F(TapBeatControllerTest, DisposingRecordsTheOpenRoundAndLetsTheClipGo) {
  analysedSongs(2);
  make();
  ASSERT_TRUE(controller->startExtra());
  ASSERT_TRUE(test::await(controller->play()));
  controller->dispose();
  EXPECT_EQ(clip->disposals, 1);
  EXPECT_EQ(TapBeatStats::fromText(*settings.tapBeatGame()).played, 1);
  controller->dispose();
  EXPECT_EQ(clip->disposals, 1);
}

}  // namespace
}  // namespace pylo
