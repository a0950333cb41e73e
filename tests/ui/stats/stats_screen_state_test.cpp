#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "support/scoped_time_zone.h"
#include "ui/stats/stats_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const UiLocale kEnglish{u"en"_s, {}, u"GB"_s};  // weeks from Monday
const UiLocale kAmerican{u"en"_s, {}, u"US"_s};
const QDate kToday(2024, 3, 13);  // a Wednesday

struct Harness {
  QList<StatsQuery> queries;
  ListeningStats result;
  UiLocale locale = kEnglish;
  QDate today = kToday;
  QList<bool> shown;

  StatsScreenInputs inputs() {
    StatsScreenInputs in;
    in.today = [this] { return today; };
    in.locale = [this] { return locale; };
    in.chosenSources = [] { return QStringList{u"pylo"_s}; };
    in.statsFor = [this](const StatsQuery& query) {
      queries.append(query);
      return result;
    };
    in.playCount = [] { return 0; };
    in.shown = [this](bool value) { shown.append(value); };
    return in;
  }
};

ListeningStats listened() {
  ListeningStats stats;
  stats.listenedMs = 3600000;
  stats.audioMs = stats.listenedMs;
  stats.firstDay = kToday.addDays(-2);
  stats.lastDay = kToday;
  stats.days = 3;
  stats.bySource.set(u"pylo"_s, stats.listenedMs);
  return stats;
}

TEST(StatsScreenState, StartsOnTheWeekFromTheLocalesFirstDay) {
  Harness harness;
  StatsScreenState state(harness.inputs());
  EXPECT_EQ(state.period(), int(StatsPeriod::week));
  ASSERT_EQ(harness.queries.size(), 1);
  EXPECT_EQ(harness.queries[0].start, QDate(2024, 3, 11));
  EXPECT_EQ(harness.queries[0].end, kToday);
  EXPECT_EQ(harness.queries[0].previous, (DayRange{QDate(2024, 3, 4), QDate(2024, 3, 6)}));
  EXPECT_EQ(harness.queries[0].locale, u"en_GB"_s);
  EXPECT_EQ(harness.queries[0].sources, u"pylo"_s);
  EXPECT_EQ(state.periodTitle(), u"Week of 11 Mar"_s);

  harness.locale = kAmerican;  // weeks start on Sunday
  state.refresh();
  EXPECT_EQ(harness.queries.last().start, QDate(2024, 3, 10));
  EXPECT_EQ(harness.queries.last().locale, u"en_US"_s);
}

struct PeriodCase {
  StatsPeriod period;
  std::optional<QDate> start;
  QString title;
};

class StatsPeriods : public testing::TestWithParam<PeriodCase> {};

