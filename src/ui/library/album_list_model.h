#pragma once

#include <QtQml/qqmlregistration.h>

#include "domain/library/group_sort.h"
#include "ui/library/keyed_rows.h"

namespace pylo {

// Album groups as rows: the grid of the albums tab and the rail of an artist page. A tile
// opens its album by `name` and `albumArtist` (empty for the groups keyed by name alone).
class AlbumListModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the albums tab and the artist page")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    NameRole = Qt::UserRole + 1,
    ArtistRole,
    AlbumArtistRole,
    UnknownRole,
    TrackCountRole,
    TrackCountTextRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  explicit AlbumListModel(QObject* parent = nullptr) : KeyedListModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(albums_.size()); }
  const QList<AlbumGroup>& albums() const { return albums_; }
  // With `reorder` (a new sort) the rows reset; otherwise new and gone albums are inserted
  // and removed in place.
  void setAlbums(QList<AlbumGroup> albums, bool reorder);

 signals:
  void countChanged();

 private:
  QList<AlbumGroup> albums_;
  QStringList keys_;
};

}  // namespace pylo
