#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"

namespace pylo {

class FavoritesController;
class LibraryController;
class PlaylistsController;
class SmartPlaylistsController;
struct Playlist;

// What the playlists tab lists below its buttons: the liked-songs row, the smart playlists
// and the link to make one, the playlists outside folders, then each folder with its own
// (indented, unless the folder is collapsed).
class PlaylistsTabState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlists tab's view")
  Q_PROPERTY(int likedCount READ likedCount NOTIFY likedChanged)
  Q_PROPERTY(QString likedLine READ likedLine NOTIFY likedChanged)
  // Each row a map with its "kind": "smart" {id, name, summary}; "newSmart"; "folder" {name,
  // countText, collapsed}; "playlist" {id, name, line, desc, indent, coverPath, hasTrack,
  // trackCoverPath, trackCoverUrl, gradientStart, gradientEnd}.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

 public:
  // `trackFor` resolves an entry of a playlist (none for placeholders and songs that are gone).
  PlaylistsTabState(LibraryController& library, FavoritesController& favorites, PlaylistsController& playlists,
                    SmartPlaylistsController& smart, std::function<TrackPtr(const QString& id)> trackFor,
                    QObject* parent = nullptr);

  // The liked songs that resolve against the library (or their kept snapshot).
  int likedCount() const { return likedCount_; }
  // "3 tracks", or the hint to like a song while there is none.
  QString likedLine() const;
  const QVariantList& rows() const { return rows_; }

  // A new smart playlist; answers its id, for its page to open.
  Q_INVOKABLE qint64 createSmart();
  // A new playlist (a blank name gets the numbered default); answers its id.
  Q_INVOKABLE qint64 createPlaylist(const QString& name);
  Q_INVOKABLE void toggleFolder(const QString& name);

  // The menus of a playlist row and of a folder's header. A deleted playlist's pages close
  // (`forgetPlaylistPages`).
  Q_INVOKABLE void renamePlaylist(qint64 id, const QString& name);
  Q_INVOKABLE void deletePlaylist(qint64 id);
  Q_INVOKABLE void renameFolder(const QString& name, const QString& newName);
  Q_INVOKABLE void removeFolder(const QString& name);
  // "Delete “name”?", "Remove “name”?"
  Q_INVOKABLE QString deleteTitle(const QString& name) const;
  Q_INVOKABLE QString removeTitle(const QString& name) const;
  std::function<void(qint64 playlistId)> forgetPlaylistPages;

  void catalogueReplaced() {
    emit likedChanged();
    rebuild();
  }

 signals:
  void likedChanged();
  void rowsChanged();

 private:
  void recount();
  void rebuild();
  QVariantMap playlistRow(const Playlist& playlist, int indent) const;

  LibraryController& library_;
  FavoritesController& favorites_;
  PlaylistsController& playlists_;
  SmartPlaylistsController& smart_;
  std::function<TrackPtr(const QString& id)> trackFor_;
  int likedCount_ = 0;
  QVariantList rows_;
};

}  // namespace pylo
