#include "domain/library/library_search.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <QtConcurrent/QtConcurrentMap>


namespace pylo {

namespace {

constexpr qsizetype sliceSize = 8192;
constexpr int unranked = 0xFF;
constexpr int ranks = 6;

}  // namespace

SongSearchIndex::SongSearchIndex(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                                 const std::function<QString(const QString& id)>& noteFor, const SongKeyIndex* keys)
    : tracks_(tracks) {
  texts_.reserve(size_t(tracks.size()));
  keys_.reserve(size_t(tracks.size()));
  for (const TrackPtr& track : tracks) {
    QStringList fields{track->title, track->artist, track->album, track->albumArtist};
    if (tagsOf) fields.append(tagsOf(track->id));
    if (noteFor) fields.append(noteFor(track->id));
    texts_.push_back(FuzzyText::ofFields(fields));
    keys_.push_back(keys ? keys->keysOf(*track) : SongKeys::of(*track));
  }
  byTitle_.resize(keys_.size());
  std::iota(byTitle_.begin(), byTitle_.end(), qsizetype(0));
  std::sort(byTitle_.begin(), byTitle_.end(), [this](qsizetype a, qsizetype b) {
    return keys_[size_t(a)].title.compare(keys_[size_t(b)].title, Qt::CaseSensitive) < 0;
  });
}

std::vector<qsizetype> SongSearchIndex::matchingPositions(const FuzzyQuery& query, const QSet<QString>& lyricIds) const {
  std::vector<qsizetype> out;
  if (query.isEmpty()) return out;
  // A large library is walked in slices side by side; the slices' answers join in order.
  const qsizetype count = tracks_.size();
  std::vector<std::vector<qsizetype>> slices(size_t((count + sliceSize - 1) / sliceSize));
  const auto walk = [&](std::vector<qsizetype>& found) {
    const qsizetype first = qsizetype(&found - slices.data()) * sliceSize;
    const qsizetype end = std::min(count, first + sliceSize);
    for (qsizetype i = first; i < end; ++i) {
      if ((!lyricIds.isEmpty() && lyricIds.contains(tracks_.at(i)->id)) || query.matches(texts_[size_t(i)]))
        found.push_back(i);
    }
  };
  if (slices.size() > 1)
    QtConcurrent::blockingMap(slices, walk);
  else if (!slices.empty())
    walk(slices.front());
  for (const std::vector<qsizetype>& found : slices) out.insert(out.end(), found.begin(), found.end());
  return out;
}

TrackList SongSearchIndex::matching(const FuzzyQuery& query, const QSet<QString>& lyricIds) const {
  return tracksAt(matchingPositions(query, lyricIds));
}

TrackList SongSearchIndex::tracksAt(const std::vector<qsizetype>& positions) const {
  TrackList out;
  out.reserve(qsizetype(positions.size()));
  for (qsizetype position : positions) out.append(tracks_.at(position));
  return out;
}

TrackList SongSearchIndex::inOrderOf(const std::vector<qsizetype>& positions, const std::vector<qsizetype>& order) const {
  std::vector<bool> wanted(size_t(tracks_.size()));
  for (qsizetype position : positions) wanted[size_t(position)] = true;
  TrackList out;
  out.reserve(qsizetype(positions.size()));
  for (qsizetype position : order) {
    if (wanted[size_t(position)]) out.append(tracks_.at(position));
  }
  return out;
}

TrackList SongSearchIndex::rankedBest(const std::vector<qsizetype>& positions, const QString& query) const {
  std::vector<quint8> rankAt(size_t(tracks_.size()), unranked);
  std::array<qsizetype, ranks> counts{};
  for (qsizetype position : positions) {
    const int rank = searchRank(query, keys_[size_t(position)]);
    rankAt[size_t(position)] = quint8(rank);
    ++counts[size_t(rank)];
  }
  // Each rank's songs take the next block of the answer, filled in title order.
  std::array<qsizetype, ranks> next{};
  for (int rank = 1; rank < ranks; ++rank) next[size_t(rank)] = next[size_t(rank - 1)] + counts[size_t(rank - 1)];
  TrackList out(qsizetype(positions.size()));
  for (qsizetype position : byTitle_) {
    const int rank = rankAt[size_t(position)];
    if (rank != unranked) out[next[size_t(rank)]++] = tracks_.at(position);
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
