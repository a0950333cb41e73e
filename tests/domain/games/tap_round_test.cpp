#include "domain/games/tap_round.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song() {
  Track track;
  track.id = u"song-1"_s;
  return makeTrack(std::move(track));
}

// 120 bpm from 0: beats every 500 ms; a round from 10000 judges 13000 to 35500.
TapRound roundAt120(bool daily = false, const QString& day = u"2026-03-05"_s) {
  return TapRound(daily, day, BeatGrid{120.0, 0.0, 0.9, 0, 60000}, 10000, song());
}

TEST(TapRound, JudgesTheBeatsOfTheClipsMiddle) {
  const TapRound round = roundAt120();
  ASSERT_FALSE(round.beats().isEmpty());
  EXPECT_EQ(round.beats().first(), 13000);
  EXPECT_EQ(round.beats().last(), 35500);
  EXPECT_EQ(round.beats().size(), 46);
}

TEST(TapRound, JudgesEachTapByItsDistanceToTheNearestBeat) {
  struct Case {
    qint64 at;
    std::optional<TapJudgement> judged;
  };
  const Case cases[] = {
      {13045, TapJudgement{BeatHit::perfect, 45}},
      {12954, TapJudgement{BeatHit::good, -46}},
      {13110, TapJudgement{BeatHit::good, 110}},
      {13111, TapJudgement{}},
      // Halfway between two open beats the earlier one is judged, and it is too far.
      {13250, TapJudgement{}},
      {12800, std::nullopt},
      {12900, TapJudgement{BeatHit::good, -100}},
      {35610, TapJudgement{BeatHit::good, 110}},
      {35611, std::nullopt},
  };
  for (const Case& c : cases) {
    TapRound round = roundAt120();
    EXPECT_EQ(round.tap(c.at), c.judged) << c.at;
  }
}

TEST(TapRound, ASecondTapOnAJudgedBeatIsStrayAndBreaksTheCombo) {
  TapRound round = roundAt120();
  EXPECT_EQ(round.tap(13000), (TapJudgement{BeatHit::perfect, 0}));
  EXPECT_EQ(round.tap(13490), (TapJudgement{BeatHit::perfect, -10}));
  EXPECT_EQ(round.combo(), 2);
  EXPECT_EQ(round.tap(13500), TapJudgement{});
  EXPECT_EQ(round.combo(), 0);
  EXPECT_EQ(round.bestCombo(), 2);
  EXPECT_EQ(round.strays(), 1);
}

TEST(TapRound, BeatsLeftBehindAreMissedAndEndTheCombo) {
  TapRound round = roundAt120();
  round.tap(13000);
  EXPECT_EQ(round.advance(14611), 3);
  EXPECT_EQ(round.combo(), 0);
  EXPECT_EQ(round.advance(14611), 0);
  round.finish();
  EXPECT_TRUE(round.finished());
  EXPECT_EQ(round.perfect(), 1);
  EXPECT_EQ(round.missed(), 45);
  EXPECT_EQ(round.perfect() + round.good() + round.missed(), int(round.beats().size()));
  EXPECT_FALSE(round.tap(20000));
  EXPECT_FALSE(round.passed());
}

TEST(TapRound, AccuracyCountsStrayTapsLikeMissedBeats) {
  // 46 beats: 30 perfect, 6 good, 10 missed, and 2 stray taps.
  TapRound round(false, u"2026-03-05"_s, BeatGrid{120.0, 0.0, 0.9, 0, 60000}, 0, song());
  const QList<qint64> beats = round.beats();
  ASSERT_EQ(beats.size(), 46);
  for (int i = 0; i < 30; ++i) round.tap(beats[i]);
  for (int i = 30; i < 36; ++i) round.tap(beats[i] + 80);
  round.tap(beats[35] + 200);
  round.tap(beats[35] + 250);
  round.finish();
  EXPECT_EQ(round.perfect(), 30);
  EXPECT_EQ(round.good(), 6);
  EXPECT_EQ(round.strays(), 2);
  EXPECT_DOUBLE_EQ(round.accuracy(), 33.0 / 48.0);
  EXPECT_TRUE(round.passed());

  TapRound empty = roundAt120();
  empty.finish();
  EXPECT_EQ(empty.missed(), 46);
  EXPECT_EQ(empty.accuracy(), 0.0);
  EXPECT_FALSE(empty.passed());
}

QList<qint64> clicks() {
  QList<qint64> times;
  for (int i = 0; i < 16; ++i) times.append(1000 + 600 * i);
  return times;
}

TEST(CalibrationOffset, IsTheMedianLatenessNearTheLaterClicks) {
  struct Case {
    QList<qint64> lateness;  // one tap per click from the fifth on
    std::optional<int> offset;
  };
  const Case cases[] = {
      {{20, 20, 20, 20, 20}, std::nullopt},
      {{10, 20, 30, 40, 50, 60}, 35},
      {{10, 20, 30, 40, 50, 60, 70}, 40},
      {{10, 10, 15, 10, 15, 15}, 13},
      {{-10, -10, -15, -10, -15, -15}, -13},
      {{280, 280, 280, 280, 280, 280}, 280},
  };
  for (const Case& c : cases) {
    QList<qint64> taps;
    for (qsizetype i = 0; i < c.lateness.size(); ++i) taps.append(clicks()[4 + i] + c.lateness[i]);
    EXPECT_EQ(calibrationOffsetMs(clicks(), taps), c.offset) << c.lateness.size();
  }
  EXPECT_EQ(calibrationOffsetMs({}, {1, 2, 3, 4, 5, 6}), std::nullopt);
  // Taps too far from every heard click are dropped: 300 and 310 ms after the last, 400 ms
  // before the fifth.
  const QList<qint64> far{10300, 10310, 3000};
  const QList<qint64> near{4005, 4605, 5205, 5805, 6405};
  EXPECT_EQ(calibrationOffsetMs(clicks(), far + near), std::nullopt);
  EXPECT_EQ(calibrationOffsetMs(clicks(), far + near + QList<qint64>{7005}), 5);
  // Taps on the first four clicks are not matched to them.
  EXPECT_EQ(calibrationOffsetMs(clicks(), {1000, 1600, 2200, 2800, 3400, 4000}), std::nullopt);
}