TEST_P(StatsPeriods, GiveTheirRangeAndTitle) {
  Harness harness;
  StatsScreenState state(harness.inputs());
  state.choose(int(GetParam().period));
  EXPECT_EQ(harness.queries.last().start, GetParam().start);
  EXPECT_EQ(harness.queries.last().end, kToday);
  EXPECT_EQ(state.periodTitle(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Periods, StatsPeriods,
                         testing::Values(PeriodCase{StatsPeriod::today, kToday, u"Today"_s},
                                         PeriodCase{StatsPeriod::month, QDate(2024, 3, 1), u"March 2024"_s},
                                         PeriodCase{StatsPeriod::year, QDate(2024, 1, 1), u"2024"_s},
                                         PeriodCase{StatsPeriod::all, std::nullopt, u"All time"_s}));

TEST(StatsScreenState, CustomPillShowsItsDatesOnlyWhileChosen) {
  Harness harness;
  StatsScreenState state(harness.inputs());
  EXPECT_EQ(state.pills().last(), u"Custom"_s);
  EXPECT_FALSE(state.pickCustom(u"2024-03-10"_s, u"2024-03-01"_s));  // backwards
  EXPECT_FALSE(state.pickCustom(u"2024-03-10"_s, u"2024-03-14"_s));  // after today
  EXPECT_FALSE(state.pickCustom(u"2019-01-01"_s, u"2024-03-01"_s));  // before the pickable days
  EXPECT_EQ(state.period(), int(StatsPeriod::week));
  ASSERT_TRUE(state.pickCustom(u"2024-03-07"_s, u"2024-03-07"_s));
  EXPECT_EQ(state.period(), int(StatsPeriod::custom));
  EXPECT_EQ(state.pills().last(), u"7 Mar \u2013 7 Mar"_s);
  EXPECT_EQ(state.periodTitle(), state.pills().last());
  // A single day compares with the day before.
  EXPECT_EQ(harness.queries.last().previous, (DayRange{QDate(2024, 3, 6), QDate(2024, 3, 6)}));
  state.choose(int(StatsPeriod::month));
  EXPECT_EQ(state.pills().last(), u"Custom"_s);
  EXPECT_EQ(state.customStart(), u"2024-03-07"_s);  // remembered for the next pick
}

TEST(StatsScreenState, WordsAreKeptPerLocale) {
  Harness harness;
  harness.locale = kAmerican;
  StatsScreenState state(harness.inputs());
  const StatsWords english = harness.queries.last().words;
  EXPECT_EQ(english.weekdayLabels[0], u"M"_s);
  EXPECT_EQ(english.monthLabels[8], u"Sep"_s);
  EXPECT_EQ(english.partLabels[3], u"12\u202FPM"_s);
  EXPECT_EQ(english.unknownAlbum, u"Unknown album"_s);
  harness.locale = {u"de"_s, {}, {}};
  state.refresh();
  EXPECT_EQ(harness.queries.last().words.monthLabels[2], u"Mär"_s);
  EXPECT_EQ(harness.queries.last().words.partLabels[3], u"12 Uhr"_s);
}

TEST(StatsScreenState, WithoutListeningOnlyTheEmptyState) {
  Harness harness;
  StatsScreenState state(harness.inputs());
  EXPECT_FALSE(state.hasListening());
  EXPECT_TRUE(state.sections().isEmpty());
  EXPECT_TRUE(state.emptyChoosesFolders());
  EXPECT_EQ(state.emptyAction(), u"Choose folders"_s);
}

TEST(StatsScreenState, SectionsInTheirOrder) {
  Harness harness;
  harness.result = listened();
  StatsScreenState state(harness.inputs());
  EXPECT_EQ(state.sections(), (QStringList{u"recapBanner"_s, u"tiles"_s, u"whenYouListen"_s, u"minutes"_s,
                                           u"genres"_s, u"monthRecap"_s, u"theYear"_s, u"history"_s,
                                           u"achievements"_s}));
  harness.result.mostSkipped.append({u"Kites"_s, {}, 2, {}, {}, {}});
  harness.result.recentSessions.append({0, 60000});
  harness.result.topTracks.append({u"Kites"_s, {}, 2, {}, {}, {}});
  harness.result.topAlbums.append({u"Ember"_s, {}, 2, {}, {}, {}});
  harness.result.bySource.set(u"youtube"_s, 5);
  state.choose(int(StatsPeriod::year));
  EXPECT_EQ(state.sections(), (QStringList{u"recapBanner"_s, u"tiles"_s, u"whenYouListen"_s, u"minutes"_s,
                                           u"mostSkipped"_s, u"sessions"_s, u"topSongs"_s, u"topAlbums"_s,
                                           u"genres"_s, u"monthRecap"_s, u"history"_s, u"achievements"_s}));
  EXPECT_TRUE(state.showFilter());  // two sources with listening, one of them chosen
}

TEST(StatsScreenState, TellsOfAChangeOnlyWhenSomethingShownMoved) {
  Harness harness;
  harness.result = listened();
  StatsScreenState state(harness.inputs());
  QSignalSpy changed(&state, &StatsScreenState::changed);
  state.refresh();
  EXPECT_EQ(changed.size(), 0);
  harness.result.listenedMs *= 2;
  state.refresh();
  EXPECT_EQ(changed.size(), 1);
}

TEST(StatsScreenState, ShownIsPassedToTheCounter) {
  Harness harness;
  StatsScreenState state(harness.inputs());
  const qsizetype before = harness.queries.size();
  state.setShown(false);
  state.setShown(true);
  EXPECT_EQ(harness.shown, (QList<bool>{false, true}));
  EXPECT_EQ(harness.queries.size(), before + 1);  // showing again asks for the numbers
}

TEST(StatsScreenState, ASongNoSourceKnowsShowsTheToast) {
  Harness harness;
  QStringList toasts;
  StatsScreenInputs inputs = harness.inputs();
  inputs.trackKnown = [](const QString& id) { return id == u"local|a"_s; };
  inputs.toast = [&toasts](const QString& message) { toasts << message; };
  StatsScreenState state(std::move(inputs));
  EXPECT_TRUE(state.songOpens(u"local|a"_s));
  EXPECT_FALSE(state.songOpens(u"local|gone"_s));
  EXPECT_EQ(toasts, QStringList{u"That song isn’t in your library"_s});
  EXPECT_EQ(state.weekTitle(u"2024-03-11"_s), u"Week of 11 Mar"_s);
  EXPECT_EQ(state.weekDays(u"2024-03-11"_s).size(), 3);
}

// Where the page's buttons led, in order.
struct ButtonHarness : Harness {
  QStringList went;
  bool librarySongs = true;
  StatsScreenInputs buttons() {
    StatsScreenInputs in = inputs();
    in.librarySongs = [this] { return librarySongs; };
    in.trackKnown = [](const QString& id) { return id == u"local|a"_s; };
    in.playSomething = [this] { went << u"play"_s; };
    in.openFolders = [this] { went << u"folders"_s; };
    in.editTags = [this](const QString& id) { went << u"tags "_s + id; };
    in.browseSongs = [this] { went << u"songs"_s; };
    return in;
  }
};

TEST(StatsScreenState, TheEmptyStatePlaysSomethingOrWithoutSongsOpensTheFolders) {
  ButtonHarness harness;
  StatsScreenState state(harness.buttons());
  ASSERT_FALSE(state.hasListening());
  state.runEmptyAction();
  harness.librarySongs = false;
  state.runEmptyAction();
  EXPECT_EQ(harness.went, (QStringList{u"play"_s, u"folders"_s}));
}

TEST(StatsScreenState, TagASongEditsTheTopSongsTagsElseShowsTheLibrarysSongs) {
  ButtonHarness harness;
  harness.result = listened();
  StatsRank top;
  top.trackId = u"local|a"_s;
  harness.result.topTracks.append(top);
  StatsScreenState state(harness.buttons());
  state.tagASong();
  harness.result.topTracks.first().trackId = u"local|gone"_s;
  state.refresh();
  state.tagASong();
  harness.result.topTracks.clear();
  state.refresh();
  state.tagASong();
  EXPECT_EQ(harness.went, (QStringList{u"tags local|a"_s, u"songs"_s, u"songs"_s}));
}

struct ShapeCase {
  StatsPeriod period;
  int days;
  HeatInput::Kind kind;
};

class HeatShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(HeatShapes, FollowThePeriodOrTheRangesLength) {
  ListeningStats stats = listened();
  stats.days = GetParam().days;
  stats.firstDay = kToday.addDays(1 - GetParam().days);
  const stats_page::HeatSection section =
      stats_page::heatSection(L::of(), {&L::of(), kEnglish}, stats, GetParam().period, kToday, 1);
  EXPECT_EQ(section.input.kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeatShapes,
                         testing::Values(ShapeCase{StatsPeriod::today, 1, HeatInput::Kind::hours},
                                         ShapeCase{StatsPeriod::week, 3, HeatInput::Kind::week},
                                         ShapeCase{StatsPeriod::month, 13, HeatInput::Kind::month},
                                         ShapeCase{StatsPeriod::year, 73, HeatInput::Kind::yearGrid},
                                         ShapeCase{StatsPeriod::custom, 1, HeatInput::Kind::hours},
                                         ShapeCase{StatsPeriod::custom, 2, HeatInput::Kind::week},
                                         ShapeCase{StatsPeriod::custom, 7, HeatInput::Kind::week},
                                         ShapeCase{StatsPeriod::custom, 8, HeatInput::Kind::month},
                                         ShapeCase{StatsPeriod::custom, 62, HeatInput::Kind::month},
                                         ShapeCase{StatsPeriod::all, 63, HeatInput::Kind::yearGrid}));

TEST(HeatSection, MonthAndYearShowTheirWholeCalendar) {
  const ListeningStats stats = listened();
  const HeatWords words{&L::of(), kEnglish};
  const auto month = stats_page::heatSection(L::of(), words, stats, StatsPeriod::month, kToday, 1);
  EXPECT_EQ(month.input.first, QDate(2024, 3, 1));
  EXPECT_EQ(month.input.last, QDate(2024, 3, 31));
  EXPECT_TRUE(month.lines.isEmpty());  // no busiest day without day totals
  const auto year = stats_page::heatSection(L::of(), words, stats, StatsPeriod::year, kToday, 1);
  EXPECT_EQ(year.input.last, QDate(2024, 12, 31));
  EXPECT_EQ(year.lines, QStringList{u"You listened on 0 of 73 days this year"_s});
}

TEST(ListenSummary, EveningWinsATie) {
  ListeningStats stats;
  EXPECT_FALSE(stats_page::listenSummary(L::of(), stats));
  stats.weekGrid[0][4] = 30 * 60000;
  stats.weekGrid[3][1] = 30 * 60000;
  EXPECT_EQ(stats_page::listenSummary(L::of(), stats), u"You’re an evening listener — 50% after 16:00"_s);
  stats.weekGrid[5][0] = 90 * 60000;
  EXPECT_EQ(stats_page::listenSummary(L::of(), stats), u"You’re a night owl — 60% after midnight"_s);
}

TEST(SessionRows, NameTheDayOfTheStart) {
  test::ScopedTimeZone zone("UTC");
  const QDateTime lateYesterday(QDate(2024, 3, 12), QTime(23, 50), Qt::UTC);
  EXPECT_TRUE(stats_page::sessionStart(L::of(), kAmerican, lateYesterday, kToday).startsWith(u"Yesterday · 11:50"_s));
  EXPECT_TRUE(stats_page::sessionStart(L::of(), kAmerican, lateYesterday.addDays(1), kToday).startsWith(u"Today · "_s));
  EXPECT_TRUE(stats_page::sessionStart(L::of(), kAmerican, lateYesterday.addDays(-1), kToday)
                  .startsWith(u"Mon, Mar 11 · "_s));
}

TEST(HistoryRow, CountsThePlaysOnceThereAreSome) {
  EXPECT_EQ(stats_page::historyLine(L::of(), 0), u"Every play, once there are some"_s);
  EXPECT_EQ(stats_page::historyLine(L::of(), 1), u"Every play, newest first · 1 play"_s);
  EXPECT_EQ(stats_page::historyLine(L::of(), 5000), u"Every play, newest first · 5000 plays"_s);
}

TEST(WeekSheet, ListsTheDaysUpToToday) {
  const DayTotals days{{listen_days::dayKey(QDate(2024, 3, 12)), 120000}};
  const auto rows = stats_page::weekDays({&L::of(), kAmerican}, QDate(2024, 3, 11), days, kToday);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].label, u"Monday, Mar 11"_s);
  EXPECT_EQ(rows[0].detail, u"nothing played"_s);
  EXPECT_FALSE(rows[0].enabled);
  EXPECT_TRUE(rows[1].enabled);
}

}  // namespace
}  // namespace pylo
