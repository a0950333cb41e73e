#pragma once

#include <QSet>
#include <QtQml/qqmlregistration.h>

#include "ui/library/keyed_rows.h"
#include "ui/playlists/playlist_lines.h"

namespace pylo {

// The lines of a playlist page, keyed by (entry id, occurrence): entries added or removed
// around a line arrive as inserts and removals, so the line keeps its place and its state.
class PlaylistLinesModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlist page")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    KeyRole = Qt::UserRole + 1,
    PlaceholderRole,
    EntryIdRole,
    TrackIdRole,
    TitleRole,
    ArtistRole,
    AlbumRole,
    SubtitleRole,
    SpokenRole,
    DurationMsRole,
    DurationTextRole,
    CurrentRole,
    SelectedRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  using KeyedListModel::KeyedListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(lines_.size()); }
  const QList<PlaylistLine>& lines() const { return lines_; }
  void setLines(QList<PlaylistLine> lines);
  // The queue's current song (none while selecting) and the selected ids repaint their rows.
  void setMarks(const QString& currentId, const QSet<QString>& selected);

 signals:
  void countChanged();

 private:
  QList<PlaylistLine> lines_;
  QStringList keys_;
  QString currentId_;
  QSet<QString> selected_;
};

}  // namespace pylo
