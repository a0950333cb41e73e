#include <gtest/gtest.h>

#include <numeric>

#include "domain/listening/listening_stats.h"
#include "domain/listening/stats_log_builder.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using test::queryOf;
using test::song;
using test::StatsLogBuilder;

constexpr qint64 kMinute = 60000;

QDate d(int year, int month, int day) { return QDate(year, month, day); }

ListeningStats countOf(const StatsQuery& query, const ListenLogData& log, const StatsLibrary& library = {},
                       const QDate& today = d(2024, 6, 12)) {
  return countListeningStats(query, log, library, today);
}

StatsLibrary libraryOf(std::initializer_list<TrackPtr> songs) {
  StatsLibrary library;
  for (const TrackPtr& track : songs) library.songs.insert(track->id, track);
  return library;
}

QStringList titles(const QList<StatsRank>& rows) {
  QStringList out;
  for (const StatsRank& row : rows) out.append(row.title);
  return out;
}

TEST(ListeningStats, EmptyLogForAllTimeIsOneEmptyDay) {
  const ListeningStats stats = countOf(queryOf(std::nullopt, d(2024, 6, 12)), {});
  EXPECT_EQ(stats.days, 1);
  EXPECT_EQ(stats.firstDay, d(2024, 6, 12));
  EXPECT_EQ(stats.lastDay, d(2024, 6, 12));
  EXPECT_EQ(stats.chart, QList<double>{0.0});
  EXPECT_EQ(stats.chartLabels, QStringList{"W"});
  EXPECT_TRUE(stats.topTracks.isEmpty());
  EXPECT_TRUE(stats.topAlbums.isEmpty());
  EXPECT_TRUE(stats.topTags.isEmpty());
  EXPECT_TRUE(stats.mostSkipped.isEmpty());
  EXPECT_FALSE(stats.topArtist);
  EXPECT_EQ(stats.previousMs, -1);
  EXPECT_EQ(stats.sessionCount, 0);
  EXPECT_FALSE(stats.filtered);
}

TEST(ListeningStats, TotalsCountOnlyTheBucketsOfTheRange) {
  StatsLogBuilder log;
  log.listen(d(2024, 6, 9), 10, "a", 5 * kMinute)  // before
      .listen(d(2024, 6, 10), 9, "a", 2 * kMinute)  // Monday, part 2
      .listen(d(2024, 6, 10), 21, "b", 3 * kMinute)  // Monday, part 5
      .audio(d(2024, 6, 10), 4 * kMinute)
      .ends(d(2024, 6, 10), 2, 1)
      .listen(d(2024, 6, 12), 1, "b", 7 * kMinute)  // Wednesday, part 0, no audio figure
      .ends(d(2024, 6, 12), 1, 3)
      .ends(d(2024, 6, 11), 0, 1)                    // a bucket without time
      .listen(d(2024, 6, 13), 10, "a", 11 * kMinute);  // after
  const ListeningStats stats = countOf(queryOf(d(2024, 6, 10), d(2024, 6, 12)), log.log());
  EXPECT_EQ(stats.listenedMs, 12 * kMinute);
  EXPECT_EQ(stats.audioMs, 11 * kMinute);
  EXPECT_EQ(stats.completed, 3);
  EXPECT_EQ(stats.skipped, 5);
  EXPECT_EQ(stats.days, 3);
  EXPECT_EQ(stats.dayMs.keys(), (QStringList{"2024-06-10", "2024-06-12"}));
  EXPECT_EQ(stats.dayMs.at("2024-06-10"), 5 * kMinute);
  EXPECT_EQ(stats.weekGrid[0][2], 2 * kMinute);
  EXPECT_EQ(stats.weekGrid[0][5], 3 * kMinute);
  EXPECT_EQ(stats.weekGrid[2][0], 7 * kMinute);
  EXPECT_EQ(stats.chart, (QList<double>{5.0, 0.0, 7.0}));
  EXPECT_EQ(stats.chartLabels, (QStringList{"M", "T", "W"}));
  EXPECT_EQ(stats.hours, (std::array<qint64, 24>{}));
}

