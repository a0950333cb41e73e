#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/recap/recap_screen_state.h"
#include "ui/recap/recap_view.h"
#include "ui/recap/recap_words.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const UiLocale english{u"en"_s, {}, {}};
const RecapScope march2025 = RecapScope::ofMonth(QDate(2025, 3, 1));

class RecapScreenStateTest : public testing::Test {
 protected:
  std::unique_ptr<RecapScreenState> make(RecapData data = {}, RecapScope scope = march2025) {
    RecapInputs inputs;
    inputs.scope = scope;
    inputs.compute = [this, data] {
      ++computed;
      return data;
    };
    inputs.locale = [] { return english; };
    inputs.timers = &timers;
    inputs.nowMs = [this] { return now; };
    inputs.exportCard = [this](QPointer<QQuickItem>, QString text) -> QCoro::Task<Expected<void, Failure>> {
      shared.append(text);
      co_return co_await exported;
    };
    inputs.failed = [this](const Failure& failure, std::function<void()> retry) {
      failures.append(failure.text);
      this->retry = std::move(retry);
    };
    return std::make_unique<RecapScreenState>(std::move(inputs));
  }

  // Runs the slide's five seconds out.
  void runOut() {
    now += RecapScreenState::kSlideMs;
    ASSERT_TRUE(timers.fireNext());
  }

  test::ManualTimers timers;
  qint64 now = 1'000'000;
  int computed = 0;
  QStringList shared;
  QStringList failures;
  std::function<void()> retry;
  Completion<Expected<void, Failure>> exported;
};

TEST_F(RecapScreenStateTest, PlaysEverySlideForFiveSecondsAndStopsOnTheSummary) {
  const auto state = make();
  EXPECT_EQ(computed, 1);
  EXPECT_EQ(state->slide(), 0);
  EXPECT_TRUE(state->running());
  for (int slide = 1; slide < RecapScreenState::kSlides; ++slide) {
    runOut();
    EXPECT_EQ(state->slide(), slide);
  }
  EXPECT_TRUE(state->onSummary());
  EXPECT_FALSE(state->running());
  EXPECT_EQ(state->progress(), 0) << "the last segment stays empty";
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(timers.started(), std::vector<std::chrono::milliseconds>(10, 5000ms));
  EXPECT_EQ(computed, 1) << "the figures are never made again";
}

struct BackCase {
  int slide;
  qint64 elapsedMs;
  int shownAfter;
};

class RecapBack : public RecapScreenStateTest, public testing::WithParamInterface<BackCase> {};

TEST_P(RecapBack, GoesBackEarlyAndStartsOverLater) {
  const auto state = make();
  state->show(GetParam().slide);
  now += GetParam().elapsedMs;
  state->prev();
  EXPECT_EQ(state->slide(), GetParam().shownAfter);
  EXPECT_EQ(state->progress(), 0);
  EXPECT_TRUE(state->running());
}

INSTANTIATE_TEST_SUITE_P(Taps, RecapBack,
                         testing::Values(BackCase{4, 500, 3}, BackCase{4, 1000, 3}, BackCase{4, 1001, 4},
                                         BackCase{4, 4900, 4}, BackCase{0, 100, 0}, BackCase{0, 3000, 0}));

TEST_F(RecapScreenStateTest, ForwardOnSlideNineStopsOnTheSummaryAndReplayRunsAgain) {
  const auto state = make();
  state->show(9);
  state->next();
  EXPECT_TRUE(state->onSummary());
  EXPECT_FALSE(state->running());
  EXPECT_EQ(timers.pending(), 0);
  state->next();
  EXPECT_EQ(state->slide(), 10) << "nothing after the summary";
  state->replay();
  EXPECT_EQ(state->slide(), 0);
  EXPECT_TRUE(state->running());
  EXPECT_EQ(timers.pending(), 1);
}

