#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

#include "ui/library/artist_list_model.h"

namespace pylo {

class ArtistMarksController;
class LibraryController;

// The artists tab: the library's artists in the tab's sort order split by the user's likes,
// the toolbar's texts, and which of list, busy placeholder and empty panel shows. It follows
// the library and the artist marks while `active`, and catches up when it comes back.
class ArtistsTabState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the artists tab's view over the library")
  Q_PROPERTY(pylo::ArtistListModel* artists READ artists CONSTANT)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(bool hasArtists READ hasArtists NOTIFY stateChanged)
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
  ArtistsTabState(LibraryController& library, ArtistMarksController& marks, QObject* parent = nullptr);

  ArtistListModel* artists() { return &artists_; }
  bool active() const { return active_; }
  void setActive(bool active);
  bool hasArtists() const { return artistCount_ > 0; }
  bool busy() const;
  bool hasScanCount() const;
  int songsFound() const;
  int scanDone() const;
  int scanTotal() const;
  bool showEmpty() const { return !hasArtists() && !busy(); }
  // "12 artists"
  QString countText() const;
  // "Songs ↑"
  QString sortText() const;

  Q_INVOKABLE void toggleLike(const QString& name);
  // "Unlike" or "Like", as the heart button reads.
  Q_INVOKABLE QString likeLabel(bool liked) const;

  void sync();
  void catalogueReplaced();

 signals:
  void activeChanged();
  void stateChanged();

 private:
  LibraryController& library_;
  ArtistMarksController& marks_;
  ArtistListModel artists_;
  QList<ArtistGroup> held_;
  QList<ArtistGroup> sorted_;
  QStringList likedShown_;
  std::optional<std::pair<ArtistSortKey, bool>> sortShown_;
  int artistCount_ = 0;
  bool active_ = true;
  bool stale_ = false;
};

}  // namespace pylo
