#include <gtest/gtest.h>

#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "ui/more/more_rows.h"
#include "ui/more/more_screen_state.h"
#include "ui/shell/shell_pages.h"

namespace pylo {
namespace {

const L en(l10n::Language::en);

QStringList idsOf(const QList<MoreRow>& rows) {
  QStringList ids;
  for (const MoreRow& row : rows) ids << row.id;
  return ids;
}

bool everyPage(AppScreen) { return true; }

TEST(MoreRows, ListThePlacesOfThisBuildThenFeedbackLegalAndAbout) {
  const QList<MoreRow> rows = moreRows(en, {}, [](AppScreen screen) { return ShellPages::built(screen); });
  EXPECT_EQ(idsOf(rows), (QStringList{"stats", "settings", "eq", "folders", "sleep", "podcasts", "radio", "dj", "beats",
                                      "games", "feedback", "legal", "about"}))
      << "the streaming service's place is never shown";
  EXPECT_TRUE(rows[10].dividerBefore);
  EXPECT_EQ(rows[0].label, QStringLiteral("Listening stats"));
  EXPECT_EQ(rows[11].line, QStringLiteral("Privacy policy, terms, licenses"));
}

TEST(MoreRows, APlaceWithAPageJoinsTheListInItsOrder) {
  const QList<MoreRow> rows = moreRows(en, {}, everyPage);
  EXPECT_EQ(rows[9].id, QStringLiteral("games"));
  EXPECT_EQ(rows[9].line, QStringLiteral("Guess songs from your library"));
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const MoreRow& r) { return r.id == "spotify"; }), 0);
}

TEST(MoreRows, TheAboutRowShowsTheVersionOnceRead) {
  MoreFacts facts;
  MoreRow about = moreRows(en, facts, everyPage).last();
  EXPECT_EQ(about.label, QStringLiteral("About Pylo"));
  EXPECT_TRUE(about.versionLine);
  EXPECT_FALSE(about.line) << "a blank line while the version is read";
  facts.version = QStringLiteral("2.4.1");
  EXPECT_EQ(moreRows(en, facts, everyPage).last().line, QStringLiteral("Version 2.4.1"));
}

struct LineCase {
  AppScreen screen;
  std::function<void(MoreFacts&)> set;
  const char* line;
};

class MorePlaceLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MorePlaceLines, SayWhatTheirPlaceHolds) {
  MoreFacts facts;
  if (GetParam().set) GetParam().set(facts);
  const std::optional<QString> line = morePlaceLine(en, GetParam().screen, facts);
  if (!GetParam().line) {
    EXPECT_FALSE(line);
    return;
  }
  EXPECT_EQ(line, QString::fromUtf8(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MorePlaceLines,
    ::testing::Values(
        LineCase{AppScreen::settings, {}, nullptr},
        LineCase{AppScreen::eq, [](MoreFacts& f) { f.eqPreset = QStringLiteral("Rock"); }, "Off"},
        LineCase{AppScreen::eq, [](MoreFacts& f) { f.eqEnabled = true; f.eqPreset = QStringLiteral("Rock"); }, "Rock"},
        LineCase{AppScreen::folders, {}, "Choose what gets scanned"},
        LineCase{AppScreen::sleep, {}, "Off"},
        LineCase{AppScreen::sleep, [](MoreFacts& f) { f.sleepRemainSec = 754; }, "Pausing in 12:34"},
        LineCase{AppScreen::sleep, [](MoreFacts& f) { f.sleepTracksLeft = 1; }, "After 1 track"},
        LineCase{AppScreen::sleep, [](MoreFacts& f) { f.sleepTracksLeft = 3; }, "After 3 tracks"},
        LineCase{AppScreen::podcasts, {}, "Follow a show"},
        LineCase{AppScreen::podcasts, [](MoreFacts& f) { f.shows = 1; }, "1 show"},
        LineCase{AppScreen::podcasts, [](MoreFacts& f) { f.shows = 4; }, "4 shows"},
        LineCase{AppScreen::radio, {}, "Live stations from around the world"},
        LineCase{AppScreen::dj, {}, "Two decks and a crossfader, sideways"},
        LineCase{AppScreen::beats, {}, "Drum pads and a 16-step loop"},
        LineCase{AppScreen::stats, {}, "Your time in music"},
        LineCase{AppScreen::stats, [](MoreFacts& f) { f.weekMs = 45 * 60000; }, "This week · 45 min"}));

TEST(MoreSongLine, CountsWhileTheFirstSongsAreFoundThenTellsTheSongsHere) {
  MoreFacts facts;
  facts.libraryBusy = true;
  EXPECT_EQ(moreSongLine(en, facts), QStringLiteral("Counting your music…"));
  facts.libraryBusy = false;
  facts.localSongs = 1;
  EXPECT_EQ(moreSongLine(en, facts), QStringLiteral("1 song on this device"));
  facts.libraryBusy = true;
  facts.localSongs = 250;
  EXPECT_EQ(moreSongLine(en, facts), QStringLiteral("250 songs on this device")) << "a rescan keeps the count";
  facts.localSongs = 0;
  facts.cloudSongs = 3;
  facts.libraryBusy = false;
  EXPECT_EQ(moreSongLine(en, facts), QStringLiteral("0 on this computer · 3 in your cloud"));
}

DayListening bucket(qint64 ms) {
  DayListening day;
  day.partMs[0] = ms;
  return day;
}

TEST(MoreWeekListened, CountsFromTheWeeksFirstDayThroughToday) {
  ListenLogData log;
  // Wednesday 2026-03-11 at 10:00; the week starts on Monday the 9th.
  const QDateTime now(QDate(2026, 3, 11), QTime(10, 0));
  log.days.set(QStringLiteral("2026-03-08"), bucket(1000));  // Sunday before
  log.days.set(QStringLiteral("2026-03-09"), bucket(2000));
  log.days.set(QStringLiteral("2026-03-11"), bucket(300));
  log.days.set(QStringLiteral("2026-03-12"), bucket(5000));  // tomorrow
  EXPECT_EQ(weekListenedMs(log, now, 1), 2300);
  EXPECT_EQ(weekListenedMs(log, now, 7), 3300) << "a Sunday-first week takes the 8th in";
  EXPECT_EQ(weekListenedMs(log, QDateTime(QDate(2026, 3, 9), QTime(0, 5)), 1), 2000) << "the first day alone";
  EXPECT_EQ(weekListenedMs({}, now, 1), 0);
}

TEST(MoreScreenState, ARowOpensItsPageAndFeedbackTheSite) {
  QList<AppScreen> opened;
  int feedback = 0;
  MoreScreenInputs inputs;
  inputs.built = everyPage;
  inputs.open = [&](AppScreen screen) { opened << screen; };
  inputs.openFeedback = [&] { ++feedback; };
  MoreScreenState state(std::move(inputs));
  EXPECT_EQ(state.title(), QStringLiteral("More"));
  state.activate(QStringLiteral("stats"));
  state.activate(QStringLiteral("about"));
  state.activate(QStringLiteral("feedback"));
  state.activate(QStringLiteral("spotify"));
  EXPECT_EQ(opened, (QList<AppScreen>{AppScreen::stats, AppScreen::about}));
  EXPECT_EQ(feedback, 1);
}

TEST(MoreScreenState, TellsOfAChangeOnlyWhenALineMoved) {
  MoreFacts facts;
  MoreScreenInputs inputs;
  inputs.built = everyPage;
  inputs.facts = [&] { return facts; };
  MoreScreenState state(std::move(inputs));
  int changes = 0;
  QObject::connect(&state, &MoreScreenState::changed, [&] { ++changes; });
  state.refresh();
  EXPECT_EQ(changes, 0);
  facts.sleepRemainSec = 61;
  state.refresh();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(state.rowList()[4].line, QStringLiteral("Pausing in 1:01"));
}

}  // namespace
}  // namespace pylo
