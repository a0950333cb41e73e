#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "domain/library/group_sort.h"
#include "domain/library/library_search.h"

namespace pylo {

class SettingsStore;
class LibraryScan;

// The visible songs as album and artist groups, held until the songs, their revision or the
// language's unknown words change, with their searchable texts; and the tabs' sort choices.
class LibraryGroups {
 public:
  LibraryGroups(SettingsStore& store, const LibraryScan& scan, std::function<void()> notify);
  LibraryGroups(const LibraryGroups&) = delete;
  LibraryGroups& operator=(const LibraryGroups&) = delete;

  QList<AlbumGroup> albums(const std::optional<TrackList>& only);
  QList<ArtistGroup> artists();
  // The held groups and their texts (album name and artist; artist name), row for row.
  const QList<AlbumGroup>& heldAlbums();
  const QList<ArtistGroup>& heldArtists();
  const FuzzyTextTable& albumTexts() const { return albumTexts_; }
  const FuzzyTextTable& artistTexts() const { return artistTexts_; }
  // The first album of that name, and of that album artist when one is given.
  std::optional<AlbumGroup> albumByName(const QString& name, const QString& albumArtist = {});
  std::optional<ArtistGroup> artistByName(const QString& name);
  AlbumSortKey albumSortKey() const;
  bool albumSortDesc() const;
  ArtistSortKey artistSortKey() const;
  bool artistSortDesc() const;
  void setAlbumSort(AlbumSortKey key, std::optional<bool> desc);
  void setArtistSort(ArtistSortKey key, std::optional<bool> desc);
  QList<AlbumGroup> sortedAlbums();
  QList<ArtistGroup> sortedArtists();

 private:
  QString stamp() const;

  SettingsStore& store_;
  const LibraryScan& scan_;
  std::function<void()> notify_;

  std::optional<QString> albumsKey_;
  QList<AlbumGroup> albums_;
  std::optional<QString> artistsKey_;
  QList<ArtistGroup> artists_;
  FuzzyTextTable albumTexts_;
  FuzzyTextTable artistTexts_;
};

}  // namespace pylo
