#include <gtest/gtest.h>

#include "support/async.h"
#include "support/tune_game_stand_in.h"
#include "ui/games/lyric_gap_states.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LyricGapPagesTest : public ::testing::Test, protected test::TuneGameStandIn {
 protected:
  void open(int songs) {
    game = makeLyricGap(songs);
    LyricGapCardState::Hooks hooks;
    hooks.openSettings = [this] { ++settingsOpened; };
    hooks.toast = [this](const QString& message, std::function<void()> action, const QString&) {
      toasts.append(message);
      actions.append(std::move(action));
    };
    card = std::make_unique<LyricGapCardState>(*game, std::move(hooks));
  }

  QStringList states() const {
    QStringList shown;
    for (const QVariant& choice : card->round()->choices()) shown.append(choice.toMap()[u"state"_s].toString());
    return shown;
  }

  std::unique_ptr<LyricGapController> game;
  std::unique_ptr<LyricGapCardState> card;
  QStringList toasts;
  QList<std::function<void()>> actions;
  int settingsOpened = 0;
};

TEST_F(LyricGapPagesTest, TooFewSongsExplainHowToGetTimedLyrics) {
  open(4);
  EXPECT_FALSE(card->enough());
  EXPECT_EQ(card->tooFewText(),
            u"Lyric gap needs at least 5 songs on this device with timed lyrics. 4 songs have them so far."_s);
  EXPECT_TRUE(card->howTo().contains(u"Find lyrics automatically"_s));
  card->openSettings();
  EXPECT_EQ(settingsOpened, 1);
}

TEST_F(LyricGapPagesTest, AQuestionShowsItsGapThenTellsRightFromWrong) {
  open(6);
  card->playToday();
  ASSERT_TRUE(card->round());
  LyricGapRoundState& round = *card->round();
  EXPECT_EQ(round.title(), u"Today’s lines"_s);
  EXPECT_EQ(round.lineOf(), u"Line 1 of 5"_s);
  round.play();
  test::settle();
  EXPECT_EQ(round.phase(), u"listening"_s);
  round.showLine();
  EXPECT_EQ(round.phase(), u"asking"_s);
  EXPECT_EQ(round.gapText(), u"_____"_s);
  EXPECT_TRUE(round.lineLabel().contains(u"blank"_s));
  EXPECT_EQ(states(), (QStringList{u"open"_s, u"open"_s, u"open"_s, u"open"_s}));
  const LyricGapQuestion question = game->round()->questions[0];
  const int wrong = question.choices.indexOf(question.choices[0] == question.answer() ? question.choices[1]
                                                                                    : question.choices[0]);
  round.pick(wrong);
  EXPECT_EQ(round.phase(), u"answered"_s);
  EXPECT_EQ(round.verdict(), u"It was “"_s + question.answer() + u"”"_s);
  EXPECT_EQ(round.gapText(), question.answer());
  EXPECT_EQ(round.lineLabel(), question.line.text);
  EXPECT_EQ(states().count(u"right"_s), 1);
  EXPECT_EQ(states().count(u"wrong"_s), 1);
  EXPECT_EQ(states().count(u"other"_s), 2);
  EXPECT_EQ(round.nextLabel(), u"Next line"_s);
  EXPECT_TRUE(round.shareCard().isEmpty()) << "nothing to share before the round is over";
  round.next();
  test::settle();
  EXPECT_EQ(round.lineOf(), u"Line 2 of 5"_s);
  EXPECT_EQ(round.marksLabel(), u"0 of 1 right"_s);

  round.close();
  test::settle();
  EXPECT_FALSE(card->round());
  EXPECT_TRUE(card->dailyDone());
  EXPECT_EQ(card->todayMarksLabel(), u"0 of 5 right"_s);
  const QVariantMap shared = card->shareCard();
  EXPECT_EQ(shared[u"count"_s], 5);
  EXPECT_EQ(shared[u"stem"_s], u"pylo_lyric_gap"_s);
  EXPECT_TRUE(shared[u"streak"_s].toString().startsWith(u"0 of 5 right · streak"_s));
  ASSERT_EQ(toasts, QStringList{u"Resume your music"_s});
  actions[0]();
  test::settle();
  EXPECT_TRUE(mainPlaying);
  EXPECT_EQ(card->statLines().last(), u"0% of lines right"_s);
}

TEST(LyricGapWords, MarksLabels) {
  EXPECT_EQ(lyricGapMarksLabel({}), u"No tries yet"_s);
  EXPECT_EQ(lyricGapMarksLabel({TuneTry::right, TuneTry::wrong, TuneTry::right}), u"2 of 3 right"_s);
  EXPECT_EQ(lyricGapShareText(QDate(2024, 3, 5), {TuneTry::right, TuneTry::wrong}, 2),
            u"Pylo Lyric gap · Mar 5 · 🟩🟥 · 1 of 2 right · streak 2"_s);
}

}  // namespace
}  // namespace pylo
