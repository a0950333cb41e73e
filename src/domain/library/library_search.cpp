#include "domain/library/library_search.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/async/in_slices.h"

namespace pylo {

namespace {

constexpr qsizetype sliceSize = 8192;
constexpr int unranked = 0xFF;
constexpr int ranks = 6;
// Fewer matches than one in this many songs are ordered by sorting them, more by one walk
// over the songs in title order.
constexpr qsizetype walkShare = 8;

// The first eight code units, so that most title comparisons are one integer comparison; a
// title shorter than that is padded with zeros, which keeps code-unit order.
unsigned __int128 headOf(QStringView text) {
  unsigned __int128 head = 0;
  for (qsizetype i = 0; i < 8; ++i) head = (head << 16) | (i < text.size() ? text[i].unicode() : 0u);
  return head;
}

}  // namespace

SongSearchIndex::SongSearchIndex(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                                 const std::function<QString(const QString& id)>& noteFor, const SongKeyIndex* keys) {
  rebuild(tracks, tagsOf, noteFor, keys);
}

void SongSearchIndex::rebuild(const TrackList& tracks, const std::function<QStringList(const QString& id)>& tagsOf,
                              const std::function<QString(const QString& id)>& noteFor, const SongKeyIndex* keys) {
  tracks_ = tracks;
  texts_.clear();
  rankText_.resize(0);
  rankKeys_.clear();
  qsizetype units = 0;
  for (const TrackPtr& track : tracks)
    units += track->title.size() + track->artist.size() + track->album.size() + track->albumArtist.size() + 4;
  texts_.reserve(tracks.size(), units);
  rankText_.reserve(units);
  rankKeys_.reserve(size_t(tracks.size()));
  std::vector<QStringView> fields;
  QStringList tags;
  QString note;
  for (const TrackPtr& track : tracks) {
    fields.assign({track->title, track->artist, track->album, track->albumArtist});
    if (tagsOf) {
      tags = tagsOf(track->id);
      fields.insert(fields.end(), tags.cbegin(), tags.cend());
    }
    if (noteFor) {
      note = noteFor(track->id);
      fields.push_back(note);
    }
    texts_.appendFields(fields);
    const SongKeys* known = keys ? keys->find(*track) : nullptr;
    appendRankKeys(known ? *known : SongKeys::of(*track));
  }
  sortByTitle();
}

void SongSearchIndex::appendRankKeys(const SongKeys& keys) {
  rankKeys_.push_back({rankText_.size(), keys.title.size(), keys.artist.size(), keys.album.size()});
  rankText_.append(keys.title).append(keys.artist).append(keys.album);
}

QStringView SongSearchIndex::titleAt(qsizetype position) const {
  const RankKeys& keys = rankKeys_[size_t(position)];
  return QStringView(rankText_).sliced(keys.start, keys.title);
}

int SongSearchIndex::rankAt(qsizetype position, QStringView query) const {
  const RankKeys& keys = rankKeys_[size_t(position)];
  const QStringView text(rankText_);
  return searchRank(query, text.sliced(keys.start, keys.title), text.sliced(keys.start + keys.title, keys.artist),
                    text.sliced(keys.start + keys.title + keys.artist, keys.album));
}

void SongSearchIndex::sortByTitle() {
  struct TitleEntry {
    unsigned __int128 head;
    qsizetype position;
  };
  std::vector<TitleEntry> entries(rankKeys_.size());
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {headOf(titleAt(qsizetype(i))), qsizetype(i)};
  std::sort(entries.begin(), entries.end(), [this](const TitleEntry& a, const TitleEntry& b) {
    if (a.head != b.head) return a.head < b.head;
    const int order = titleAt(a.position).compare(titleAt(b.position), Qt::CaseSensitive);
    return order != 0 ? order < 0 : a.position < b.position;
  });
  byTitle_.resize(entries.size());
  titlePlace_.resize(entries.size());
  for (size_t place = 0; place < entries.size(); ++place) {
    byTitle_[place] = entries[place].position;
    titlePlace_[size_t(entries[place].position)] = qsizetype(place);
  }
}

std::vector<qsizetype> SongSearchIndex::matchingPositions(const FuzzyQuery& query, const QSet<QString>& lyricIds) const {
  std::vector<qsizetype> out;
  if (query.isEmpty()) return out;
  // A large library is walked in slices side by side; the slices' answers join in order.
  const qsizetype count = tracks_.size();
  std::vector<std::vector<qsizetype>> slices(size_t((count + sliceSize - 1) / sliceSize));
  inSlices(count, sliceSize, [&](qsizetype slice, qsizetype first, qsizetype end) {
    std::vector<qsizetype>& found = slices[size_t(slice)];
    for (qsizetype i = first; i < end; ++i) {
      if ((!lyricIds.isEmpty() && lyricIds.contains(tracks_.at(i)->id)) || query.matches(texts_.at(i)))
        found.push_back(i);
    }
  });
  size_t total = 0;
  for (const std::vector<qsizetype>& found : slices) total += found.size();
  out.reserve(total);
  for (const std::vector<qsizetype>& found : slices) out.insert(out.end(), found.begin(), found.end());
  return out;
}

TrackList SongSearchIndex::matching(const FuzzyQuery& query, const QSet<QString>& lyricIds) const {
  return tracksAt(matchingPositions(query, lyricIds));
}

TrackList SongSearchIndex::tracksAt(const std::vector<qsizetype>& positions) const {
  return SongPositions(tracks_, positions).toList();
}

SongPositions SongSearchIndex::inOrderOf(const std::vector<qsizetype>& positions,
                                        const std::vector<qsizetype>& order) const {
  std::vector<bool> wanted(size_t(tracks_.size()), false);
  for (qsizetype position : positions) wanted[size_t(position)] = true;
  std::vector<qsizetype> out;
  out.reserve(std::min(positions.size(), order.size()));
  for (qsizetype position : order) {
    if (wanted[size_t(position)]) out.push_back(position);
  }
  return SongPositions(tracks_, std::move(out));
}

std::vector<quint8> SongSearchIndex::ranksAt(const std::vector<qsizetype>& positions, QStringView query) const {
  // Many ranks are worked out in slices side by side, like the walk.
  std::vector<quint8> out(positions.size());
  inSlices(qsizetype(positions.size()), sliceSize, [&](qsizetype, qsizetype first, qsizetype end) {
    for (qsizetype i = first; i < end; ++i) out[size_t(i)] = quint8(rankAt(positions[size_t(i)], query));
  });
  return out;
}

SongPositions SongSearchIndex::rankedBest(const std::vector<qsizetype>& positions, const QString& query) const {
  const std::vector<quint8> rankOfMatch = ranksAt(positions, query);
  std::vector<qsizetype> out;
  if (qsizetype(positions.size()) * walkShare < tracks_.size()) {
    // Rank above title place: one integer per match orders the few.
    std::vector<quint64> order;
    order.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
      order.push_back(quint64(rankOfMatch[i]) << 40 | quint64(titlePlace_[size_t(positions[i])]));
    std::sort(order.begin(), order.end());
    out.reserve(order.size());
    for (quint64 entry : order) out.push_back(byTitle_[size_t(entry & ((quint64(1) << 40) - 1))]);
    return SongPositions(tracks_, std::move(out));
  }
  std::vector<quint8> rankOf(size_t(tracks_.size()), unranked);
  std::array<qsizetype, ranks> counts{};
  for (size_t i = 0; i < positions.size(); ++i) {
    rankOf[size_t(positions[i])] = rankOfMatch[i];
    ++counts[rankOfMatch[i]];
  }
  // Each rank's songs take the next block of the answer, filled in title order.
  std::array<qsizetype, ranks> next{};
  for (int rank = 1; rank < ranks; ++rank) next[size_t(rank)] = next[size_t(rank - 1)] + counts[size_t(rank - 1)];
  out.resize(positions.size());
  for (qsizetype position : byTitle_) {
    const int rank = rankOf[size_t(position)];
    if (rank != unranked) out[size_t(next[size_t(rank)]++)] = position;
  }
  return SongPositions(tracks_, std::move(out));
}

int searchRank(QStringView query, QStringView title, QStringView artist, QStringView album) {
  if (title == query) return 0;
  if (title.startsWith(query)) return 1;
  if (artist.startsWith(query)) return 2;
  if (title.contains(query)) return 3;
  if (artist.contains(query) || album.contains(query)) return 4;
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