TEST_F(RecapScreenStateTest, APauseKeepsTheProgressAndRunsOnWithTheRest) {
  const auto state = make();
  now += 2000;
  state->pause();
  EXPECT_FALSE(state->running());
  EXPECT_EQ(timers.pending(), 0);
  now += 60000;
  EXPECT_DOUBLE_EQ(state->progress(), 0.4);
  const int turn = state->progressTurn();
  state->resume();
  EXPECT_GT(state->progressTurn(), turn);
  EXPECT_DOUBLE_EQ(state->progressFrom(), 0.4);
  EXPECT_EQ(state->progressLeftMs(), 3000);
  EXPECT_EQ(timers.started().back(), 3000ms);
  now += 3000;
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(state->slide(), 1);
  EXPECT_EQ(state->progressLeftMs(), 5000);
}

TEST_F(RecapScreenStateTest, ClosingCancelsTheStrip) {
  auto state = make();
  EXPECT_EQ(timers.pending(), 1);
  state.reset();
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(RecapScreenStateTest, SharesOnceAtATimeWithTheScopeText) {
  const auto state = make();
  QSignalSpy exporting(state.get(), &RecapScreenState::exportingChanged);
  state->share(nullptr);
  EXPECT_TRUE(state->exporting());
  EXPECT_EQ(state->shareLabel(), L::of().stExporting());
  state->share(nullptr);
  EXPECT_EQ(shared, QStringList{L::of().rcShareText(u"March 2025"_s)});
  exported.complete({});
  test::settle();
  EXPECT_FALSE(state->exporting());
  EXPECT_EQ(state->shareLabel(), L::of().commonShare());
  EXPECT_TRUE(failures.isEmpty());
  EXPECT_EQ(exporting.count(), 2);
}

TEST_F(RecapScreenStateTest, AFailedExportTellsAndOffersAnotherTry) {
  const auto state = make();
  state->share(nullptr);
  exported.complete(Unexpected(Failure{u"ExportFailure"_s, {}, u"disk full"_s}));
  test::settle();
  EXPECT_EQ(failures, QStringList{u"disk full"_s});
  EXPECT_FALSE(state->exporting());
  exported = {};
  ASSERT_TRUE(retry);
  retry();
  EXPECT_TRUE(state->exporting());
  EXPECT_EQ(shared.size(), 2);
  exported.complete({});
  test::settle();
  EXPECT_FALSE(state->exporting());
}

TEST_F(RecapScreenStateTest, AnExportThatEndsAfterTheCloseTouchesNothing) {
  auto state = make();
  state->share(nullptr);
  state.reset();
  exported.complete(Unexpected(Failure{u"ExportFailure"_s, {}, u"late"_s}));
  test::settle();
  EXPECT_TRUE(failures.isEmpty());
}

TEST(RecapView, TheEntrysMonthOrElseTheCurrentYear) {
  const QDate today(2026, 1, 20);
  EXPECT_EQ(recapScopeFor(u"2025-12-01"_s, today), RecapScope::ofMonth(QDate(2025, 12, 1)));
  EXPECT_EQ(recapScopeFor(QString(), today), RecapScope::ofYear(2026));
  EXPECT_EQ(recapScopeFor(u"not a date"_s, today), RecapScope::ofYear(2026));
}

TEST(RecapWords, TimeTotalInMinutesBelowAnHourElseWholeHours) {
  const L& l = L::of();
  EXPECT_EQ(recap_words::timeTotal(l, 59 * 60000), l.countMinutes(59));
  EXPECT_EQ(recap_words::timeTotal(l, 119 * 60000), l.countHours(1));
  EXPECT_EQ(recap_words::timeTotal(l, 0), l.countMinutes(0));
}

TEST(RecapWords, ScopeLabelsAndKinds) {
  EXPECT_EQ(recap_words::scopeLabel(english, march2025), u"March 2025"_s);
  EXPECT_EQ(recap_words::scopeLabel(english, RecapScope::ofMonth(QDate(2025, 12, 1))), u"December 2025"_s);
  EXPECT_EQ(recap_words::scopeLabel(english, RecapScope::ofYear(2025)), u"2025"_s);
  EXPECT_EQ(recap_words::scopeKind(march2025), u"month"_s);
  EXPECT_EQ(recap_words::scopeKind(RecapScope::ofYear(2025)), u"year"_s);
}

TEST(RecapWords, NothingListenedStillTellsAStory) {
  const L& l = L::of();
  const QVariantList slides = recap_words::slides(l, english, RecapScope::ofYear(2025), RecapData{});
  ASSERT_EQ(slides.size(), RecapScreenState::kSlides);
  const auto at = [&slides](int i, const char* field) { return slides[i].toMap().value(QLatin1String(field)); };
  EXPECT_EQ(at(0, "body").toString(), l.rcTapThrough(u"year"_s));
  EXPECT_EQ(at(2, "initial").toString(), u"?"_s);
  EXPECT_EQ(at(2, "title").toString(), l.rcNobodyYet());
  EXPECT_EQ(at(3, "title").toString(), l.rcStillWaiting());
  EXPECT_EQ(at(4, "body").toString(), l.rcPlayFirst());
  EXPECT_TRUE(at(4, "rows").toList().isEmpty());
  EXPECT_EQ(at(5, "title").toString(), l.rcYouAre(QString()));
  EXPECT_EQ(at(5, "body").toString(), l.rcAnyHour());
  EXPECT_TRUE(at(8, "ownSource").toBool());
  EXPECT_EQ(at(8, "title").toString(), u"Pylo"_s);
  EXPECT_EQ(at(9, "big").toString(), u"\u2014"_s);
  EXPECT_EQ(at(9, "body").toString(), l.rcCompletionSoon());
  const QVariantMap summary = recap_words::summary(l, english, RecapScope::ofYear(2025), RecapData{});
  const QVariantList rows = summary.value(u"rows"_s).toList();
  ASSERT_EQ(rows.size(), 4) << "no completion row";
  EXPECT_EQ(rows[0].toMap().value(u"value"_s).toString(), u"\u2014"_s);
  EXPECT_EQ(rows[1].toMap().value(u"value"_s).toString(), u"\u2014"_s);
  EXPECT_EQ(summary.value(u"head"_s).toString(), l.rcPyloScope(u"2025"_s));
}

TEST(RecapWords, AFullRecap) {
  const L& l = L::of();
  RecapData data;
  data.totalMs = 3 * 3600000;
  data.topArtist = u"nina"_s;
  data.topSong = u"Song"_s;
  data.top5 = {{u"Song"_s, 10}, {u"Other"_s, 5}};
  data.dayPart = RecapDayPart::evening;
  data.dayPartPercent = 50;
  data.longestStreak = 12;
  data.sessions = 40;
  data.topSource = u"radio"_s;
  data.completion = 75;
  data.mostSkipped = u"Skip me"_s;
  const QVariantList slides = recap_words::slides(l, english, march2025, data);
  const auto at = [&slides](int i, const char* field) { return slides[i].toMap().value(QLatin1String(field)); };
  EXPECT_EQ(at(1, "big").toString(), l.countHours(3));
  EXPECT_EQ(at(2, "initial").toString(), u"N"_s);
  EXPECT_EQ(at(4, "rows").toList().size(), 2);
  EXPECT_EQ(at(4, "rows").toList()[1].toMap().value(u"rank"_s).toString(), u"2"_s);
  EXPECT_EQ(at(5, "title").toString(), l.rcYouAre(u"evening"_s));
  EXPECT_EQ(at(5, "body").toString(), l.rcShareAfter16(50));
  EXPECT_EQ(at(6, "big").toString(), l.countDays(12));
  EXPECT_EQ(at(7, "big").toString(), u"40"_s);
  EXPECT_FALSE(at(8, "ownSource").toBool()) << "a radio station shows its name, not the product mark";
  EXPECT_EQ(at(8, "source").toString(), u"radio"_s);
  EXPECT_EQ(at(9, "big").toString(), u"75%"_s);
  EXPECT_EQ(at(9, "body").toString(), l.rcMostSkipped(u"Skip me"_s));
  const QVariantList rows = recap_words::summary(l, english, march2025, data).value(u"rows"_s).toList();
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[4].toMap().value(u"value"_s).toString(), u"75%"_s);
}

TEST(RecapWords, CompletionWithoutSkipsHasThePlainLine) {
  RecapData data;
  data.completion = 0;
  const QVariantList slides = recap_words::slides(L::of(), english, march2025, data);
  EXPECT_EQ(slides[9].toMap().value(u"big"_s).toString(), u"0%"_s);
  EXPECT_EQ(slides[9].toMap().value(u"body"_s).toString(), L::of().rcCompletionSub());
}

}  // namespace
}  // namespace pylo
