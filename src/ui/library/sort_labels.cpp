#include "ui/library/sort_labels.h"

#include "l10n/messages.h"

namespace pylo {

QList<SortKey> songSortKeys() {
  return {SortKey::title, SortKey::artist, SortKey::album,  SortKey::duration,
          SortKey::added, SortKey::year,   SortKey::rating, SortKey::skips};
}

QList<AlbumSortKey> albumSortKeys() {
  return {AlbumSortKey::name, AlbumSortKey::artist, AlbumSortKey::songs, AlbumSortKey::year, AlbumSortKey::added};
}

QList<ArtistSortKey> artistSortKeys() {
  return {ArtistSortKey::name, ArtistSortKey::songs, ArtistSortKey::albums, ArtistSortKey::added};
}

QString songSortName(SortKey key, const L& words) {
  switch (key) {
    case SortKey::title:
      return words.commonTitle();
    case SortKey::artist:
      return words.searchArtist();
    case SortKey::album:
      return words.libAlbum();
    case SortKey::duration:
      return words.libDuration();
    case SortKey::added:
      return words.libAddedDate();
    case SortKey::year:
      return words.libYear();
    case SortKey::rating:
      return words.libSortRating();
    case SortKey::skips:
      return words.libSkips();
  }
  return words.commonTitle();
}

QString songSortBarName(SortKey key, const L& words) {
  return key == SortKey::added ? words.dtAdded() : songSortName(key, words);
}

QString albumSortName(AlbumSortKey key, const L& words) {
  switch (key) {
    case AlbumSortKey::name:
      return words.gsAlbumName();
    case AlbumSortKey::artist:
      return words.searchArtist();
    case AlbumSortKey::songs:
      return words.gsSongCount();
    case AlbumSortKey::year:
      return words.libYear();
    case AlbumSortKey::added:
      return words.smRecentlyAdded();
  }
  return words.gsAlbumName();
}

QString albumSortShortName(AlbumSortKey key, const L& words) {
  switch (key) {
    case AlbumSortKey::name:
      return words.poName();
    case AlbumSortKey::artist:
      return words.searchArtist();
    case AlbumSortKey::songs:
      return words.gsSongs();
    case AlbumSortKey::year:
      return words.libYear();
    case AlbumSortKey::added:
      return words.dtAdded();
  }
  return words.poName();
}

QString artistSortName(ArtistSortKey key, const L& words) {
  switch (key) {
    case ArtistSortKey::name:
      return words.gsArtistName();
    case ArtistSortKey::songs:
      return words.gsSongCount();
    case ArtistSortKey::albums:
      return words.gsAlbumCount();
    case ArtistSortKey::added:
      return words.smRecentlyAdded();
  }
  return words.gsArtistName();
}

QString artistSortShortName(ArtistSortKey key, const L& words) {
  switch (key) {
    case ArtistSortKey::name:
      return words.poName();
    case ArtistSortKey::songs:
      return words.gsSongs();
    case ArtistSortKey::albums:
      return words.secAlbums();
    case ArtistSortKey::added:
      return words.dtAdded();
  }
  return words.poName();
}

QString sortLinkText(const QString& name, bool desc) {
  return name + QLatin1Char(' ') + (desc ? QStringLiteral("\u2193") : QStringLiteral("\u2191"));
}

}  // namespace pylo
