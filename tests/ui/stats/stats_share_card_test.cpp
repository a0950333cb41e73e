#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "ui/stats/stats_share_card.h"
#include "ui/theme/share_card_paint.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

OrderedMap<qint64> sources(const QList<std::pair<QString, qint64>>& list) {
  OrderedMap<qint64> map;
  for (const auto& [key, ms] : list) map.set(key, ms);
  return map;
}

class StatsShareCardTest : public testing::Test {
 protected:
  std::unique_ptr<StatsShareCardState> make(StatsCardFacts facts, QString title = u"Today"_s) {
    StatsCardInputs inputs;
    inputs.facts = std::move(facts);
    inputs.periodTitle = std::move(title);
    inputs.icons = [this] { return icons; };
    inputs.setIcons = [this](bool on) { icons = on; };
    inputs.chosenSources = [this] { return chosen; };
    inputs.exportCard = [this](QPointer<QQuickItem>, QString text) -> QCoro::Task<Expected<void, Failure>> {
      shared.append(text);
      co_return co_await exported;
    };
    inputs.failed = [this](const Failure& failure, std::function<void()>) { failures.append(failure.text); };
    return std::make_unique<StatsShareCardState>(std::move(inputs));
  }

  bool icons = true;
  QStringList chosen{u"pylo"_s, u"deezer"_s, u"radio"_s, u"podcast"_s, u"subsonic"_s, u"jellyfin"_s, u"spotify"_s};
  QStringList shared;
  QStringList failures;
  Completion<Expected<void, Failure>> exported;
};

TEST_F(StatsShareCardTest, RowsShowOnlyWhatThePeriodHas) {
  const L& l = L::of();
  StatsCardFacts facts;
  facts.sessions = 3;
  facts.currentStreak = 1;
  const auto bare = make(facts);
  const QVariantList rows = bare->rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].toMap().value(u"label"_s).toString(), l.stSessions());
  EXPECT_EQ(rows[0].toMap().value(u"value"_s).toString(), u"3"_s);
  EXPECT_EQ(rows[1].toMap().value(u"value"_s).toString(), l.countDays(1));
  facts.topArtist = u"Nina"_s;
  facts.topSong = u"Song"_s;
  const auto full = make(facts);
  ASSERT_EQ(full->rows().size(), 4);
  EXPECT_EQ(full->rows()[0].toMap().value(u"label"_s).toString(), l.stTopArtist());
  EXPECT_EQ(full->rows()[1].toMap().value(u"value"_s).toString(), u"Song"_s);
}

struct TimeCase {
  qint64 ms;
  qint64 hours;
  qint64 minutes;
  qint64 seconds;
};

class StatsCardTime : public StatsShareCardTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(StatsCardTime, ReadsInTheShortListeningTime) {
  const L& l = L::of();
  const TimeCase c = GetParam();
  StatsCardFacts facts;
  facts.listenedMs = c.ms;
  const QString expected = c.hours > 0     ? l.fmtShortHoursMinutes(c.hours, c.minutes)
                           : c.minutes > 0 ? l.fmtShortMinutes(c.minutes)
                                           : l.fmtShortSeconds(c.seconds);
  EXPECT_EQ(make(facts)->time(), expected);
}