TEST(ListeningStats, KeysThatDoNotParseOrSortOutsideAreLeftOut) {
  DayListening bucket;
  bucket.partMs[0] = kMinute;
  StatsLogBuilder log;
  log.bucket("2024-06-xx", bucket).bucket("2024-6-11", bucket).bucket("2024-06-30", bucket).bucket("2024-05-31", bucket);
  const ListeningStats stats = countOf(queryOf(d(2024, 6, 1), d(2024, 6, 12)), log.log());
  // "2024-6-11" is shorter than the usual keys, so it is parsed and kept.
  EXPECT_EQ(stats.listenedMs, kMinute);
  EXPECT_EQ(stats.dayMs.keys(), QStringList{"2024-6-11"});
}

TEST(ListeningStats, AllTimeStartsAtTheEarliestBucket) {
  StatsLogBuilder log;
  log.listen(d(2024, 6, 1), 10, "a", kMinute).listen(d(2024, 5, 30), 10, "a", 2 * kMinute);
  const ListeningStats stats = countOf(queryOf(std::nullopt, d(2024, 6, 12)), log.log());
  EXPECT_EQ(stats.firstDay, d(2024, 5, 30));
  EXPECT_EQ(stats.days, 14);
  ASSERT_EQ(stats.chart.size(), 14);
  EXPECT_EQ(stats.chart.first(), 2.0);
  EXPECT_EQ(stats.chart.at(2), 1.0);
}

TEST(ListeningStats, ComparisonRangeSumsItsDays) {
  StatsLogBuilder log;
  log.listen(d(2024, 6, 3), 10, "a", kMinute)
      .listen(d(2024, 6, 5), 10, "a", 2 * kMinute)
      .listen(d(2024, 6, 6), 10, "a", 4 * kMinute);
  const DayRange previous{d(2024, 6, 3), d(2024, 6, 5)};
  EXPECT_EQ(countOf(queryOf(d(2024, 6, 10), d(2024, 6, 12), previous), log.log()).previousMs, 3 * kMinute);
  const DayRange empty{d(2023, 6, 3), d(2023, 6, 5)};
  EXPECT_EQ(countOf(queryOf(d(2024, 6, 10), d(2024, 6, 12), empty), log.log()).previousMs, 0);
}

TEST(ListeningStats, StreaksCoverTheWholeLog) {
  StatsLogBuilder log;
  log.listen(d(2024, 1, 1), 10, "a", kMinute)
      .listen(d(2024, 1, 2), 10, "a", kMinute)
      .listen(d(2024, 1, 3), 10, "a", kMinute)
      .listen(d(2024, 6, 10), 10, "a", kMinute)
      .listen(d(2024, 6, 11), 10, "a", kMinute);
  const ListeningStats stats = countOf(queryOf(d(2024, 6, 12), d(2024, 6, 12)), log.log(), {}, d(2024, 6, 12));
  EXPECT_EQ(stats.currentStreak, 2);
  EXPECT_EQ(stats.longestStreak, 3);
}

TEST(ListeningStats, SessionsThatStartInTheRange) {
  StatsLogBuilder log;
  const QDate today = d(2024, 6, 12);
  log.session(QDateTime(today.addDays(-3), QTime(23, 0)), 10 * kMinute);  // before the week
  for (int i = 0; i < 9; ++i) log.session(QDateTime(d(2024, 6, 10), QTime(8 + i, 0)), (i + 1) * kMinute);
  log.session(QDateTime(today, QTime(14, 0)), 20 * kMinute + 5);
  log.session(QDateTime(today.addDays(1), QTime(0, 0)), kMinute);  // tomorrow

  const ListeningStats week = countOf(queryOf(d(2024, 6, 10), today), log.log());
  EXPECT_EQ(week.sessionCount, 10);
  EXPECT_EQ(week.longestSessionMs, 20 * kMinute + 5);
  EXPECT_EQ(week.averageSessionMs, (45 * kMinute + 20 * kMinute + 5) / 10);
  ASSERT_EQ(week.recentSessions.size(), 8);
  EXPECT_EQ(week.recentSessions.first().startMs, QDateTime(today, QTime(14, 0)).toMSecsSinceEpoch());
  EXPECT_EQ(week.recentSessions.last().startMs, QDateTime(d(2024, 6, 10), QTime(10, 0)).toMSecsSinceEpoch());

  const ListeningStats day = countOf(queryOf(today, today), log.log());
  EXPECT_EQ(day.sessionCount, 1);
  EXPECT_EQ(day.averageSessionMs, 20 * kMinute + 5);

  EXPECT_EQ(countOf(queryOf(std::nullopt, today), log.log()).sessionCount, 11);
}

