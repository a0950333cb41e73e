#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/text/fuzzy_match.h"
#include "domain/library/song_positions.h"
#include "domain/library/song_view.h"
#include "domain/library/track.h"

namespace pylo {

// The searchable text of each song (title, artist, album, album artist, tags, note),
// prepared once for as long as the songs and their outside data stay the same. A keystroke
// then walks the prepared texts once and orders what matched by orders prepared here or by
// the caller, never by comparing the matches' texts.
class SongSearchIndex {
 public:
  SongSearchIndex() = default;
  SongSearchIndex(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                  const std::function<QString(const QString& id)>& noteFor, const SongKeyIndex* keys = nullptr);
  // Prepares the index anew for these songs in the memory the last preparation used, which
  // spares a large library the cost of fresh memory on every change.
  void rebuild(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
               const std::function<QString(const QString& id)>& noteFor, const SongKeyIndex* keys = nullptr);

  // The positions among the index's songs of those whose text matches, or whose id is in
  // `lyricIds`, ascending.
  std::vector<qsizetype> matchingPositions(const FuzzyQuery& query, const QSet<QString>& lyricIds = {}) const;
  // The songs at those positions, in order.
  TrackList matching(const FuzzyQuery& query, const QSet<QString>& lyricIds = {}) const;
  TrackList tracksAt(const std::vector<qsizetype>& positions) const;
  // The songs at `positions`, in the order they take in `order` (positions of a sorted view
  // of the same songs); those `order` leaves out are left out.
  SongPositions inOrderOf(const std::vector<qsizetype>& positions, const std::vector<qsizetype>& order) const;
  // The songs at `positions` by searchRank for the trimmed, lower-cased `query`, equal ranks
  // by lower-cased title (equal titles in library order).
  SongPositions rankedBest(const std::vector<qsizetype>& positions, const QString& query) const;

 private:
  // Where a song's lower-cased title, artist and album lie, one after the other, in rankText_.
  struct RankKeys {
    qsizetype start = 0;
    qsizetype title = 0;
    qsizetype artist = 0;
    qsizetype album = 0;
  };

  void appendRankKeys(const SongKeys& keys);
  QStringView titleAt(qsizetype position) const;
  int rankAt(qsizetype position, QStringView query) const;
  // The rank of the song at each of `positions`, in the same order.
  std::vector<quint8> ranksAt(const std::vector<qsizetype>& positions, QStringView query) const;
  void sortByTitle();

  TrackList tracks_;
  FuzzyTextTable texts_;
  QString rankText_;
  std::vector<RankKeys> rankKeys_;
  std::vector<qsizetype> byTitle_;
  // Each song's place in byTitle_.
  std::vector<qsizetype> titlePlace_;
};

// The best-match rank of a song for a trimmed, lower-cased query: 0 (the title) to 5 (elsewhere).
int searchRank(QStringView query, QStringView title, QStringView artist, QStringView album);

// The recent queries with `query` (trimmed) put first; unchanged for a query under 2 characters.
QStringList withRecentSearch(QStringList recent, const QString& query);

}  // namespace pylo