INSTANTIATE_TEST_SUITE_P(Times, StatsCardTime,
                         testing::Values(TimeCase{45'000, 0, 0, 45}, TimeCase{59 * 60'000, 0, 59, 0},
                                         TimeCase{185 * 60'000, 3, 5, 0}));

TEST_F(StatsShareCardTest, TheTitleSaysWhenTheCountWasFiltered) {
  StatsCardFacts facts;
  EXPECT_EQ(make(facts)->titleLine(), u"Today"_s);
  facts.filtered = true;
  EXPECT_EQ(make(facts)->titleLine(), u"Today \u00B7 "_s + L::of().libFiltered());
}

TEST(StatsCardBadges, TheFirstFiveChosenSourcesWithListening) {
  const QStringList all{u"pylo"_s, u"deezer"_s, u"radio"_s, u"podcast"_s, u"subsonic"_s, u"jellyfin"_s};
  EXPECT_EQ(cardBadges(sources({{u"pylo"_s, 1}, {u"deezer"_s, 1}, {u"radio"_s, 1}, {u"podcast"_s, 1},
                                {u"subsonic"_s, 1}, {u"jellyfin"_s, 1}}),
                       all),
            (QStringList{u"pylo"_s, u"deezer"_s, u"radio"_s, u"podcast"_s, u"subsonic"_s}));
  EXPECT_EQ(cardBadges(sources({{u"radio"_s, 0}, {u"jellyfin"_s, 5}, {u"pylo"_s, 2}}), {u"pylo"_s, u"radio"_s}),
            QStringList{u"pylo"_s});
}

TEST_F(StatsShareCardTest, TheSwitchHidesTheBadgesAtOnceAndIsRemembered) {
  StatsCardFacts facts;
  facts.bySource = sources({{u"pylo"_s, 10}, {u"radio"_s, 5}});
  const auto state = make(facts);
  EXPECT_TRUE(state->icons());
  EXPECT_EQ(state->badges(), (QStringList{u"pylo"_s, u"radio"_s}));
  QSignalSpy changed(state.get(), &StatsShareCardState::iconsChanged);
  state->toggleIcons();
  EXPECT_FALSE(icons);
  EXPECT_FALSE(state->icons());
  EXPECT_TRUE(state->badges().isEmpty());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(make(facts)->icons()) << "the next opening reads the setting";
  state->settingsChanged();
  EXPECT_EQ(changed.count(), 1) << "only a change is told";
}

TEST_F(StatsShareCardTest, SharesOnceAtATimeWithThePeriodTitle) {
  const auto state = make({});
  state->share(nullptr);
  state->share(nullptr);
  EXPECT_EQ(shared, QStringList{u"Today \u2014 Pylo"_s});
  EXPECT_EQ(state->shareLabel(), L::of().stExporting());
  exported.complete(Unexpected(Failure{u"ExportFailure"_s, {}, u"no window"_s}));
  test::settle();
  EXPECT_EQ(failures, QStringList{u"no window"_s});
  EXPECT_FALSE(state->exporting());
}

TEST_F(StatsShareCardTest, NothingIsSharedOrToldOnceTheSheetClosed) {
  const auto state = make({});
  state->share(nullptr);
  state->closed();
  exported.complete(Unexpected(Failure{u"ExportFailure"_s, {}, u"late"_s}));
  test::settle();
  EXPECT_TRUE(failures.isEmpty());
  state->share(nullptr);
  EXPECT_EQ(shared.size(), 1);
}

TEST(StatsCardFacts, TakeWhatTheCardShowsFromTheCount) {
  ListeningStats stats;
  stats.listenedMs = 5000;
  stats.topArtist = u"Nina"_s;
  stats.topTracks = {StatsRank{u"First"_s}, StatsRank{u"Second"_s}};
  stats.sessionCount = 4;
  stats.currentStreak = 2;
  stats.filtered = true;
  stats.bySource.set(u"radio"_s, 5000);
  const StatsCardFacts facts = statsCardFactsOf(stats);
  EXPECT_EQ(facts.listenedMs, 5000);
  EXPECT_EQ(facts.topArtist, u"Nina"_s);
  EXPECT_EQ(facts.topSong, u"First"_s);
  EXPECT_EQ(facts.sessions, 4);
  EXPECT_EQ(facts.currentStreak, 2);
  EXPECT_TRUE(facts.filtered);
  EXPECT_EQ(facts.bySource.keys(), QStringList{u"radio"_s});
  EXPECT_FALSE(statsCardFactsOf(ListeningStats{}).topSong);
}

TEST(ShareCardPaint, KeepsOneDarkLook) {
  EXPECT_EQ(ShareCardPaint::ink(), QColor::fromRgba(0xFFF2EDE4));
  EXPECT_EQ(ShareCardPaint::label(), QColor::fromRgba(0x96F2EDE4));
  EXPECT_LT(ShareCardPaint::page().lightnessF(), 0.2);
  EXPECT_NEAR(ShareCardPaint::border().alphaF(), 0.08, 0.01);
}

}  // namespace
}  // namespace pylo