TEST(ListeningStats, OneDayChartsItsSixParts) {
  StatsLogBuilder log;
  log.listen(d(2024, 6, 12), 9, "a", 3 * kMinute).listen(d(2024, 6, 12), 22, "a", kMinute / 2);
  const ListeningStats stats = countOf(queryOf(d(2024, 6, 12), d(2024, 6, 12)), log.log());
  EXPECT_EQ(stats.chart, (QList<double>{0, 0, 3.0, 0, 0, 0.5}));
  EXPECT_EQ(stats.chartLabels, (QStringList{"0", "4", "8", "12", "16", "20"}));
  EXPECT_EQ(stats.hours[9], 3 * kMinute);
  EXPECT_EQ(stats.hours[22], kMinute / 2);

  const ListeningStats empty = countOf(queryOf(d(2024, 6, 13), d(2024, 6, 13)), log.log());
  EXPECT_EQ(empty.chart, (QList<double>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(empty.hours, (std::array<qint64, 24>{}));
}

struct ChartCase {
  const char* name;
  QDate start;
  QDate end;
  // Index of each labelled bar and its label.
  QList<std::pair<int, QString>> labels;
};

class ChartLabelsTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartLabelsTest, LabelsFallOnWeekdaysOrFirstsOfMonths) {
  const ChartCase& c = GetParam();
  const ListeningStats stats = countOf(queryOf(c.start, c.end), {});
  EXPECT_EQ(stats.chart.size(), c.start.daysTo(c.end) + 1);
  ASSERT_EQ(stats.chartLabels.size(), stats.chart.size());
  QList<std::pair<int, QString>> labelled;
  for (int i = 0; i < stats.chartLabels.size(); ++i) {
    if (!stats.chartLabels.at(i).isEmpty()) labelled.append({i, stats.chartLabels.at(i)});
  }
  EXPECT_EQ(labelled, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartLabelsTest,
    ::testing::Values(
        ChartCase{"sevenDays", d(2024, 6, 10), d(2024, 6, 16),
                  {{0, "M"}, {1, "T"}, {2, "W"}, {3, "T"}, {4, "F"}, {5, "S"}, {6, "S"}}},
        ChartCase{"twoDays", d(2024, 6, 15), d(2024, 6, 16), {{0, "S"}, {1, "S"}}},
        ChartCase{"eightDays", d(2024, 6, 9), d(2024, 6, 16), {{0, "Jun"}}},
        ChartCase{"acrossAMonth", d(2024, 5, 20), d(2024, 6, 12), {{0, "May"}, {12, "Jun"}}},
        // Bar 0 and twelve firsts of a month: every second one is labelled.
        ChartCase{"aYearFromMidJanuary", d(2024, 1, 15), d(2025, 1, 14),
                  {{0, "Jan"}, {46, "Mar"}, {107, "May"}, {168, "Jul"}, {230, "Sep"}, {291, "Nov"}, {352, "Jan"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListeningStats, RankingsComeFromTheLibraryAndTheTags) {
  StatsLogBuilder log;
  const QDate day = d(2024, 6, 12);
  log.listen(day, 9, "a", 3 * kMinute)
      .listen(day, 10, "b", 5 * kMinute)
      .listen(day, 11, "c", 2 * kMinute)
      .listen(day, 12, "unknown", 4 * kMinute)
      .listen(day, 13, "spotify:x", 6 * kMinute)
      .listen(day, 14, "a", 1 * kMinute);
  StatsLibrary library = libraryOf({song("a", "Song A", "Ann", "Blue", "Ann"), song("b", "Song B", "Bob", "Blue", "Bob"),
                                    song("c", "Song C", "", "")});
  library.tags.insert("a", {"rock", "pop"});
  library.tags.insert("c", {"pop"});
  library.streaming.insert("spotify:x", {"Streamed", "Sam"});

  const ListeningStats stats = countOf(queryOf(day, day), log.log(), library);
  EXPECT_EQ(stats.listenedMs, 21 * kMinute);
  EXPECT_EQ(titles(stats.topTracks), (QStringList{"Streamed", "Song B", "Song A", "Song C"}));
  EXPECT_EQ(stats.topTracks.at(2).value, 4 * kMinute);
  EXPECT_EQ(stats.topTracks.at(2).trackId, QString("a"));
  EXPECT_EQ(stats.topTracks.at(3).subtitle, "Unknown artist");
  // Two albums named "Blue" by different album artists stay apart.
  ASSERT_EQ(stats.topAlbums.size(), 3);
  EXPECT_EQ(stats.topAlbums.at(0), (StatsRank{"Blue", "Bob", 5 * kMinute, std::nullopt, QString("Blue"), "Bob"}));
  EXPECT_EQ(stats.topAlbums.at(1), (StatsRank{"Blue", "Ann", 4 * kMinute, std::nullopt, QString("Blue"), "Ann"}));
  EXPECT_EQ(stats.topAlbums.at(2),
            (StatsRank{"Unknown album", "Unknown artist", 2 * kMinute, std::nullopt, QString("Unknown album"), ""}));
  ASSERT_EQ(stats.topTags.size(), 2);
  EXPECT_EQ(stats.topTags.at(0), (StatsRank{"pop", "", 6 * kMinute, std::nullopt, std::nullopt, ""}));
  EXPECT_EQ(stats.topTags.at(1).value, 4 * kMinute);
  EXPECT_EQ(stats.topArtist, QString("Sam"));
  EXPECT_EQ(stats.artistCount, 4);
  EXPECT_DOUBLE_EQ(stats.topArtistShare, 6.0 / 21.0);
  EXPECT_EQ(stats.sourceMs, 21 * kMinute);
  EXPECT_EQ(stats.bySource.keys(), QStringList{"pylo"});
  EXPECT_EQ(stats.bySource.at("pylo"), 21 * kMinute);
}

TEST(ListeningStats, AnAlbumNamesTheArtistOfItsLastSongCounted) {
  StatsLogBuilder log;
  const QDate day = d(2024, 6, 12);
  log.listen(day, 9, "a", kMinute).listen(day, 10, "b", kMinute);
  const StatsLibrary library =
      libraryOf({song("a", "One", "Ann", "Mix", "Various"), song("b", "Two", "Bob", "Mix", "Various")});
  const ListeningStats stats = countOf(queryOf(day, day), log.log(), library);
  ASSERT_EQ(stats.topAlbums.size(), 1);
  EXPECT_EQ(stats.topAlbums.first(), (StatsRank{"Mix", "Bob", 2 * kMinute, std::nullopt, QString("Mix"), "Various"}));
}

TEST(ListeningStats, FolderAlbumsGroupByTheirFolder) {
  StatsLogBuilder log;
  const QDate day = d(2024, 6, 12);
  log.listen(day, 9, "a", kMinute);
  Track track;
  track.id = "a";
  track.sourceId = "local";
  track.ref = "/music/Live at Home/01.mp3";
  track.title = "One";
  track.artist = "Ann";
  StatsLibrary library;
  library.songs.insert("a", makeTrack(track));
  library.folderAsAlbum = true;
  const ListeningStats stats = countOf(queryOf(day, day), log.log(), library);
  ASSERT_EQ(stats.topAlbums.size(), 1);
  EXPECT_EQ(stats.topAlbums.first(), (StatsRank{"Live at Home", "Ann", kMinute, std::nullopt, QString("Live at Home"), ""}));
  library.folderAsAlbum = false;
  EXPECT_EQ(countOf(queryOf(day, day), log.log(), library).topAlbums.first().title, "Unknown album");
}

TEST(ListeningStats, TheTopArtistShareIsOfTheWholeRange) {
  StatsLogBuilder log;
  const QDate day = d(2024, 6, 12);
  log.listen(day, 9, "a", 3 * kMinute).listen(day, 10, "nowhere", kMinute);
  const ListeningStats stats = countOf(queryOf(day, day), log.log(), libraryOf({song("a", "A", "Ann")}));
  EXPECT_EQ(stats.topArtist, QString("Ann"));
  EXPECT_DOUBLE_EQ(stats.topArtistShare, 0.75);
  EXPECT_EQ(titles(stats.topTracks), QStringList{"A"});
  EXPECT_EQ(stats.sourceMs, 4 * kMinute);
}

TEST(ListeningStats, MostSkippedAreTheFiveLibrarySongsWithTheMostEarlySkips) {
  StatsLogBuilder log;
  const QDate day = d(2024, 6, 12);
  StatsLibrary library;
  for (int i = 1; i <= 7; ++i) {
    const QString id = QString::number(i);
    library.songs.insert(id, song(id, "Song " + id, "Ann"));
    log.skip(day, id, i);
  }
  log.skip(day, "gone", 100).skip(day.addDays(-1), "1", 10).skip(day.addDays(1), "2", 10);
  const ListeningStats stats = countOf(queryOf(day, day), log.log(), library);
  EXPECT_EQ(titles(stats.mostSkipped), (QStringList{"Song 7", "Song 6", "Song 5", "Song 4", "Song 3"}));
  EXPECT_EQ(stats.mostSkipped.first(), (StatsRank{"Song 7", "Ann", 7, QString("7"), std::nullopt, ""}));
  EXPECT_EQ(countOf(queryOf(day.addDays(-1), day), log.log(), library).mostSkipped.first().title, "Song 1");
}

TEST(ListeningStats, QueriesDifferingOnlyInWordsAreEqual) {
  StatsQuery a = queryOf(d(2024, 6, 10), d(2024, 6, 12), DayRange{d(2024, 6, 3), d(2024, 6, 5)});
  StatsQuery b = a;
  b.words.unknownAlbum = "Album inconnu";
  EXPECT_EQ(a, b);
  EXPECT_EQ(qHash(a), qHash(b));
  StatsQuery c = a;
  c.previous.reset();
  EXPECT_NE(a, c);
  StatsQuery e = a;
  e.locale = "fr";
  EXPECT_NE(a, e);
  StatsQuery f = a;
  f.start.reset();
  EXPECT_NE(a, f);
}

struct ShapeCase {
  int days;
  HeatShape shape;
};

class HeatShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(HeatShapeTest, FollowsTheDaysOfTheRange) {
  ListeningStats stats;
  stats.days = GetParam().days;
  EXPECT_EQ(stats.heatShape(), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Days, HeatShapeTest,
                         ::testing::Values(ShapeCase{1, HeatShape::hours}, ShapeCase{2, HeatShape::week},
                                           ShapeCase{7, HeatShape::week}, ShapeCase{8, HeatShape::month},
                                           ShapeCase{62, HeatShape::month}, ShapeCase{63, HeatShape::year}));

struct SpeedCase {
  qint64 listened;
  qint64 audio;
  bool shifted;
};

class SpeedShiftedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedShiftedTest, WhenAudioTimeMovedMoreThanAHundredth) {
  ListeningStats stats;
  stats.listenedMs = GetParam().listened;
  stats.audioMs = GetParam().audio;
  EXPECT_EQ(stats.speedShifted(), GetParam().shifted);
}

INSTANTIATE_TEST_SUITE_P(Times, SpeedShiftedTest,
                         ::testing::Values(SpeedCase{10000, 10100, false}, SpeedCase{10000, 10101, true},
                                           SpeedCase{10000, 9899, true}, SpeedCase{10000, 9900, false},
                                           SpeedCase{0, 500, false}));

struct SourceCase {
  const char* id;
  const char* source;
};

class SourceKeyTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceKeyTest, EveryIdCountsForAKnownSource) {
  EXPECT_EQ(stats_sources::sourceKeyOf(GetParam().id), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Ids, SourceKeyTest,
                         ::testing::Values(SourceCase{"abc123", "pylo"}, SourceCase{"local|x", "pylo"},
                                           SourceCase{"cloudstream|x", "pylo"}, SourceCase{"pylo:x", "pylo"},
                                           SourceCase{"spotify:track:1", "pylo"}, SourceCase{"|odd", "pylo"},
                                           SourceCase{":odd", "pylo"}, SourceCase{"", "pylo"}));

TEST(StatsSources, TheChoiceKeepsKnownSourcesOrFallsBackToAll) {
  EXPECT_EQ(stats_sources::choiceOf({}).chosen, QStringList{"pylo"});
  EXPECT_FALSE(stats_sources::choiceOf({}).filtered);
  EXPECT_EQ(stats_sources::choiceOf({"spotify", "pylo", "pylo"}).chosen, QStringList{"pylo"});
  EXPECT_EQ(stats_sources::queryText({"pylo"}), "pylo");
  EXPECT_EQ(stats_sources::queryText({"b", "a"}), "a,b");
}

TEST(ListeningStatsHours, SpreadsAPartEvenlyWithoutPlays) {
  DayListening bucket;
  bucket.partMs[2] = 600000;
  const std::array<qint64, 24> hours = hoursOf({}, d(2024, 6, 12), &bucket);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(hours[h], h >= 8 && h <= 11 ? 150000 : 0) << h;
}

TEST(ListeningStatsHours, ScalesThePlaysToTheBucket) {
  const QDate day = d(2024, 6, 12);
  ListenLogData log;
  // 9:30 to 10:15, and a play from 23:50 the day before to 0:10.
  log.plays.append({"a", QDateTime(day, QTime(10, 15)).toMSecsSinceEpoch(), 45 * kMinute});
  log.plays.append({"b", QDateTime(day, QTime(0, 10)).toMSecsSinceEpoch(), 20 * kMinute});
  log.plays.append({"c", QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch() + 1, 1});  // after
  DayListening bucket;
  bucket.partMs[2] = 110 * kMinute;  // twice the 55 minutes that overlap
  const std::array<qint64, 24> hours = hoursOf(log, day, &bucket);
  EXPECT_EQ(hours[0], 20 * kMinute);
  EXPECT_EQ(hours[9], 60 * kMinute);
  EXPECT_EQ(hours[10], 30 * kMinute);
  EXPECT_EQ(std::accumulate(hours.begin(), hours.end(), qint64(0)), 110 * kMinute);
  EXPECT_EQ(hoursOf(log, day, nullptr), (std::array<qint64, 24>{}));
}

TEST(ListeningStatsHours, RoundsHalvesAwayFromZero) {
  const QDate day = d(2024, 6, 12);
  ListenLogData log;
  log.plays.append({"a", QDateTime(day, QTime(10, 0)).toMSecsSinceEpoch() + 1, 2});  // 1 ms in hours 9 and 10
  DayListening bucket;
  bucket.partMs[2] = 3;
  const std::array<qint64, 24> hours = hoursOf(log, day, &bucket);
  EXPECT_EQ(hours[9], 2);
  EXPECT_EQ(hours[10], 2);
}

TEST(ListeningStatsHours, FollowTheWallClockOnAClockChange) {
  const test::ScopedTimeZone zone("Europe/Berlin");
  const QDate day = d(2024, 3, 31);  // 2:00 becomes 3:00
  ListenLogData log;
  log.plays.append({"a", QDateTime(day, QTime(4, 0)).toMSecsSinceEpoch(), 90 * kMinute});  // 1:30 to 4:00
  DayListening bucket;
  bucket.partMs[0] = 90 * kMinute;
  const std::array<qint64, 24> hours = hoursOf(log, day, &bucket);
  EXPECT_EQ(hours[1], 30 * kMinute);
  EXPECT_EQ(hours[2], 0);
  EXPECT_EQ(hours[3], 60 * kMinute);
}

TEST(ListeningStatsTimeZones, AMonthWithAClockChangeHasAllItsDays) {
  const test::ScopedTimeZone zone("Europe/Berlin");
  StatsLogBuilder log;
  for (int day = 1; day <= 31; ++day) log.listen(d(2024, 3, day), 12, "a", day * kMinute);
  const ListeningStats stats = countOf(queryOf(d(2024, 3, 1), d(2024, 3, 31)), log.log());
  EXPECT_EQ(stats.days, 31);
  ASSERT_EQ(stats.chart.size(), 31);
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(stats.chart.at(day - 1), double(day)) << day;
  EXPECT_EQ(stats.heatShape(), HeatShape::month);
}

TEST(ListeningStatsTimeZones, SessionsBelongToTheirLocalDay) {
  // 23:30 on 12 June in Auckland is still 12 June there, though 11:30 UTC.
  const test::ScopedTimeZone zone("Pacific/Auckland");
  StatsLogBuilder log;
  log.session(QDateTime(d(2024, 6, 12), QTime(23, 30)), kMinute)
      .session(QDateTime(d(2024, 6, 13), QTime(0, 30)), kMinute);
  EXPECT_EQ(countOf(queryOf(d(2024, 6, 12), d(2024, 6, 12)), log.log()).sessionCount, 1);
  EXPECT_EQ(countOf(queryOf(d(2024, 6, 13), d(2024, 6, 13)), log.log()).sessionCount, 1);
}

TEST(ListeningStatsTimeZones, AWeekStartsOnTheLocalDayWhereMidnightIsSkipped) {
  // In Santiago the clocks go from 0:00 to 1:00 on Sunday 8 September 2024.
  const test::ScopedTimeZone zone("America/Santiago");
  EXPECT_EQ(periodRange(StatsPeriod::week, d(2024, 9, 11), 7).start, d(2024, 9, 8));
  EXPECT_EQ(periodRange(StatsPeriod::week, d(2024, 9, 8), 7).start, d(2024, 9, 8));
}

TEST(ListeningStats, AYearOfPlaysAddsUp) {
  StatsLogBuilder log;
  StatsLibrary library;
  for (int i = 0; i < 50; ++i) {
    const QString id = QString::number(i);
    library.songs.insert(id, song(id, "Song " + id, "Artist " + QString::number(i % 7),
                                  "Album " + QString::number(i % 11), "Various"));
    if (i % 3 == 0) library.tags.insert(id, {"tag" + QString::number(i % 4)});
  }
  quint32 seed = 7;
  const auto next = [&seed](quint32 bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  const QDate first = d(2023, 6, 13);
  qint64 total = 0;
  for (QDate day = first; day <= d(2024, 6, 12); day = day.addDays(1)) {
    if (next(10) == 0) continue;
    for (int play = 0; play < 20; ++play) {
      const qint64 ms = 1000 + next(300000);
      log.listen(day, int(next(24)), QString::number(next(60)), ms);  // ids 50..59 are not in the library
      total += ms;
    }
    log.skip(day, QString::number(next(60)));
  }
  const ListeningStats stats = countOf(queryOf(std::nullopt, d(2024, 6, 12)), log.log(), library);
  EXPECT_EQ(stats.listenedMs, total);
  qint64 days = 0;
  for (const QString& key : stats.dayMs.keys()) days += stats.dayMs.at(key);
  EXPECT_EQ(days, total);
  qint64 grid = 0;
  for (const auto& row : stats.weekGrid) grid = std::accumulate(row.begin(), row.end(), grid);
  EXPECT_EQ(grid, total);
  EXPECT_NEAR(std::accumulate(stats.chart.begin(), stats.chart.end(), 0.0), double(total) / kMinute, 1e-6);
  EXPECT_EQ(stats.chart.size(), stats.days);
  EXPECT_EQ(stats.bySource.at("pylo"), total);
  EXPECT_EQ(stats.sourceMs, total);
  qint64 known = 0;
  for (const StatsRank& row : stats.topTracks) known += row.value;
  qint64 albums = 0;
  for (const StatsRank& row : stats.topAlbums) albums += row.value;
  EXPECT_EQ(albums, known);
  EXPECT_LT(known, total);
  EXPECT_EQ(stats.topTracks.size(), 50);
  EXPECT_EQ(stats.topAlbums.size(), 11);
  EXPECT_EQ(stats.topTags.size(), 4);
  EXPECT_EQ(stats.artistCount, 7);
  EXPECT_TRUE(std::is_sorted(stats.topTracks.begin(), stats.topTracks.end(),
                             [](const StatsRank& a, const StatsRank& b) { return a.value > b.value; }));
  EXPECT_EQ(stats.mostSkipped.size(), 5);
  EXPECT_EQ(stats.heatShape(), HeatShape::year);

  const ListeningStats month = countOf(queryOf(d(2024, 6, 1), d(2024, 6, 12)), log.log(), library);
  qint64 june = 0;
  for (const QString& key : stats.dayMs.keys()) {
    if (key.startsWith("2024-06")) june += stats.dayMs.at(key);
  }
  EXPECT_EQ(month.listenedMs, june);
}

}  // namespace
}  // namespace pylo
