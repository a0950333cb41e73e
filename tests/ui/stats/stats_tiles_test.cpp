#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "ui/stats/stats_tiles.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 kHour = 3600000;

StatsTileWords english() { return {&L::of(), ScreenFormatWords::of(L::of())}; }

ListeningStats week(qint64 listened, qint64 previous) {
  ListeningStats stats;
  stats.listenedMs = listened;
  stats.audioMs = listened;
  stats.previousMs = previous;
  stats.days = 7;
  return stats;
}

struct TotalCase {
  const char* name;
  ListeningStats stats;
  QString sub;
  QString extra;
};

class TotalTile : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalTile, AveragesAndComparesWithThePreviousRange) {
  const StatsTile tile = statsTiles(english(), GetParam().stats, false)[0];
  EXPECT_EQ(tile.sub, GetParam().sub);
  EXPECT_EQ(tile.extra, GetParam().extra);
}

ListeningStats faster() {
  ListeningStats stats = week(3 * kHour, -1);
  stats.days = 1;
  stats.audioMs = 3 * kHour * 3 / 2;
  return stats;
}

ListeningStats justOnePercent() {
  ListeningStats stats = week(100 * 60000, -1);
  stats.days = 1;
  stats.audioMs = 101 * 60000;
  return stats;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TotalTile,
    testing::Values(TotalCase{"up", week(3 * kHour, 2 * kHour), u"avg 25m/day · ↑ 50% vs previous"_s, {}},
                    TotalCase{"fromZero", week(3 * kHour, 0), u"avg 25m/day · up from 0"_s, {}},
                    TotalCase{"equal", week(3 * kHour, 3 * kHour), u"avg 25m/day · ↑ 0% vs previous"_s, {}},
                    TotalCase{"down", week(kHour, 2 * kHour), u"avg 8m/day · ↓ 50% vs previous"_s, {}},
                    TotalCase{"oneDayAllTime", []{ auto s = week(kHour, -1); s.days = 1; return s; }(), {}, {}},
                    TotalCase{"faster", faster(), {}, u"4h 30m of music"_s},
                    TotalCase{"onePercent", justOnePercent(), {}, {}}),
    [](const testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });

TEST(StatsTiles, StreakIsSafeOnceTodayHasABucket) {
  ListeningStats stats = week(kHour, -1);
  stats.longestStreak = 4;
  EXPECT_EQ(statsTiles(english(), stats, false)[1],
            (StatsTile{u"Day streak"_s, u"0"_s, u"Highest streak · 4 days"_s,
                       u"At risk. Play something before midnight."_s, StatsTile::Tap::none, true}));
  EXPECT_EQ(statsTiles(english(), stats, true)[1].extra, u"Safe today"_s);
}

TEST(StatsTiles, OneArtistHeard) {
  ListeningStats stats = week(kHour, -1);
  EXPECT_EQ(statsTiles(english(), stats, false)[2].value, u"\u2014"_s);
  EXPECT_EQ(statsTiles(english(), stats, false)[2].tap, StatsTile::Tap::none);
  stats.topArtist = u"Brume"_s;
  stats.artistCount = 1;
  stats.topArtistShare = 1;
  const QList<StatsTile> tiles = statsTiles(english(), stats, false);
  EXPECT_EQ(tiles[2].sub, u"1 artist · 100% of your time"_s);
  EXPECT_EQ(tiles[2].tap, StatsTile::Tap::artist);
  EXPECT_EQ(tiles[5].value, u"1"_s);
  EXPECT_EQ(tiles[5].sub, u"artist heard"_s);
}

TEST(StatsTiles, CompletionNeverDividesByZero) {
  ListeningStats stats = week(kHour, -1);
  EXPECT_EQ(statsTiles(english(), stats, false)[4].value, u"\u2014"_s);
  EXPECT_EQ(statsTiles(english(), stats, false)[4].sub, u"counts from this build on"_s);
  stats.completed = 3;
  stats.skipped = 1;
  EXPECT_EQ(statsTiles(english(), stats, false)[4].value, u"75%"_s);
  EXPECT_EQ(statsTiles(english(), stats, false)[4].sub, u"3 finished · 1 skipped"_s);
  EXPECT_TRUE(statsTiles(english(), stats, false)[3].sub.isEmpty());  // no sessions
}

