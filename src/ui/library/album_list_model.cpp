#include "ui/library/album_list_model.h"

#include <QColor>

#include "l10n/messages.h"

namespace pylo {

int AlbumListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AlbumListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const AlbumGroup& album = albums_.at(index.row());
  const TrackPtr first = album.tracks.isEmpty() ? nullptr : album.tracks.first();
  switch (role) {
    case Qt::DisplayRole:
    case NameRole: return album.name;
    case ArtistRole: return album.artist;
    case AlbumArtistRole: return album.keyArtist();
    case UnknownRole: return album.unknown;
    case TrackCountRole: return int(album.tracks.size());
    case TrackCountTextRole: return L::of().countTracks(album.tracks.size());
    case CoverPathRole: return first ? first->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return first ? first->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return first ? QColor::fromRgba(first->gradient().first) : QColor();
    case GradientEndRole: return first ? QColor::fromRgba(first->gradient().second) : QColor();
    default: return {};
  }
}

QHash<int, QByteArray> AlbumListModel::roleNames() const {
  return {{NameRole, "name"},
          {ArtistRole, "artist"},
          {AlbumArtistRole, "albumArtist"},
          {UnknownRole, "unknown"},
          {TrackCountRole, "trackCount"},
          {TrackCountTextRole, "trackCountText"},
          {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}};
}

void AlbumListModel::setAlbums(QList<AlbumGroup> albums, bool reorder) {
  const int before = count();
  QStringList keys;
  keys.reserve(albums.size());
  for (const AlbumGroup& album : albums) keys.append(albumFilterKey(album));
  moveTo(albums_, std::move(albums), keys_, std::move(keys), reorder);
  if (count() != before) emit countChanged();
}

}  // namespace pylo
