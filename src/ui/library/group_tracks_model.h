#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "domain/library/track.h"

namespace pylo {

// The songs of an album or artist page, in the group's order, with the roles a track row
// binds (as the queue's rows have them), the position in the group and the current mark.
class GroupTracksModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the album and artist pages")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    TrackIdRole = Qt::UserRole + 1,
    TitleRole,
    ArtistRole,
    AlbumRole,
    SubtitleRole,
    DurationMsRole,
    DurationTextRole,
    PositionRole,
    RowKeyRole,
    CurrentRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  // `rowKeyPrefix` starts every row's key ("album-").
  explicit GroupTracksModel(QString rowKeyPrefix, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(tracks_.size()); }
  const TrackList& tracks() const { return tracks_; }
  // The same songs in the same order only refresh their rows; other songs reset the list.
  void setTracks(TrackList tracks);
  // The second line is the song's album (the unknown-album word when it has none).
  void setAlbumAsSubtitle(bool value) { albumAsSubtitle_ = value; }
  // Marks the rows of the queue's current song.
  void setCurrentId(const QString& trackId);

 signals:
  void countChanged();

 private:
  QString rowKeyPrefix_;
  TrackList tracks_;
  QString currentId_;
  bool albumAsSubtitle_ = false;
};

}  // namespace pylo
