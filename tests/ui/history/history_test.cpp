#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/scoped_time_zone.h"
#include "ui/history/history_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const UiLocale english{u"en"_s, {}, {}};

qint64 at(int year, int month, int day, int hour, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

TrackPtr song(const QString& id, const QString& title, const QString& artist, const QString& album = {}) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.title = title;
  track.artist = artist;
  track.album = album;
  return makeTrack(track);
}

// A history page over a log and a library, on a fixed "today".
class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    library.insert(u"local|a"_s, song(u"local|a"_s, u"Drift"_s, u"Aster Vale"_s, u"Low Tide"_s));
    library.insert(u"local|b"_s, song(u"local|b"_s, u"Signal"_s, u"Brume"_s, u"Harbour"_s));
  }

  // `tested` wraps the rows in the model tester, which fetches every page at once.
  std::unique_ptr<HistoryScreenState> open(std::optional<QString> day = std::nullopt, bool tested = true) {
    HistoryInputs inputs;
    inputs.log = [this]() -> const ListenLogData& { return log; };
    inputs.trackFor = [this](const QString& id) { return library.value(id); };
    inputs.today = [this] { return today; };
    inputs.locale = [] { return english; };
    inputs.play = [this](TrackPtr track) { played.append(track->id); };
    inputs.libraryHasSongs = [this] { return !library.isEmpty(); };
    inputs.shuffleLibrary = [this] { ++shuffled; };
    inputs.chooseFolders = [this] { ++foldersOpened; };
    auto state = std::make_unique<HistoryScreenState>(std::move(inputs), std::move(day));
    if (tested)
      tester = std::make_unique<QAbstractItemModelTester>(state->rows(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    return state;
  }
  void addPlay(const QString& id, qint64 endMs, qint64 ms = 185000) { log.plays.append({id, endMs, ms}); }

  static QString role(HistoryScreenState& state, int row, HistoryListModel::Role role) {
    return state.rows()->data(state.rows()->index(row), role).toString();
  }
  static QStringList titles(HistoryScreenState& state) {
    QStringList out;
    for (int i = 0; i < state.rows()->count(); ++i) out.append(role(state, i, HistoryListModel::TitleRole));
    return out;
  }
  static QStringList headings(HistoryScreenState& state) {
    QStringList out;
    for (int i = 0; i < state.rows()->count(); ++i) out.append(role(state, i, HistoryListModel::HeadingRole));
    return out;
  }

  test::ScopedTimeZone zone{"Europe/Berlin"};
  QDate today{2024, 3, 12};
  ListenLogData log;
  QHash<QString, TrackPtr> library;
  QStringList played;
  int shuffled = 0;
  int foldersOpened = 0;
  std::unique_ptr<QAbstractItemModelTester> tester;
};

struct DayTitleRow {
  const char* key;
  const char16_t* title;
};

class HistoryDayTitles : public ::testing::TestWithParam<DayTitleRow> {};

TEST_P(HistoryDayTitles, CountCalendarDaysBeforeToday) {
  test::ScopedTimeZone zone("Europe/Berlin");
  // 31 March 2024 is the day the clocks went forward there.
  EXPECT_EQ(historyDayTitle(QString::fromLatin1(GetParam().key), QDate(2024, 4, 1), english),
            QString::fromUtf16(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Keys, HistoryDayTitles,
                         ::testing::Values(DayTitleRow{"2024-04-01", u"Today"},
                                           DayTitleRow{"2024-03-31", u"Yesterday"},
                                           DayTitleRow{"2024-03-30", u"Mar 30, 2024"},
                                           DayTitleRow{"2023-04-01", u"Apr 1, 2023"},
                                           DayTitleRow{"yesterday", u"yesterday"},
                                           DayTitleRow{"2024-04", u"2024-04"}));

TEST_F(HistoryTest, PlaysComeNewestFirstUnderTheLocalDayOfTheirEnd) {
  addPlay(u"local|a"_s, at(2024, 3, 10, 23, 58));
  addPlay(u"local|b"_s, at(2024, 3, 11, 0, 2));  // just past midnight: the next day
  addPlay(u"local|a"_s, at(2024, 3, 12, 9));
  auto page = open();
  EXPECT_EQ(page->title(), u"History"_s);
  EXPECT_FALSE(page->dayFiltered());
  EXPECT_EQ(titles(*page), QStringList({u"Drift"_s, u"Signal"_s, u"Drift"_s}));
  EXPECT_EQ(headings(*page), QStringList({u"Today"_s, u"Yesterday"_s, u"Mar 10, 2024"_s}));
  EXPECT_EQ(role(*page, 0, HistoryListModel::SubtitleRole), u"Aster Vale · 3:05 listened"_s);
  EXPECT_TRUE(role(*page, 0, HistoryListModel::TimeRole).startsWith(u"9:00"_s));
  EXPECT_FALSE(page->empty());
  EXPECT_TRUE(page->rows()->complete());
}

TEST_F(HistoryTest, PlaysOfOneDayShareOneHeading) {
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  addPlay(u"local|b"_s, at(2024, 3, 12, 9));
  auto page = open();
  EXPECT_EQ(headings(*page), QStringList({u"Today"_s, QString()}));
}

TEST_F(HistoryTest, ASongNoSourceKnowsKeepsItsPlayWithoutATap) {
  addPlay(u"local|gone"_s, at(2024, 3, 12, 9), 61000);
  auto page = open();
  ASSERT_EQ(page->rows()->count(), 1);
  EXPECT_EQ(role(*page, 0, HistoryListModel::TitleRole), u"Not in your library any more"_s);
  EXPECT_EQ(role(*page, 0, HistoryListModel::SubtitleRole), u"local|gone"_s);
  EXPECT_TRUE(page->rows()->data(page->rows()->index(0), HistoryListModel::MissingRole).toBool());
  page->playRow(0);
  EXPECT_TRUE(played.isEmpty());
}

TEST_F(HistoryTest, ATapPlaysThatSong) {
  addPlay(u"local|b"_s, at(2024, 3, 12, 8));
  addPlay(u"local|a"_s, at(2024, 3, 12, 9));
  auto page = open();
  page->playRow(1);
  page->playRow(7);
  EXPECT_EQ(played, QStringList{u"local|b"_s});
}

TEST_F(HistoryTest, ADayFilterThenAllDays) {
  addPlay(u"local|a"_s, at(2024, 3, 10, 12));
  addPlay(u"local|b"_s, at(2024, 3, 11, 0, 0));
  addPlay(u"local|a"_s, at(2024, 3, 11, 23, 59));
  addPlay(u"local|b"_s, at(2024, 3, 12, 0, 1));
  auto page = open(u"2024-03-11"_s);
  EXPECT_EQ(page->title(), u"Yesterday"_s);
  EXPECT_TRUE(page->dayFiltered());
  EXPECT_EQ(titles(*page), QStringList({u"Drift"_s, u"Signal"_s}));

  QSignalSpy retitled(page.get(), &HistoryScreenState::titleChanged);
  page->showAllDays();
  EXPECT_EQ(retitled.count(), 1);
  EXPECT_EQ(page->title(), u"History"_s);
  EXPECT_FALSE(page->dayFiltered());
  EXPECT_EQ(page->rows()->count(), 4);
  page->showAllDays();
  EXPECT_EQ(retitled.count(), 1);
}

TEST_F(HistoryTest, ADayKeyThatIsNoDayTitlesThePageAndMatchesNothing) {
  addPlay(u"local|a"_s, at(2024, 3, 1, 12));
  for (const QString& key : {u"someday"_s, u"2024-02-30"_s}) {
    auto page = open(key);
    EXPECT_EQ(page->rows()->count(), 0) << key.toStdString();
    EXPECT_TRUE(page->empty());
  }
  EXPECT_EQ(open(u"someday"_s)->title(), u"someday"_s);
}

TEST_F(HistoryTest, SearchMatchesTitleArtistAndAlbumAndNeverAMissingSong) {
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  addPlay(u"local|b"_s, at(2024, 3, 12, 9));
  addPlay(u"local|gone"_s, at(2024, 3, 12, 10));
  auto page = open();
  page->setQuery(u"  harbour "_s);
  EXPECT_EQ(titles(*page), QStringList{u"Signal"_s});
  page->setQuery(u"aster"_s);
  EXPECT_EQ(titles(*page), QStringList{u"Drift"_s});
  page->setQuery(u"local"_s);
  EXPECT_TRUE(page->empty()) << "the raw id of a missing song is not searched";
  EXPECT_EQ(page->emptyTitle(), u"Nothing matches “local”"_s);
  EXPECT_TRUE(page->emptyBody().isEmpty());
  EXPECT_TRUE(page->emptyActionLabel().isEmpty());
}

TEST_F(HistoryTest, SpacesAloneAreNoQuery) {
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  auto page = open();
  QSignalSpy rebuilt(page.get(), &HistoryScreenState::listChanged);
  page->setQuery(u"   "_s);
  EXPECT_EQ(page->query(), u"   "_s);
  EXPECT_EQ(rebuilt.count(), 0);
  EXPECT_EQ(page->rows()->count(), 1);
}

TEST_F(HistoryTest, AnEmptyLogOffersToPlaySomethingOrToChooseFolders) {
  auto page = open();
  EXPECT_TRUE(page->empty());
  EXPECT_EQ(page->emptyTitle(), u"Nothing logged yet"_s);
  EXPECT_EQ(page->emptyBody(), u"Play something and it shows up here, newest first."_s);
  EXPECT_EQ(page->emptyActionLabel(), u"Play something"_s);
  page->runEmptyAction();
  EXPECT_EQ(shuffled, 1);
  library.clear();
  EXPECT_EQ(page->emptyActionLabel(), u"Choose folders"_s);
  page->runEmptyAction();
  EXPECT_EQ(foldersOpened, 1);
}

TEST_F(HistoryTest, TheFooterCountsThePlaysOrTellsTheyWereTrimmed) {
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  auto page = open();
  EXPECT_EQ(page->footer(), u"1 play logged. History keeps the last 5000."_s);
  addPlay(u"local|b"_s, at(2024, 3, 12, 9));
  EXPECT_EQ(page->footer(), u"2 plays logged. History keeps the last 5000."_s);
  log.playsTrimmed = true;
  EXPECT_TRUE(page->footer().startsWith(u"History keeps the last 5000 plays."_s));
}

TEST_F(HistoryTest, RowsComeAPageAtATime) {
  for (int i = 0; i < 150; ++i) addPlay(i % 2 ? u"local|a"_s : u"local|b"_s, at(2024, 3, 1, 0) + i * 60000);
  auto page = open(std::nullopt, false);
  HistoryListModel& rows = *page->rows();
  EXPECT_EQ(rows.count(), HistoryListModel::kPageRows);
  EXPECT_FALSE(rows.complete());
  EXPECT_FALSE(page->empty());
  EXPECT_TRUE(rows.canFetchMore({}));
  QSignalSpy completed(&rows, &HistoryListModel::completeChanged);
  rows.fetchMore({});
  EXPECT_EQ(rows.count(), 2 * HistoryListModel::kPageRows);
  rows.fetchMore({});
  EXPECT_EQ(rows.count(), 150);
  EXPECT_TRUE(rows.complete());
  EXPECT_EQ(completed.count(), 1);
  EXPECT_FALSE(rows.canFetchMore({}));

  // A rebuild keeps what was shown, here a page past the first.
  page->setQuery(u"drift"_s);
  EXPECT_EQ(rows.count(), 75);
}

TEST_F(HistoryTest, ANewPlayArrivesAsOneInsertAtTheTop) {
  for (int i = 0; i < 150; ++i) addPlay(i % 2 ? u"local|a"_s : u"local|b"_s, at(2024, 3, 1, 0) + i * 60000);
  auto page = open();
  HistoryListModel& rows = *page->rows();
  ASSERT_EQ(rows.count(), 150) << "the tester fetched every page";

  QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
  addPlay(u"local|a"_s, at(2024, 3, 12, 9));
  page->refresh();
  EXPECT_EQ(reset.count(), 0);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
  EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
  EXPECT_EQ(rows.count(), 151) << "the rows already shown stay shown";
  EXPECT_EQ(role(*page, 0, HistoryListModel::HeadingRole), u"Today"_s);
}

TEST_F(HistoryTest, RepeatedPlaysOfOneMomentKeepTheirOwnRows) {
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  addPlay(u"local|a"_s, at(2024, 3, 12, 8));
  auto page = open();
  EXPECT_EQ(page->rows()->count(), 2);
  EXPECT_NE(role(*page, 0, HistoryListModel::KeyRole), role(*page, 1, HistoryListModel::KeyRole));
}

}  // namespace
}  // namespace pylo
