#include "ui/games/tap_beat_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "l10n/messages.h"
#include "support/async.h"
#include "support/tap_beat_fakes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class TapBeatStateTest : public testing::Test, protected test::TapBeatRig {
 protected:
  std::unique_ptr<TapBeatState> state;

  void make() {
    state = std::make_unique<TapBeatState>(makeController());
    test::await(state->controller().load());
  }
};

TEST(TapBeatWords, PercentAndShareTextInEnglish) {
  EXPECT_EQ(tapBeatPercent(u"en"_s, 0.5), u"50%"_s);
  EXPECT_EQ(tapBeatPercent(u"en"_s, 0.834), u"83%"_s);
  EXPECT_EQ(tapBeatShareText(L(l10n::Language::en), QDate(2026, 3, 5), 0.83, 24, 3),
            u"Pylo Tap the beat · Mar 5 · 🟩🟩🟩🟩⬜ 83% accuracy · Best combo: 24 · streak 3"_s);
}

TEST_F(TapBeatStateTest, OffersAtMostTwelveSongsToAnalyse) {
  struct Case {
    int left;
    QString label;
  };
  for (const Case& c : {Case{30, u"Find the beat in 12 songs"_s}, Case{1, u"Find the beat in 1 song"_s}}) {
    songs.clear();
    for (int i = 0; i < c.left; ++i) songs.append(test::song(u"s%1"_s.arg(i, 2, 10, QChar(u'0'))));
    make();
    EXPECT_EQ(state->findBeatsLabel(), c.label);
    EXPECT_EQ(state->emptyText(), L::of().tbNoBeatsYet());
  }
}

TEST_F(TapBeatStateTest, AnAnalysisWithNothingSteadySaysSoAboveNoSongs) {
  songs = {test::song(u"a"_s)};
  analysedGrid = test::kSteady;
  analysedGrid->conf = 0.2;
  make();
  test::await(state->controller().analyse());
  EXPECT_FALSE(state->hasSongs());
  EXPECT_TRUE(state->noneSteady());
  EXPECT_EQ(state->emptyText(), L::of().tbNoSongs());
  EXPECT_FALSE(state->canFindMore());
}

TEST_F(TapBeatStateTest, ARoundShowsEachJudgementAndItsCombo) {
  analysedSongs(3);
  make();
  ASSERT_TRUE(state->playToday());
  EXPECT_EQ(state->statusLine(), L::of().tbListen());
  EXPECT_FALSE(state->tap());
  state->startRound();
  ASSERT_TRUE(clip->playing());
  clip->position = 33010;
  EXPECT_TRUE(state->tap());
  EXPECT_EQ(state->lastWord(), L::of().tbPerfect());
  EXPECT_EQ(state->statusLine(), L::of().tbCombo(1));
  clip->position = 33260;
  EXPECT_TRUE(state->tap());
  EXPECT_EQ(state->lastWord(), L::of().tbMiss());
  EXPECT_EQ(state->statusLine(), L::of().tbCombo(0));
  state->leaveRound();
  EXPECT_TRUE(state->roundFinished());
  EXPECT_TRUE(state->dailyDone());
  EXPECT_TRUE(state->todayScored());
  EXPECT_EQ(state->counts().mid(0, 2), (QStringList{u"1"_s, L::of().tbPerfect()}));
  EXPECT_EQ(state->scoreDate(), u"Mar 5, 2026"_s);
  EXPECT_EQ(state->scoreComboText(), L::of().tbBestCombo(1));
  EXPECT_EQ(state->scoreAccuracyText(), u"2%"_s);
  EXPECT_TRUE(state->shareText().startsWith(u"Pylo Tap the beat · Mar 5 · ⬜⬜⬜⬜⬜ 2% accuracy"_s));
}

TEST_F(TapBeatStateTest, CalibrationGoesFromReadyThroughRunningToFailedOrDone) {
  make();
  EXPECT_EQ(state->step(), TapBeatState::Ready);
  EXPECT_EQ(state->timingLine(), L::of().tbNotCalibrated());
  EXPECT_EQ(state->clickPhase(), 1.0);
  EXPECT_EQ(state->startLabel(), L::of().tbStart());
  state->startCalibration();
  EXPECT_EQ(state->step(), TapBeatState::Running);
  clip->position = 1300;
  EXPECT_DOUBLE_EQ(state->clickPhase(), 0.5);
  state->calibrationTap();
  EXPECT_EQ(state->calibrationStatus(), L::of().tbCalibrateTaps(1));
  state->leaveCalibration();
  EXPECT_EQ(state->step(), TapBeatState::Ready);
  EXPECT_FALSE(state->canResetTiming());

  state->startCalibration();
  for (const qint64 at : calibrationClickTimes()) {
    clip->position = at - 12;
    state->calibrationTap();
  }
  clip->position = 10950;
  QSignalSpy ended(state.get(), &TapBeatState::calibrationChanged);
  ASSERT_TRUE(ended.wait(2000));
  EXPECT_EQ(state->step(), TapBeatState::Done);
  EXPECT_EQ(state->calibrationStatus(), L::of().tbCalibrated(-12));
  EXPECT_EQ(state->timingLine(), L::of().tbCalibrationNow(-12));
  EXPECT_TRUE(state->canResetTiming());
  EXPECT_EQ(state->startLabel(), L::of().commonTryAgain());
  state->resetCalibration();
  EXPECT_FALSE(state->canResetTiming());
}

}  // namespace
}  // namespace pylo
