#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

// One album: tagged songs are grouped by album and album artist, so that albums of one name by
// different artists stay apart; folder albums and the unknown-album group by their name alone.
struct AlbumGroup {
  QString name;
  QString artist;
  TrackList tracks;
  bool unknown = false;
  // Named after the folder of songs without an album tag.
  bool byFolder = false;

  qint64 totalMs() const;
  // The artist half of the album's key; empty for the groups keyed by name alone.
  QString keyArtist() const { return unknown || byFolder ? QString() : artist; }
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

// The artist that keys a tagged song's album: its album artist, else its artist, else the
// unknown-artist word.
QString albumArtistOf(const Track& track);
// Whether `group` is the album named `name` of `albumArtist`; an empty artist matches any.
bool isAlbum(const AlbumGroup& group, const QString& name, const QString& albumArtist);
// The album filter's entry for a group, and the same entry for each of its tagged songs.
QString albumFilterKey(const AlbumGroup& group);
QString albumFilterKeyOf(const Track& track);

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
