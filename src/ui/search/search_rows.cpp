#include "ui/search/search_rows.h"

#include <algorithm>

namespace pylo {

namespace {

// The first song's record, without taking a share of it.
const Track* firstOf(const TrackList& tracks) { return tracks.isEmpty() ? nullptr : tracks.constFirst().get(); }

// Groups of two builds share their texts with the library's held groups: one pointer compare
// settles most pairs.
bool sameText(const QString& a, const QString& b) {
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

}  // namespace

SearchRows SearchRows::build(Input input) {
  SearchRows out;
  out.query = std::move(input.query);
  out.songs = std::move(input.songs);
  out.artists = std::move(input.artists);
  out.albums = std::move(input.albums);
  out.subsonic = std::move(input.subsonic);
  out.jellyfin = std::move(input.jellyfin);
  if (input.emptyQuery) {
    out.rows.push_back({SearchRowKind::recents, 0});
    return out;
  }
  if (input.catalogueOnly) return out;
  const qsizetype total =
      input.bestCount + out.subsonic.size() + out.jellyfin.size() + out.artists.size() + out.albums.size();
  if (total == 0) {
    if (input.libraryBusy) out.rows.push_back({SearchRowKind::busy, 0});
    else if (!input.catalogueShown) out.rows.push_back({SearchRowKind::noMatches, 0});
    return out;
  }
  const int songs = int(out.songs.size());
  const int artists = int(out.artists.size());
  const int albums = int(out.albums.size());
  const int subsonic = int(out.subsonic.size());
  const int jellyfin = int(out.jellyfin.size());
  const auto append = [&out](SearchRowKind kind, int count) {
    for (int i = 0; i < count; ++i) out.rows.push_back({kind, i});
  };
  if (!input.section) {
    const int shownSongs = std::min(songs, overviewSongs);
    const int shownSubsonic = std::min(subsonic, overviewSongs - shownSongs);
    const int shownJellyfin = std::min(jellyfin, overviewSongs - shownSongs - shownSubsonic);
    const int shownArtists = std::min(artists, overviewArtists);
    const int shownAlbums = std::min(albums, overviewAlbums);
    const int shown = shownSongs + shownSubsonic + shownJellyfin + shownArtists + shownAlbums;
    out.seeAll = total > shown;
    out.rows.reserve(size_t(1 + shown));
    out.rows.push_back({SearchRowKind::sectionHead, 0});
    append(SearchRowKind::song, shownSongs);
    append(SearchRowKind::subsonicSong, shownSubsonic);
    append(SearchRowKind::jellyfinSong, shownJellyfin);
    append(SearchRowKind::artist, shownArtists);
    append(SearchRowKind::album, shownAlbums);
    return out;
  }
  out.rows.reserve(size_t(songs + subsonic + jellyfin + artists + albums + 5));
  const auto group = [&out, &append](SearchGroup label, SearchRowKind kind, int count) {
    if (count == 0) return;
    out.rows.push_back({SearchRowKind::groupLabel, int(label)});
    append(kind, count);
  };
  if (songs > 0) {
    group(SearchGroup::songs, SearchRowKind::song, songs);
  } else if (input.bestCount > 0 && input.filterActive) {
    out.rows.push_back({SearchRowKind::filterEmpty, 0});
  }
  group(SearchGroup::subsonic, SearchRowKind::subsonicSong, subsonic);
  group(SearchGroup::jellyfin, SearchRowKind::jellyfinSong, jellyfin);
  group(SearchGroup::artists, SearchRowKind::artist, artists);
  group(SearchGroup::albums, SearchRowKind::album, albums);
  return out;
}

TrackList SearchRows::serverMatches(const TrackList& loaded, const QString& query) {
  const QString needle = query.trimmed();
  TrackList out;
  if (needle.isEmpty()) return out;
  const auto holds = [&needle](const QString& text) { return text.contains(needle, Qt::CaseInsensitive); };
  for (const TrackPtr& track : loaded) {
    if (!holds(track->title) && !holds(track->artist) && !holds(track->album)) continue;
    out.append(track);
    if (out.size() == serverMatchLimit) break;
  }
  return out;
}

const TrackList* SearchRows::serverListOf(const SearchRow& row) const {
  if (row.kind == SearchRowKind::subsonicSong) return &subsonic;
  if (row.kind == SearchRowKind::jellyfinSong) return &jellyfin;
  return nullptr;
}

const TrackPtr& SearchRows::trackOf(const SearchRow& row) const {
  if (const TrackList* server = serverListOf(row)) return server->at(row.index);
  return songs.at(row.index);
}

bool SearchRows::sameRow(const SearchRow& row, const SearchRows& other, const SearchRow& otherRow) const {
  if (row.kind != otherRow.kind) return false;
  if (isSongRow(row.kind)) {
    const TrackPtr& a = trackOf(row);
    const TrackPtr& b = other.trackOf(otherRow);
    return a == b || a->id == b->id;
  }
  switch (row.kind) {
    case SearchRowKind::artist:
      return sameText(artists.at(row.index).name, other.artists.at(otherRow.index).name);
    case SearchRowKind::album: {
      const AlbumGroup& a = albums.at(row.index);
      const AlbumGroup& b = other.albums.at(otherRow.index);
      const bool byName = a.unknown || a.byFolder;
      return sameText(a.name, b.name) && byName == (b.unknown || b.byFolder) && (byName || sameText(a.artist, b.artist));
    }
    case SearchRowKind::groupLabel:
      return row.index == otherRow.index;
    default:
      return true;
  }
}


bool SearchRows::sameLook(const SearchRow& row, const SearchRows& other, const SearchRow& otherRow) const {
  if (isSongRow(row.kind)) return trackOf(row).get() == other.trackOf(otherRow).get();
  switch (row.kind) {
    case SearchRowKind::artist: {
      const ArtistGroup& a = artists.at(row.index);
      const ArtistGroup& b = other.artists.at(otherRow.index);
      return a.tracks.size() == b.tracks.size() && firstOf(a.tracks) == firstOf(b.tracks);
    }
    case SearchRowKind::album: {
      const AlbumGroup& a = albums.at(row.index);
      const AlbumGroup& b = other.albums.at(otherRow.index);
      return a.tracks.size() == b.tracks.size() && firstOf(a.tracks) == firstOf(b.tracks) && sameText(a.artist, b.artist);
    }
    case SearchRowKind::sectionHead:
      return seeAll == other.seeAll;
    case SearchRowKind::noMatches:
      return query == other.query;
    default:
      return true;
  }
}

QString SearchRows::keyOf(const SearchRow& row) const {
  switch (row.kind) {
    case SearchRowKind::song:
      return QStringLiteral("song:") + songs.at(row.index)->id;
    case SearchRowKind::subsonicSong:
      return QStringLiteral("subsonic:") + subsonic.at(row.index)->id;
    case SearchRowKind::jellyfinSong:
      return QStringLiteral("jellyfin:") + jellyfin.at(row.index)->id;
    case SearchRowKind::artist:
      return QStringLiteral("artist:") + artists.at(row.index).name;
    case SearchRowKind::album: {
      const AlbumGroup& album = albums.at(row.index);
      return QStringLiteral("album:") + album.name + QChar(0x1f) + album.keyArtist();
    }
    case SearchRowKind::groupLabel:
      return QStringLiteral("label:") + QString::number(row.index);
    case SearchRowKind::recents:
      return QStringLiteral("recents");
    case SearchRowKind::busy:
      return QStringLiteral("busy");
    case SearchRowKind::noMatches:
      return QStringLiteral("noMatches");
    case SearchRowKind::sectionHead:
      return QStringLiteral("head");
    case SearchRowKind::filterEmpty:
      return QStringLiteral("filterEmpty");
  }
  return {};
}

namespace {

// Builds a plan from a walk: each run of removals or inserts closes the rows kept before it.
struct PlanWriter {
  SearchRowsPlan plan;
  int kept = 0;

