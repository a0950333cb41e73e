#include <gtest/gtest.h>

#include "support/async.h"
#include "support/tune_game_stand_in.h"
#include "ui/games/tune_hub_state.h"
#include "ui/games/tune_words.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct Toast {
  QString message;
  std::function<void()> action;
  QString actionLabel;
};

class TunePagesTest : public ::testing::Test, protected test::TuneGameStandIn {
 protected:
  void open(int songs) {
    game = make(songs);
    TuneHubState::Hooks hooks;
    hooks.openFolders = [this] { ++foldersOpened; };
    hooks.toast = [this](const QString& message, std::function<void()> action, const QString& label) {
      toasts.append({message, std::move(action), label});
    };
    hub = std::make_unique<TuneHubState>(*game, std::move(hooks));
  }

  TuneRoundState& round() { return *hub->round(); }

  std::unique_ptr<TuneGameController> game;
  std::unique_ptr<TuneHubState> hub;
  QList<Toast> toasts;
  int foldersOpened = 0;
};

TEST_F(TunePagesTest, TooFewSongsOfferTheMusicFolders) {
  open(19);
  EXPECT_TRUE(hub->tooFew());
  EXPECT_EQ(hub->tooFewText(),
            u"To play, your library needs at least 20 songs with a title that are 30 seconds or longer."_s);
  hub->playToday();
  EXPECT_FALSE(hub->round());
  hub->openFolders();
  EXPECT_EQ(foldersOpened, 1);
}

TEST_F(TunePagesTest, TypingFindsSongsAndAWrongPickPlaysTheLongerClip) {
  open(25);
  hub->playToday();
  ASSERT_TRUE(hub->round());
  EXPECT_EQ(round().title(), u"Today’s song"_s);
  round().play();
  test::settle();
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(round().playLabel(), u"Play 1 second"_s);
  EXPECT_TRUE(round().rows().isEmpty());
  EXPECT_FALSE(round().noMatch());
  round().setGuessText(u"nothing like it"_s);
  EXPECT_TRUE(round().noMatch());
  round().setGuessText(u"t03"_s);
  ASSERT_EQ(round().rows().size(), 1);
  EXPECT_EQ(round().rows()[0].toMap()[u"title"_s], u"Song t03"_s);
  round().pick(0);
  test::settle();
  EXPECT_TRUE(round().wrong());
  EXPECT_TRUE(round().guessText().isEmpty());
  ASSERT_EQ(clips.size(), 2);
  EXPECT_EQ(clips[1].lengthMs, 2000);
  EXPECT_EQ(round().playLabel(), u"Play 2 seconds"_s);
  EXPECT_EQ(round().skipLabel(), u"Skip (+2 seconds)"_s);
  round().setGuessText(u"s"_s);
  EXPECT_FALSE(round().wrong());
}

TEST_F(TunePagesTest, GivingUpOnTheLastTryShowsTheResultAndPlaysTheRevealOnce) {
  open(25);
  hub->playAnother();
  ASSERT_TRUE(hub->round());
  EXPECT_EQ(round().title(), u"Name that tune"_s);
  for (int i = 0; i < 5; ++i) round().skip();
  EXPECT_EQ(round().skipLabel(), u"Give up"_s);
  round().skip();
  test::settle();
  EXPECT_TRUE(round().over());
  EXPECT_FALSE(round().won());
  EXPECT_EQ(round().headline(), u"Not this time"_s);
  EXPECT_EQ(round().triesLabel(), u"Not named\n6 skipped"_s);
  ASSERT_FALSE(clips.isEmpty());
  EXPECT_EQ(clips.last().lengthMs, 15000);
  const qsizetype reveals = std::count_if(clips.cbegin(), clips.cend(), [](const auto& c) { return c.lengthMs == 15000; });
  EXPECT_EQ(reveals, 1);
  round().hearAgain();
  test::settle();
  EXPECT_EQ(clips.last().lengthMs, 15000);
  EXPECT_TRUE(round().streakText().isEmpty()) << "an extra round shows no streak";
  EXPECT_TRUE(round().shareCard().isEmpty()) << "only a day's round is shared";
}

