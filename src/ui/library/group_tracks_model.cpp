#include "ui/library/group_tracks_model.h"

#include <QColor>

#include "core/text/formatting.h"

namespace pylo {

GroupTracksModel::GroupTracksModel(QString rowKeyPrefix, QObject* parent)
    : QAbstractListModel(parent), rowKeyPrefix_(std::move(rowKeyPrefix)) {}

int GroupTracksModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GroupTracksModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const int row = index.row();
  const Track& track = *tracks_.at(row);
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return track.title;
    case TrackIdRole: return track.id;
    case ArtistRole: return track.displayArtist();
    case AlbumRole: return track.displayAlbum();
    case SubtitleRole: return albumAsSubtitle_ ? track.displayAlbum() : QString();
    case DurationMsRole: return track.durationMs;
    case DurationTextRole: return fmtMs(track.durationMs);
    case PositionRole: return row + 1;
    case RowKeyRole: return rowKeyPrefix_ + QString::number(row) + u'-' + track.id;
    case CurrentRole: return !currentId_.isEmpty() && track.id == currentId_;
    case CoverPathRole: return track.artPath.value_or(QString());
    case CoverUrlRole: return track.artUrl.value_or(QString());
    case GradientStartRole: return QColor::fromRgba(track.gradient().first);
    case GradientEndRole: return QColor::fromRgba(track.gradient().second);
    default: return {};
  }
}

QHash<int, QByteArray> GroupTracksModel::roleNames() const {
  return {{TrackIdRole, "trackId"},
          {TitleRole, "title"},
          {ArtistRole, "artist"},
          {AlbumRole, "album"},
          {SubtitleRole, "subtitle"},
          {DurationMsRole, "durationMs"},
          {DurationTextRole, "durationText"},
          {PositionRole, "position"},
          {RowKeyRole, "rowKey"},
          {CurrentRole, "current"},
          {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}};
}

void GroupTracksModel::setTracks(TrackList tracks) {
  const bool same = tracks.size() == tracks_.size() &&
                    std::equal(tracks.cbegin(), tracks.cend(), tracks_.cbegin(),
                               [](const TrackPtr& a, const TrackPtr& b) { return a->id == b->id; });
  if (same) {
    tracks_ = std::move(tracks);
    if (!tracks_.isEmpty()) emit dataChanged(index(0), index(count() - 1));
    return;
  }
  const int before = count();
  beginResetModel();
  tracks_ = std::move(tracks);
  endResetModel();
  if (count() != before) emit countChanged();
}

void GroupTracksModel::setCurrentId(const QString& trackId) {
  if (trackId == currentId_) return;
  const QString before = std::exchange(currentId_, trackId);
  for (int i = 0; i < tracks_.size(); ++i) {
    const QString& id = tracks_.at(i)->id;
    if (id == before || id == trackId) emit dataChanged(index(i), index(i), {CurrentRole});
  }
}

}  // namespace pylo
