#include "ui/stats/stats_tiles.h"

#include <algorithm>
#include <cmath>

#include "core/text/vocabulary.h"
#include "l10n/messages.h"

namespace pylo {
namespace {

const QString kNone = QStringLiteral("\u2014");
constexpr double kTileGap = 10;
constexpr int kTopRows = 5;
constexpr int kGenreRows = 6;

StatsTile totalTile(const StatsTileWords& words, const ListeningStats& stats) {
  const L& t = *words.texts;
  StatsTile tile;
  tile.label = stats.filtered ? t.stTotalFiltered() : t.stTotalTime();
  tile.value = words.time(stats.filtered ? stats.sourceMs : stats.listenedMs);
  QStringList parts;
  if (stats.days > 1) parts << t.stAvgPerDay(words.time(stats.listenedMs / stats.days));
  if (stats.previousMs == 0 && stats.listenedMs >= 1) {
    parts << t.stUpFromZero();
  } else if (stats.previousMs >= 1) {
    const qint64 d = std::llround(double(stats.listenedMs - stats.previousMs) * 100 / double(stats.previousMs));
    parts << (d < 0 ? t.stDownVsPrevious(-d) : t.stUpVsPrevious(d));
  }
  tile.sub = parts.join(QStringLiteral(" \u00B7 "));
  if (stats.speedShifted()) tile.extra = t.stTimeOfMusic(words.time(stats.audioMs));
  return tile;
}

StatsTile streakTile(const StatsTileWords& words, const ListeningStats& stats, bool bucketToday) {
  const L& t = *words.texts;
  return {t.commonDayStreak(), QString::number(stats.currentStreak),
          t.stHighestStreak() + QStringLiteral(" \u00B7 ") + t.countDays(stats.longestStreak),
          bucketToday ? t.stSafeToday() : t.stAtRisk(), StatsTile::Tap::none, true};
}

StatsTile artistTile(const StatsTileWords& words, const ListeningStats& stats) {
  const L& t = *words.texts;
  StatsTile tile{t.stTopArtist(), stats.topArtist.value_or(kNone), {}, {}, StatsTile::Tap::none, false};
  if (stats.artistCount >= 1)
    tile.sub = t.stArtistsShare(stats.artistCount, std::llround(stats.topArtistShare * 100));
  if (stats.topArtist) tile.tap = StatsTile::Tap::artist;
  return tile;
}

StatsTile sessionsTile(const StatsTileWords& words, const ListeningStats& stats) {
  const L& t = *words.texts;
  StatsTile tile{t.stSessions(), QString::number(stats.sessionCount), {}, {}, StatsTile::Tap::none, false};
  if (stats.sessionCount >= 1)
    tile.sub = t.stAvgLongest(words.time(stats.averageSessionMs), words.time(stats.longestSessionMs));
  return tile;
}

StatsTile completionTile(const StatsTileWords& words, const ListeningStats& stats) {
  const L& t = *words.texts;
  const qint64 f = stats.completed;
  const qint64 s = stats.skipped;
  if (f + s <= 0) return {t.commonCompletion(), kNone, t.stFromThisBuild(), {}, StatsTile::Tap::none, false};
  return {t.commonCompletion(), QString::number(std::llround(double(f) * 100 / double(f + s))) + u'%',
          t.stFinishedSkipped(f, s), {}, StatsTile::Tap::none, false};
}

StatsTile varietyTile(const StatsTileWords& words, const ListeningStats& stats) {
  const L& t = *words.texts;
  return {t.stVariety(), QString::number(stats.artistCount),
          stats.artistCount == 1 ? t.stArtistHeard() : t.stArtistsHeard(), {}, StatsTile::Tap::none, false};
}

RankRow rowOf(const StatsRank& rank, qint64 maximum) {
  RankRow row;
  row.title = rank.title;
  row.sub = rank.subtitle;
  row.value = rank.value;
  row.maximum = maximum;
  row.trackId = rank.trackId.value_or(QString());
  return row;
}

}  // namespace

QList<StatsTile> statsTiles(const StatsTileWords& words, const ListeningStats& stats, bool bucketToday) {
  return {totalTile(words, stats),    streakTile(words, stats, bucketToday), artistTile(words, stats),
          sessionsTile(words, stats), completionTile(words, stats),          varietyTile(words, stats)};
}

double tileRoom(double width, int columns) { return (width - (columns - 1) * kTileGap) / columns - 32; }

int tileColumns(double width, bool largeText, const std::function<bool(int columns)>& fits) {
  if (largeText) return 1;
  if ((width - 50) / 6 >= 200 && fits(6)) return 6;
  if ((width - 20) / 3 >= 200 && fits(3)) return 3;
  if (fits(2)) return 2;
  return 1;
}

double tileMinHeight(double width, int columns) {
  return std::min((width - (columns - 1) * kTileGap) / columns, 200.0) / 1.62;
}

std::pair<int, int> barShares(qint64 value, qint64 maximum) {
  const int p = int(std::llround(double(value) * 100 / double(std::max<qint64>(maximum, 1))));
  return {std::max(p, 1), std::max(100 - p, 1)};
}

QList<RankRow> skippedRows(const StatsTileWords& words, const ListeningStats& stats) {
  QList<RankRow> rows;
  const qint64 maximum = stats.mostSkipped.isEmpty() ? 0 : stats.mostSkipped.first().value;
  for (const StatsRank& rank : stats.mostSkipped) {
    RankRow row = rowOf(rank, maximum);
    row.valueText = words.texts->countSkips(rank.value);
    row.muted = true;
    if (rank.trackId) row.tap = RankRow::Tap::details;
    rows.append(row);
  }
  return rows;
}

QList<RankRow> topSongRows(const StatsTileWords& words, const ListeningStats& stats) {
  QList<RankRow> rows;
  const qint64 maximum = stats.topTracks.isEmpty() ? 0 : stats.topTracks.first().value;
  for (const StatsRank& rank : stats.topTracks.first(std::min<qsizetype>(kTopRows, stats.topTracks.size()))) {
    RankRow row = rowOf(rank, maximum);
    row.valueText = words.time(rank.value);
    if (rank.trackId) row.tap = RankRow::Tap::details;
    rows.append(row);
  }
  return rows;
}

QList<RankRow> topAlbumRows(const StatsTileWords& words, const ListeningStats& stats) {
  QList<RankRow> rows;
  const qint64 maximum = stats.topAlbums.isEmpty() ? 0 : stats.topAlbums.first().value;
  for (const StatsRank& rank : stats.topAlbums.first(std::min<qsizetype>(kTopRows, stats.topAlbums.size()))) {
    RankRow row = rowOf(rank, maximum);
    row.valueText = words.time(rank.value);
    row.tap = RankRow::Tap::album;
    row.album = rank.album.value_or(rank.title);
    row.albumArtist = rank.albumArtist;
    rows.append(row);
  }
  return rows;
}

QList<RankRow> genreRows(const StatsTileWords& words, const ListeningStats& stats) {
  QList<RankRow> rows;
  const qint64 maximum = stats.topTags.isEmpty() ? 0 : stats.topTags.first().value;
  for (const StatsRank& rank : stats.topTags.first(std::min<qsizetype>(kGenreRows, stats.topTags.size()))) {
    RankRow row = rowOf(rank, maximum);
    row.sub = words.time(rank.value);
    row.valueText = row.sub;
    rows.append(row);
  }
  return rows;
}

QStringList sourcesWithData(const ListeningStats& stats) {
  QStringList keys;
  for (const QString& key : stats.bySource.keys())
    if (stats.bySource.at(key) > 0) keys << key;
  return keys;
}

int activeWithData(const ListeningStats& stats, const QStringList& chosen) {
  int n = 0;
  for (const QString& key : sourcesWithData(stats))
    if (chosen.contains(key)) ++n;
  return n;
}

QList<SourceRow> sourceRows(const StatsTileWords& words, const ListeningStats& stats, const QStringList& chosen) {
  QStringList keys;
  qint64 total = 0;
  for (const QString& key : sourcesWithData(stats))
    if (chosen.contains(key)) {
      keys << key;
      total += stats.bySource.at(key);
    }
  if (total < 1) return {};
  std::stable_sort(keys.begin(), keys.end(),
                   [&](const QString& a, const QString& b) { return stats.bySource.at(a) > stats.bySource.at(b); });
  QList<SourceRow> rows;
  for (const QString& key : keys) {
    const qint64 ms = stats.bySource.at(key);
    const int p = int(std::llround(double(ms) * 100 / double(total)));
    rows.append({key, sourceLabel(VocabularyWords::english(), key), p,
                 words.time(ms) + QStringLiteral(" \u00B7 ") + QString::number(p) + u'%'});
  }
  return rows;
}

QStringList sourceCandidates(const QStringList& withData) {
  QStringList out;
  for (const QString& key : stats_sources::known())
    if (key == stats_sources::kPylo || withData.contains(key)) out << key;
  return out;
}

}  // namespace pylo