TEST(TapBeatStats, ReadsLeniently) {
  EXPECT_EQ(TapBeatStats::fromText(u"not json"_s), TapBeatStats{});
  EXPECT_EQ(TapBeatStats::fromText(u"[1,2]"_s), TapBeatStats{});
  const TapBeatStats read = TapBeatStats::fromText(
      uR"({"played":3,"bestAccuracy":1500,"bestCombo":-2,"streak":"4","bestStreak":5,"lastDailyDay":"2024-1-5",)"
      uR"("lastPassedDay":"2024-01-05","lastDailySong":7,"lastDailyAccuracy":1200,"lastDailyCombo":9})"_s);
  EXPECT_EQ(read.played, 3);
  EXPECT_EQ(read.bestAccuracy, 1000);
  EXPECT_EQ(read.bestCombo, 0);
  EXPECT_EQ(read.streak, 0);
  EXPECT_EQ(read.bestStreak, 5);
  EXPECT_EQ(read.lastDailyDay, std::nullopt);
  EXPECT_EQ(read.lastPassedDay, u"2024-01-05"_s);
  EXPECT_EQ(read.lastDailySong, std::nullopt);
  EXPECT_EQ(read.lastDailyAccuracy, 1000);
  EXPECT_EQ(read.lastDailyCombo, 9);
  EXPECT_EQ(read.toText(),
            uR"({"played":3,"bestAccuracy":1000,"bestCombo":0,"streak":0,"bestStreak":5,"lastPassedDay":"2024-01-05",)"
            uR"("lastDailyAccuracy":1000,"lastDailyCombo":9})"_s);
  EXPECT_EQ(TapBeatStats::fromText(read.toText()), read);
}

// A day's round on `day` with every beat perfect (passed) or none hit (failed).
TapRound playedDaily(const QString& day, bool pass) {
  TapRound round = roundAt120(true, day);
  if (pass) {
    for (const qint64 beat : round.beats()) round.tap(beat);
  }
  round.finish();
  return round;
}

TEST(TapBeatStats, KeepsTheDailyStreak) {
  TapBeatStats stats;
  stats.lastPassedDay = u"2026-03-01"_s;
  stats.streak = 4;
  stats.bestStreak = 4;
  const TapRound first = playedDaily(u"2026-03-03"_s, true);
  stats = stats.started(first);
  EXPECT_EQ(stats.lastDailyDay, u"2026-03-03"_s);
  EXPECT_EQ(stats.lastDailySong, u"song-1"_s);
  EXPECT_TRUE(stats.dailyDoneOn(u"2026-03-03"_s));
  EXPECT_FALSE(stats.dailyDoneOn(u"2026-03-04"_s));
  stats = stats.finished(first);
  EXPECT_EQ(stats.streak, 1);
  EXPECT_EQ(stats.lastDailyAccuracy, 1000);
  EXPECT_EQ(stats.lastDailyCombo, 46);
  const TapRound next = playedDaily(u"2026-03-04"_s, true);
  stats = stats.started(next).finished(next);
  EXPECT_EQ(stats.streak, 2);
  EXPECT_EQ(stats.bestStreak, 4);
  EXPECT_EQ(stats.streakOn(u"2026-03-05"_s), 2);
  EXPECT_EQ(stats.streakOn(u"2026-03-06"_s), 0);
  const TapRound failed = playedDaily(u"2026-03-05"_s, false);
  stats = stats.started(failed).finished(failed);
  EXPECT_EQ(stats.streak, 0);
  EXPECT_EQ(stats.lastPassedDay, u"2026-03-04"_s);
  EXPECT_EQ(stats.played, 3);
  EXPECT_EQ(stats.bestAccuracy, 1000);
}

TEST(TapBeatStats, AnExtraRoundTouchesOnlyTheBests) {
  TapRound extra = roundAt120(false);
  for (int i = 0; i < 5; ++i) extra.tap(extra.beats()[i]);
  extra.finish();
  const TapBeatStats stats = TapBeatStats{}.started(extra).finished(extra);
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.bestCombo, 5);
  EXPECT_EQ(stats.bestAccuracy, 109);
  EXPECT_EQ(stats.lastDailyDay, std::nullopt);
  EXPECT_EQ(stats.lastDailyAccuracy, std::nullopt);
  EXPECT_EQ(stats.streak, 0);
}

TEST(TapBeatSquares, FillAFifthGreenAndAHalfYellow) {
  EXPECT_EQ(tapBeatSquares(0.5), u"🟩🟩🟨⬜⬜"_s);
  EXPECT_EQ(tapBeatSquares(1.0), u"🟩🟩🟩🟩🟩"_s);
  EXPECT_EQ(tapBeatSquares(0.09), u"⬜⬜⬜⬜⬜"_s);
  EXPECT_EQ(tapBeatSquares(0.83), u"🟩🟩🟩🟩⬜"_s);
}

}  // namespace
}  // namespace pylo