TEST_F(TunePagesTest, EasyModeShowsTheSameFourChoicesAndARightPickWins) {
  open(25);
  hub->playToday();
  round().setEasyMode(true);
  const QVariantList first = round().rows();
  ASSERT_EQ(first.size(), 4);
  round().setEasyMode(false);
  round().setEasyMode(true);
  EXPECT_EQ(round().rows(), first);
  const qsizetype answer = std::find_if(first.cbegin(), first.cend(), [](const QVariant& row) {
                             return row.toMap()[u"title"_s] == u"Song t06"_s;
                           }) - first.cbegin();
  ASSERT_LT(answer, 4);
  round().pick(int(answer));
  test::settle();
  EXPECT_TRUE(round().won());
  EXPECT_EQ(round().headline(), u"You named it in 1 second"_s);
  EXPECT_EQ(round().streakText(), u"streak 1"_s);
  const QVariantMap card = round().shareCard();
  EXPECT_EQ(card[u"stem"_s], u"pylo_name_that_tune"_s);
  EXPECT_EQ(card[u"tries"_s].toList(), QVariantList{2});
  EXPECT_TRUE(card[u"shareText"_s].toString().endsWith(u" · 🟩⬜⬜⬜⬜⬜ · streak 1"_s)) << card[u"shareText"_s].toString().toStdString();
  EXPECT_EQ(hub->shareCard(), card) << "the hub shares the same day's result";
  EXPECT_EQ(hub->statLines(),
            (QStringList{u"streak 1"_s, u"Best streak: 1 day"_s, u"1 round played"_s, u"1 s on average"_s}));
}

TEST_F(TunePagesTest, ClosingMidRoundLosesItAndOffersTheMusicBack) {
  open(25);
  hub->playToday();
  round().play();
  test::settle();
  EXPECT_FALSE(mainPlaying);
  hub->closeRound();
  test::settle();
  EXPECT_FALSE(hub->round());
  EXPECT_TRUE(hub->dailyDone());
  EXPECT_TRUE(hub->playedToday());
  EXPECT_EQ(hub->todayTries().size(), 6);
  EXPECT_EQ(hub->todayTriesLabel(), u"Not named\n6 skipped"_s);
  ASSERT_EQ(toasts.size(), 1);
  EXPECT_EQ(toasts[0].message, u"Resume your music"_s);
  EXPECT_EQ(toasts[0].actionLabel, u"Play"_s);
  EXPECT_FALSE(mainPlaying) << "the music waits for the listener";
  toasts[0].action();
  test::settle();
  EXPECT_TRUE(mainPlaying);
  EXPECT_EQ(hub->shareCard()[u"tries"_s].toList().size(), 6);
  hub->playToday();
  EXPECT_FALSE(hub->round());
}

TEST(TuneWords, TriesLabelsAndAverages) {
  using T = TuneTry;
  EXPECT_EQ(tuneTriesLabel({}), u"No tries yet"_s);
  EXPECT_EQ(tuneTriesLabel({T::wrong, T::skipped, T::right}), u"Named on try 3\n1 wrong pick\n1 skipped"_s);
  EXPECT_EQ(tuneTriesLabel({T::wrong, T::wrong, T::wrong, T::wrong, T::wrong, T::wrong}),
            u"Not named\n6 wrong picks"_s);
  EXPECT_EQ(tuneShareText(QDate(2024, 3, 5), {T::wrong, T::skipped, T::right}, 3),
            u"Pylo Name that tune · Mar 5 · 🟥⬛🟩⬜⬜⬜ · streak 3"_s);
  const QVariantMap facts = scoreCardFacts(tuneScoreCard(QDate(2024, 3, 5), {T::right}, 1));
  EXPECT_EQ(facts[u"title"_s], u"Name that tune"_s);
  EXPECT_EQ(facts[u"count"_s], 6);
  EXPECT_EQ(facts[u"date"_s], u"Mar 5, 2024"_s);
  EXPECT_EQ(facts[u"streak"_s], u"streak 1"_s);
  EXPECT_EQ(tuneAverageSeconds(7, 2), u"3.5"_s);
  EXPECT_EQ(tuneAverageSeconds(8, 2), u"4"_s);
  EXPECT_EQ(tuneAverageSeconds(3, 0), QString());
}

}  // namespace
}  // namespace pylo
