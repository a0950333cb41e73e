#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

struct AlbumGroup {
  QString name;
  QString artist;
  TrackList tracks;
  bool unknown = false;

  qint64 totalMs() const;
};

struct ArtistGroup {
  QString name;
  TrackList tracks;
  int albumCount = 0;
  bool unknown = false;
};

enum class AlbumSortKey { name, artist, songs, year, added };
enum class ArtistSortKey { name, songs, albums, added };
QString albumSortKeyName(AlbumSortKey key);
std::optional<AlbumSortKey> albumSortKeyByName(const QString& name);
QString artistSortKeyName(ArtistSortKey key);
std::optional<ArtistSortKey> artistSortKeyByName(const QString& name);

// The name of the folder holding a local song without album, unless it is a generic name.
std::optional<QString> folderAlbumOf(const Track& track);

// Albums in order of first song, songs by track number; unknown groups last.
QList<AlbumGroup> groupAlbums(const TrackList& tracks, bool folderAsAlbum);
// Artists in order of first song; unknown groups last.
QList<ArtistGroup> groupArtists(const TrackList& tracks);

std::optional<int> albumYear(const AlbumGroup& group);
// Sorted known groups, then sorted unknown ones; ties by name ascending.
QList<AlbumGroup> sortAlbums(QList<AlbumGroup> groups, AlbumSortKey key, bool desc);
QList<ArtistGroup> sortArtists(QList<ArtistGroup> groups, ArtistSortKey key, bool desc);

}  // namespace pylo
