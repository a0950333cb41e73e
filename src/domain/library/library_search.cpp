#include "domain/library/library_search.h"

#include <algorithm>

#include "core/text/letter_case.h"

namespace pylo {

SongSearchIndex::SongSearchIndex(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                                 const std::function<QString(const QString& id)>& noteFor)
    : tracks_(tracks) {
  texts_.reserve(size_t(tracks.size()));
  for (const TrackPtr& track : tracks) {
    QStringList fields{track->title, track->artist, track->album, track->albumArtist};
    if (tagsOf) fields.append(tagsOf(track->id));
    if (noteFor) fields.append(noteFor(track->id));
    texts_.push_back(FuzzyText::ofFields(fields));
  }
}

TrackList SongSearchIndex::matching(const FuzzyQuery& query, const QSet<QString>& lyricIds) const {
  TrackList out;
  if (query.isEmpty()) return out;
  for (qsizetype i = 0; i < tracks_.size(); ++i) {
    const TrackPtr& track = tracks_.at(i);
    if ((!lyricIds.isEmpty() && lyricIds.contains(track->id)) || query.matches(texts_[size_t(i)])) out.append(track);
  }
  return out;
}

int searchRank(const QString& query, const SongKeys& keys) {
  if (keys.title == query) return 0;
  if (keys.title.startsWith(query)) return 1;
  if (keys.artist.startsWith(query)) return 2;
  if (keys.title.contains(query)) return 3;
  if (keys.artist.contains(query) || keys.album.contains(query)) return 4;
  return 5;
}

TrackList rankedBest(const TrackList& matches, const QString& query, const SongKeyIndex* keys) {
  struct Row {
    TrackPtr track;
    QString title;
    int rank = 5;
  };
  std::vector<Row> rows;
  rows.reserve(size_t(matches.size()));
  for (const TrackPtr& track : matches) {
    const SongKeys k = keys ? keys->keysOf(*track) : SongKeys::of(*track);
    rows.push_back(Row{track, k.title, searchRank(query, k)});
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.title.compare(b.title, Qt::CaseSensitive) < 0;
  });
  TrackList out;
  out.reserve(matches.size());
  for (Row& row : rows) out.append(std::move(row.track));
  return out;
}

QStringList withRecentSearch(QStringList recent, const QString& query) {
  constexpr qsizetype kept = 8;
  const QString trimmed = query.trimmed();
  if (trimmed.size() < 2) return recent;
  recent.removeIf([&](const QString& entry) { return entry.compare(trimmed, Qt::CaseInsensitive) == 0; });
  recent.prepend(trimmed);
  if (recent.size() > kept) recent.resize(kept);
  return recent;
}

}  // namespace pylo
