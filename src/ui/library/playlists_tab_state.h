#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class FavoritesController;
class LibraryController;

// What the playlists tab lists while no playlists exist: the liked-songs row and its line.
class PlaylistsTabState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlists tab's view")
  Q_PROPERTY(int likedCount READ likedCount NOTIFY likedChanged)
  Q_PROPERTY(QString likedLine READ likedLine NOTIFY likedChanged)

 public:
  PlaylistsTabState(LibraryController& library, FavoritesController& favorites, QObject* parent = nullptr);

  // The liked songs that resolve against the library (or their kept snapshot).
  int likedCount() const { return likedCount_; }
  // "3 tracks", or the hint to like a song while there is none.
  QString likedLine() const;

  void catalogueReplaced() { emit likedChanged(); }

 signals:
  void likedChanged();

 private:
  void recount();

  LibraryController& library_;
  FavoritesController& favorites_;
  int likedCount_ = 0;
};

}  // namespace pylo
