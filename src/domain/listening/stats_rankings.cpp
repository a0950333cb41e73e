#include <algorithm>

#include "domain/library/group_sort.h"
#include "domain/listening/stats_parts.h"

namespace pylo::stats_parts {

namespace {

constexpr qsizetype kMostSkipped = 5;

void add(OrderedMap<qint64>& totals, const QString& key, qint64 ms) {
  if (qint64* have = totals.find(key)) {
    *have += ms;
  } else {
    totals.set(key, ms);
  }
}

// Highest first; rows of equal value keep the order they were met in.
void sortByValue(QList<StatsRank>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const StatsRank& a, const StatsRank& b) { return a.value > b.value; });
}

// Albums are told apart as the library's album groups are: tagged songs by album and album
// artist, folder albums and the unknown album by name alone.
struct AlbumTally {
  QString name;
  QString keyArtist;
  QString subtitle;  // the displayed artist of the last song counted
  qint64 ms = 0;
};

class AlbumTallies {
 public:
  AlbumTallies(const StatsWords& words, bool folderAsAlbum) : words_(words), folderAsAlbum_(folderAsAlbum) {}

  void add(const Track& track, qint64 ms) {
    QString name;
    QString keyArtist;
    QChar kind = u't';
    if (const auto folder = folderAsAlbum_ ? folderAlbumOf(track) : std::nullopt) {
      name = *folder;
      kind = u'f';
    } else if (track.album.isEmpty()) {
      name = words_.unknownAlbum;
      kind = u'u';
    } else {
      name = track.album;
      keyArtist = albumArtistOf(track);
    }
    const Key key{kind, name, keyArtist};
    auto it = index_.constFind(key);
    if (it == index_.constEnd()) {
      it = index_.insert(key, tallies_.size());
      tallies_.append({name, keyArtist, {}, 0});
    }
    AlbumTally& tally = tallies_[*it];
    tally.subtitle = track.displayArtist();
    tally.ms += ms;
  }

  QList<StatsRank> rows() const {
    QList<StatsRank> out;
    out.reserve(tallies_.size());
    for (const AlbumTally& tally : tallies_) {
      out.append({tally.name, tally.subtitle, tally.ms, std::nullopt, tally.name, tally.keyArtist});
    }
    sortByValue(out);
    return out;
  }

 private:
  struct Key {
    QChar kind;  // tagged, by folder or unknown
    QString name;
    QString artist;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.kind, key.name, key.artist); }
  };

  const StatsWords& words_;
  bool folderAsAlbum_;
  QHash<Key, qsizetype> index_;
  QList<AlbumTally> tallies_;
};

QList<StatsRank> totalRows(const OrderedMap<qint64>& totals) {
  QList<StatsRank> out;
  out.reserve(totals.size());
  for (const QString& key : totals.keys()) out.append({key, {}, totals.at(key), std::nullopt, std::nullopt, {}});
  sortByValue(out);
  return out;
}

void fillArtists(ListeningStats& stats, const OrderedMap<qint64>& artists) {
  stats.artistCount = int(artists.size());
  const QString* top = nullptr;
  qint64 topMs = 0;
  for (const QString& artist : artists.keys()) {
    const qint64 ms = artists.at(artist);
    if (!top || ms > topMs) {
      top = &artist;
      topMs = ms;
    }
  }
  if (!top) return;
  stats.topArtist = *top;
  if (stats.listenedMs > 0) stats.topArtistShare = double(topMs) / double(stats.listenedMs);
}

QList<StatsRank> mostSkipped(const OrderedMap<qint64>& skips, const StatsLibrary& library) {
  QList<StatsRank> rows;
  for (const QString& id : skips.keys()) {
    const qint64 count = skips.at(id);
    const TrackPtr song = library.songs.value(id);
    if (count < 1 || !song) continue;
    rows.append({song->title, song->displayArtist(), count, id, std::nullopt, {}});
  }
  sortByValue(rows);
  if (rows.size() > kMostSkipped) rows.resize(kMostSkipped);
  return rows;
}

}  // namespace

void fillRankings(ListeningStats& stats, const SongTallies& tallies, const StatsLibrary& library,
                  const StatsWords& words, const stats_sources::Choice& sources) {
  OrderedMap<qint64> artists;
  OrderedMap<qint64> tags;
  AlbumTallies albums(words, library.folderAsAlbum);
  stats.topTracks.reserve(tallies.trackMs.size());
  for (const QString& id : tallies.trackMs.keys()) {
    const qint64 ms = tallies.trackMs.at(id);
    const QString source = stats_sources::sourceKeyOf(id);
    add(stats.bySource, source, ms);
    if (!sources.chosen.contains(source)) continue;
    stats.sourceMs += ms;
    if (const TrackPtr song = library.songs.value(id)) {
      const QString artist = song->displayArtist();
      stats.topTracks.append({song->title, artist, ms, id, std::nullopt, {}});
      add(artists, artist, ms);
      albums.add(*song, ms);
      for (const QString& tag : library.tags.value(id)) add(tags, tag, ms);
    } else if (const auto found = library.streaming.constFind(id); found != library.streaming.constEnd()) {
      stats.topTracks.append({found->title, found->artist, ms, id, std::nullopt, {}});
      if (!found->artist.isEmpty()) add(artists, found->artist, ms);
    }
  }
  sortByValue(stats.topTracks);
  stats.topAlbums = albums.rows();
  stats.topTags = totalRows(tags);
  fillArtists(stats, artists);
  stats.mostSkipped = mostSkipped(tallies.earlySkips, library);
}

}  // namespace pylo::stats_parts
