#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/text/fuzzy_match.h"
#include "domain/library/song_view.h"
#include "domain/library/track.h"

namespace pylo {

// The searchable text of each song (title, artist, album, album artist, tags, note),
// prepared once for as long as the songs and their outside data stay the same.
class SongSearchIndex {
 public:
  SongSearchIndex() = default;
  SongSearchIndex(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                  const std::function<QString(const QString& id)>& noteFor);

  // The songs of the index whose text matches, or whose id is in `lyricIds`, in order.
  TrackList matching(const FuzzyQuery& query, const QSet<QString>& lyricIds = {}) const;

 private:
  TrackList tracks_;
  std::vector<FuzzyText> texts_;
};

// The best-match rank of a song for a trimmed, lower-cased query: 0 (the title) to 5 (elsewhere).
int searchRank(const QString& query, const SongKeys& keys);
// Matches by rank, equal ranks by lower-cased title.
TrackList rankedBest(const TrackList& matches, const QString& query, const SongKeyIndex* keys);

// The recent queries with `query` (trimmed) put first; unchanged for a query under 2 characters.
QStringList withRecentSearch(QStringList recent, const QString& query);

}  // namespace pylo
