#include "state/library/library_groups.h"

#include "core/stores/settings_store.h"
#include "core/text/app_words.h"
#include "state/library/library_scan.h"

namespace pylo {

LibraryGroups::LibraryGroups(SettingsStore& store, const LibraryScan& scan, std::function<void()> notify)
    : store_(store), scan_(scan), notify_(std::move(notify)) {}

QString LibraryGroups::stamp() const {
  // The unknown words follow the language, so they are part of what the groups depend on.
  return QString::number(scan_.tracks().size()) + u'|' + QString::number(scan_.revision()) + u'|' +
         appWords()->awUnknownAlbum + u'|' + appWords()->awUnknownArtist;
}

const QList<AlbumGroup>& LibraryGroups::heldAlbums() {
  const QString key = stamp();
  if (albumsKey_ != key) {
    albums_ = groupAlbums(scan_.tracks(), scan_.folderAsAlbum());
    albumsKey_ = key;
    albumTexts_ = FuzzyTextTable();
    albumTexts_.reserve(albums_.size(), 0);
    for (const AlbumGroup& group : albums_) {
      const QStringView fields[] = {group.name, group.artist};
      albumTexts_.appendFields(fields);
    }
  }
  return albums_;
}

const QList<ArtistGroup>& LibraryGroups::heldArtists() {
  const QString key = stamp();
  if (artistsKey_ != key) {
    artists_ = groupArtists(scan_.tracks());
    artistsKey_ = key;
    artistTexts_ = FuzzyTextTable();
    artistTexts_.reserve(artists_.size(), 0);
    for (const ArtistGroup& group : artists_) artistTexts_.append(group.name);
  }
  return artists_;
}

QList<AlbumGroup> LibraryGroups::albums(const std::optional<TrackList>& only) {
  if (only) return groupAlbums(*only, scan_.folderAsAlbum());
  return heldAlbums();
}

QList<ArtistGroup> LibraryGroups::artists() { return heldArtists(); }

std::optional<AlbumGroup> LibraryGroups::albumByName(const QString& name, const QString& albumArtist) {
  for (const AlbumGroup& group : heldAlbums())
    if (isAlbum(group, name, albumArtist)) return group;
  return std::nullopt;
}

std::optional<ArtistGroup> LibraryGroups::artistByName(const QString& name) {
  for (const ArtistGroup& group : heldArtists())
    if (group.name == name) return group;
  return std::nullopt;
}

AlbumSortKey LibraryGroups::albumSortKey() const {
  return albumSortKeyByName(store_.albumSortKey()).value_or(AlbumSortKey::name);
}
bool LibraryGroups::albumSortDesc() const { return store_.albumSortDesc(); }
ArtistSortKey LibraryGroups::artistSortKey() const {
  return artistSortKeyByName(store_.artistSortKey()).value_or(ArtistSortKey::name);
}
bool LibraryGroups::artistSortDesc() const { return store_.artistSortDesc(); }

void LibraryGroups::setAlbumSort(AlbumSortKey key, std::optional<bool> desc) {
  store_.setAlbumSortKey(albumSortKeyName(key));
  if (desc) store_.setAlbumSortDesc(*desc);
  notify_();
}

void LibraryGroups::setArtistSort(ArtistSortKey key, std::optional<bool> desc) {
  store_.setArtistSortKey(artistSortKeyName(key));
  if (desc) store_.setArtistSortDesc(*desc);
  notify_();
}

QList<AlbumGroup> LibraryGroups::sortedAlbums() { return sortAlbums(heldAlbums(), albumSortKey(), albumSortDesc()); }

QList<ArtistGroup> LibraryGroups::sortedArtists() {
  return sortArtists(heldArtists(), artistSortKey(), artistSortDesc());
}

}  // namespace pylo
