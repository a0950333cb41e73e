#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/text/formatting.h"
#include "domain/listening/listening_stats.h"

namespace pylo {

class L;

// One summary tile.
struct StatsTile {
  enum class Tap { none, artist };
  QString label;
  QString value;
  QString sub;    // empty: no sub-line
  QString extra;  // empty: no extra line
  Tap tap = Tap::none;
  bool flame = false;  // the day streak's icon
  bool operator==(const StatsTile&) const = default;
};

// The words the tiles and rows are made of.
struct StatsTileWords {
  const L* texts = nullptr;
  ScreenFormatWords times;

  QString time(qint64 ms) const { return listenTimeShort(times, ms); }
};

// The six tiles in their order: total time, day streak, top artist, sessions, completion, variety.
QList<StatsTile> statsTiles(const StatsTileWords& words, const ListeningStats& stats, bool bucketToday);

// How many tiles share a row in a block `width` wide: `fits(n)` says whether every tile's
// widest word fits in `tileRoom(width, n)`; large text takes one column.
double tileRoom(double width, int columns);
int tileColumns(double width, bool largeText, const std::function<bool(int columns)>& fits);
double tileMinHeight(double width, int columns);

// One ranked row with its bar.
struct RankRow {
  enum class Tap { none, details, album };
  QString title;
  QString sub;
  qint64 value = 0;
  qint64 maximum = 0;
  QString valueText;
  bool muted = false;
  Tap tap = Tap::none;
  QString trackId;
  QString album;
  QString albumArtist;
  bool operator==(const RankRow&) const = default;
};
// The bar's filled and empty shares, each at least 1 of 100.
std::pair<int, int> barShares(qint64 value, qint64 maximum);

QList<RankRow> skippedRows(const StatsTileWords& words, const ListeningStats& stats);
QList<RankRow> topSongRows(const StatsTileWords& words, const ListeningStats& stats);
QList<RankRow> topAlbumRows(const StatsTileWords& words, const ListeningStats& stats);
QList<RankRow> genreRows(const StatsTileWords& words, const ListeningStats& stats);

// The sources with listening in the range, in the count's order; how many of them are chosen.
QStringList sourcesWithData(const ListeningStats& stats);
int activeWithData(const ListeningStats& stats, const QStringList& chosen);

// One by-source bar: the chosen sources with listening, most first.
struct SourceRow {
  QString key;
  QString name;
  int percent = 0;
  QString text;  // "{time} · {p}%"
  bool operator==(const SourceRow&) const = default;
};
QList<SourceRow> sourceRows(const StatsTileWords& words, const ListeningStats& stats, const QStringList& chosen);
// The sources the sheet offers: the known ones that are the app's own or have listening.
QStringList sourceCandidates(const QStringList& withData);

}  // namespace pylo
