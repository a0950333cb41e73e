#include "domain/home/home_rails.h"

#include "domain/listening/listen_queries.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace pylo {
namespace {

TrackList resolved(const QHash<QString, TrackPtr>& byId, const QStringList& ids, qsizetype limit = -1) {
  TrackList tracks;
  for (const QString& id : ids) {
    if (limit >= 0 && tracks.size() >= limit) break;
    if (TrackPtr track = byId.value(id)) tracks.append(std::move(track));
  }
  return tracks;
}

// The newest songs without sorting the whole library; songs added at the same moment keep
// the library's order.
TrackList newest(const TrackList& tracks, qsizetype limit) {
  std::vector<qsizetype> order(size_t(tracks.size()));
  std::iota(order.begin(), order.end(), 0);
  const auto cut = order.begin() + std::min<qsizetype>(limit, tracks.size());
  std::partial_sort(order.begin(), cut, order.end(), [&tracks](qsizetype a, qsizetype b) {
    const qint64 left = tracks.at(a)->added;
    const qint64 right = tracks.at(b)->added;
    return left != right ? left > right : a < b;
  });
  TrackList out;
  for (auto it = order.begin(); it != cut; ++it) out.append(tracks.at(*it));
  return out;
}

QString groupArtist(const Track& track) { return track.albumArtist.isEmpty() ? track.artist : track.albumArtist; }

void addRotation(const HomeRailInputs& inputs, const TrackList& recent, HomeRails& rails) {
  QStringList albumKeys;
  QStringList artists;
  for (const TrackPtr& track : recent) {
    if (albumKeys.size() < homeRotationLimit && !track->album.isEmpty() && !albumKeys.contains(track->albumKey())) {
      albumKeys.append(track->albumKey());
      rails.rotationAlbums.append({track->album, groupArtist(*track), {}});
    }
  }
  for (const TrackPtr& track : recent) {
    if (artists.size() < homeRotationLimit && !track->artist.isEmpty() && !artists.contains(track->artist)) {
      artists.append(track->artist);
      rails.rotationArtists.append({track->artist, {}});
    }
  }
  if (albumKeys.isEmpty() && artists.isEmpty()) return;
  for (const TrackPtr& track : inputs.tracks) {
    if (const qsizetype at = albumKeys.indexOf(track->albumKey()); at >= 0) rails.rotationAlbums[at].tracks.append(track);
    if (const qsizetype at = artists.indexOf(track->artist); at >= 0) rails.rotationArtists[at].tracks.append(track);
  }
  rails.rotationAlbums.removeIf([](const HomeAlbumTile& tile) { return tile.tracks.isEmpty(); });
  rails.rotationArtists.removeIf([](const HomeArtistTile& tile) { return tile.tracks.isEmpty(); });
}

void addPins(const HomeRailInputs& inputs, HomeRails& rails) {
  rails.pinsStored = !inputs.pins.isEmpty();
  const QList<Pin> pins = inputs.pins.mid(0, homePinLimit);
  QList<HomePinTile> tiles;
  bool groups = false;
  for (const Pin& pin : pins) {
    HomePinTile tile{pin, pin.id, nullptr, {}};
    if (pin.kind == PinKind::song) {
      tile.cover = inputs.byId.value(pin.id);
      if (tile.cover) tile.name = tile.cover->title;
    } else if (pin.kind == PinKind::playlist) {
      bool number = false;
      const qint64 id = pin.id.toLongLong(&number);
      const auto playlist = std::find_if(inputs.playlists.begin(), inputs.playlists.end(),
                                         [id](const Playlist& p) { return p.id == id; });
      if (!number || playlist == inputs.playlists.end()) continue;
      tile.name = playlist->name;
      tile.tracks = resolved(inputs.byId, playlist->ids);
      tile.cover = tile.tracks.isEmpty() ? nullptr : tile.tracks.first();
      tiles.append(tile);
      continue;
    } else {
      groups = true;
    }
    tiles.append(tile);
  }
  // Albums and artists gather their songs in one walk over the library.
  if (groups) {
    for (const TrackPtr& track : inputs.tracks) {
      for (HomePinTile& tile : tiles) {
        if ((tile.pin.kind == PinKind::album && track->album == tile.pin.id) ||
            (tile.pin.kind == PinKind::artist && track->artist == tile.pin.id))
          tile.tracks.append(track);
      }
    }
    for (HomePinTile& tile : tiles)
      if ((tile.pin.kind == PinKind::album || tile.pin.kind == PinKind::artist) && !tile.tracks.isEmpty())
        tile.cover = tile.tracks.first();
  }
  tiles.removeIf([](const HomePinTile& tile) {
    return tile.pin.kind == PinKind::song ? !tile.cover : tile.pin.kind != PinKind::playlist && tile.tracks.isEmpty();
  });
  rails.pinned = std::move(tiles);
}

}  // namespace

HomeRails computeHomeRails(const HomeRailInputs& inputs) {
  HomeRails rails;
  rails.recent = resolved(inputs.byId, inputs.recents, homeRecentLimit);
  addRotation(inputs, rails.recent, rails);
  for (const QString& id : idsByPlays(inputs.playCounts)) {
    if (TrackPtr track = inputs.byId.value(id)) {
      rails.mostPlayed.append(std::move(track));
      rails.mostPlayedCounts.append(inputs.playCounts.at(id));
    }
  }
  for (DayPart part : kDayParts) {
    TrackList tracks = resolved(inputs.byId, idsForDayPart(inputs.dayPartPlays, part));
    if (!tracks.isEmpty()) rails.dayParts.append({part, std::move(tracks)});
  }
  rails.added = newest(inputs.tracks, homeAddedLimit);
  rails.librarySongs = inputs.tracks.size();
  rails.liked = resolved(inputs.byId, inputs.likedNewestFirst);
  for (const Playlist& playlist : inputs.playlists) {
    HomePlaylistTile tile{playlist.id, playlist.name, playlist.cover, nullptr, playlist.ids.size(), {}};
    if (!playlist.ids.isEmpty()) tile.firstTrack = inputs.byId.value(playlist.ids.first());
    tile.tracks = resolved(inputs.byId, playlist.ids);
    rails.playlists.append(std::move(tile));
  }
  addPins(inputs, rails);
  if (inputs.today.isValid()) {
    for (const listen_queries::OnThisDay& earlier : listen_queries::onThisDay(inputs.listening, inputs.today)) {
      if (TrackPtr track = inputs.byId.value(earlier.trackId)) {
        rails.onThisDay = std::move(track);
        rails.onThisDayYears = earlier.yearsAgo;
        break;
      }
    }
  }
  return rails;
}

}  // namespace pylo