struct ColumnCase {
  double width;
  bool largeText;
  double widestWord;
  int columns;
};

class TileColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(TileColumns, FollowTheWidthAndTheWidestWord) {
  const ColumnCase& c = GetParam();
  EXPECT_EQ(tileColumns(c.width, c.largeText, [&](int n) { return c.widestWord <= tileRoom(c.width, n); }),
            c.columns);
}

INSTANTIATE_TEST_SUITE_P(Widths, TileColumns,
                         testing::Values(ColumnCase{1300, false, 80, 6}, ColumnCase{700, false, 80, 3},
                                         ColumnCase{420, false, 173, 2}, ColumnCase{420, false, 174, 1},
                                         ColumnCase{1300, false, 190, 3},  // a long artist name
                                         ColumnCase{1300, true, 10, 1}));

TEST(TileColumns, LeastHeightIsCapped) {
  EXPECT_NEAR(tileMinHeight(1300, 1), 123.45679012345678, 1e-9);
  EXPECT_NEAR(tileMinHeight(330, 2), 160 / 1.62, 1e-9);
}

TEST(RankRows, BarsNeverDivideByZeroAndListsAreCut) {
  EXPECT_EQ(barShares(0, 0), (std::pair{1, 100}));
  EXPECT_EQ(barShares(50, 100), (std::pair{50, 50}));
  EXPECT_EQ(barShares(100, 100), (std::pair{100, 1}));
  ListeningStats stats = week(kHour, -1);
  for (int i = 0; i < 8; ++i) {
    stats.topTracks.append({u"Song %1"_s.arg(i), u"Holm"_s, 1000 - i, u"local|%1"_s.arg(i), {}, {}});
    stats.topTags.append({u"tag%1"_s.arg(i), {}, 120000, {}, {}, {}});
    stats.topAlbums.append({u"Album %1"_s.arg(i), u"Holm"_s, 10, {}, u"Album %1"_s.arg(i), u"Holm"_s});
  }
  stats.mostSkipped.append({u"Kites"_s, u"Brume"_s, 3, u"local|k"_s, {}, {}});
  EXPECT_EQ(topSongRows(english(), stats).size(), 5);
  EXPECT_EQ(topSongRows(english(), stats)[0].tap, RankRow::Tap::details);
  EXPECT_EQ(topAlbumRows(english(), stats).size(), 5);
  EXPECT_EQ(topAlbumRows(english(), stats)[0].albumArtist, u"Holm"_s);
  const QList<RankRow> genres = genreRows(english(), stats);
  ASSERT_EQ(genres.size(), 6);
  EXPECT_EQ(genres[0].sub, u"2m"_s);  // the time after the title and at the end
  EXPECT_EQ(genres[0].valueText, u"2m"_s);
  EXPECT_EQ(genres[0].tap, RankRow::Tap::none);
  const QList<RankRow> skipped = skippedRows(english(), stats);
  EXPECT_EQ(skipped[0].valueText, u"3 skips"_s);
  EXPECT_TRUE(skipped[0].muted);
}

TEST(StatsSources, OnlyTheOwnSourceMakesNoFilterOrBars) {
  ListeningStats stats = week(kHour, -1);
  stats.bySource.set(u"pylo"_s, kHour);
  EXPECT_EQ(sourcesWithData(stats), QStringList{u"pylo"_s});
  EXPECT_EQ(activeWithData(stats, {u"pylo"_s}), 1);
  EXPECT_EQ(sourceCandidates({}), QStringList{u"pylo"_s});
  const QList<SourceRow> rows = sourceRows(english(), stats, {u"pylo"_s});
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].text, u"1h 0m · 100%"_s);
  EXPECT_TRUE(sourceRows(english(), stats, {u"youtube"_s}).isEmpty());
}

}  // namespace
}  // namespace pylo