  void keep(int count = 1) { kept += count; }
  void change(bool insert, int count) {
    if (count <= 0) return;
    if (!plan.steps.empty() && kept == 0 && plan.steps.back().insert == insert) {
      plan.steps.back().count += count;
      return;
    }
    plan.steps.push_back({insert, kept, count});
    kept = 0;
  }
};

}  // namespace

SearchRowsPlan planSearchRows(const SearchRows& before, const SearchRows& after) {
  PlanWriter out;
  const int on = int(before.rows.size());
  const int nn = int(after.rows.size());
  const auto row = [](const SearchRows& rows, int at) -> const SearchRow& { return rows.rows[size_t(at)]; };
  // The same record of a song is the same row with the same look: no further compare.
  const auto sameSong = [&](int i, int j) {
    const SearchRow& a = row(before, i);
    const SearchRow& b = row(after, j);
    return isSongRow(a.kind) && a.kind == b.kind && before.trackOf(a).get() == after.trackOf(b).get();
  };
  const auto same = [&](int i, int j) {
    return sameSong(i, j) || before.sameRow(row(before, i), after, row(after, j));
  };
  const auto kept = [&](PlanWriter& writer, int i, int j) {
    if (!sameSong(i, j) && !after.sameLook(row(after, j), before, row(before, i)))
      writer.plan.restyled.push_back(j);
    writer.keep();
  };
  // Between the shared ends a song is the same row only as the same record: one pointer
  // compare per row keeps a walk over a whole library's matches cheap.
  const auto sameRecord = [&](int i, int j) {
    const SearchRow& a = row(before, i);
    const SearchRow& b = row(after, j);
    if (a.kind != b.kind) return false;
    if (isSongRow(a.kind)) return before.trackOf(a).get() == after.trackOf(b).get();
    return before.sameRow(a, after, b);
  };
  const auto keptRecord = [&](PlanWriter& writer, int i, int j) {
    if (isSongRow(row(after, j).kind)) writer.keep();
    else kept(writer, i, j);
  };

  int head = 0;
  while (head < on && head < nn && same(head, head)) kept(out, head, head), ++head;
  int tail = 0;
  while (tail < on - head && tail < nn - head && same(on - 1 - tail, nn - 1 - tail)) ++tail;
  const int oldEnd = on - tail;
  const int newEnd = nn - tail;

  // Between the shared ends, the new rows in the held rows' order (a narrower query) or the
  // held rows in the new rows' order (a wider one), each found by one greedy walk; else the
  // rows between are replaced.
  const auto narrower = [&](PlanWriter& writer) {
    int i = head;
    for (int j = head; j < newEnd; ++j, ++i) {
      const int from = i;
      while (i < oldEnd && !sameRecord(i, j)) ++i;
      if (i == oldEnd) return false;
      writer.change(false, i - from);
      keptRecord(writer, i, j);
    }
    writer.change(false, oldEnd - i);
    return true;
  };
  const auto wider = [&](PlanWriter& writer) {
    int j = head;
    for (int i = head; i < oldEnd; ++i, ++j) {
      const int from = j;
      while (j < newEnd && !sameRecord(i, j)) ++j;
      if (j == newEnd) return false;
      writer.change(true, j - from);
      keptRecord(writer, i, j);
    }
    writer.change(true, newEnd - j);
    return true;
  };
  PlanWriter trial = out;
  if (oldEnd > head && newEnd > head && newEnd - head <= oldEnd - head && narrower(trial)) {
    out = std::move(trial);
  } else if (oldEnd > head && newEnd > head && newEnd - head > oldEnd - head && (trial = out, wider(trial))) {
    out = std::move(trial);
  } else {
    out.change(false, oldEnd - head);
    out.change(true, newEnd - head);
  }
  for (int t = 0; t < tail; ++t) kept(out, oldEnd + t, newEnd + t);
  return std::move(out.plan);
}

}  // namespace pylo
