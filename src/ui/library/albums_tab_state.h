#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "ui/library/album_list_model.h"

namespace pylo {

class LibraryController;

// The albums tab: the library's albums in the tab's sort order, the toolbar's count and sort
// texts, and which of grid, busy placeholder and empty panel shows. It follows the library
// while `active` (the tab on screen) and catches up when it comes back.
class AlbumsTabState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the albums tab's view over the library")
  Q_PROPERTY(pylo::AlbumListModel* albums READ albums CONSTANT)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(bool hasAlbums READ hasAlbums NOTIFY stateChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
  // The scan's progress for the busy placeholder.
  Q_PROPERTY(bool hasScanCount READ hasScanCount NOTIFY stateChanged)
  Q_PROPERTY(int songsFound READ songsFound NOTIFY stateChanged)
  Q_PROPERTY(int scanDone READ scanDone NOTIFY stateChanged)
  Q_PROPERTY(int scanTotal READ scanTotal NOTIFY stateChanged)
  Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
  Q_PROPERTY(QString sortText READ sortText NOTIFY stateChanged)

 public:
  explicit AlbumsTabState(LibraryController& library, QObject* parent = nullptr);

  AlbumListModel* albums() { return &albums_; }
  bool active() const { return active_; }
  void setActive(bool active);
  bool hasAlbums() const { return albums_.count() > 0; }
  // Nothing to show yet while the library loads or scans.
  bool busy() const;
  bool hasScanCount() const;
  int songsFound() const;
  int scanDone() const;
  int scanTotal() const;
  bool showEmpty() const { return !hasAlbums() && !busy(); }
  // "12 albums"
  QString countText() const;
  // The sort link: the key's short word and the direction's arrow, "Year ↓".
  QString sortText() const;

  // Grid columns for a width: one per 140 px, from 2 to 8.
  Q_INVOKABLE static int columnsFor(double width);

  // Brings the rows in step with the library; connected to its changes.
  void sync();
  // The language changed: texts and unknown words are new.
  void catalogueReplaced();

 signals:
  void activeChanged();
  void stateChanged();

 private:
  LibraryController& library_;
  AlbumListModel albums_;
  QList<AlbumGroup> held_;
  std::optional<std::pair<AlbumSortKey, bool>> sortShown_;
  bool active_ = true;
  bool stale_ = false;
};

}  // namespace pylo
