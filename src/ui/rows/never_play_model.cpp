#include "ui/rows/never_play_model.h"

#include <QColor>

#include "l10n/messages.h"
#include "state/library/song_marks_controller.h"

namespace pylo {

NeverPlayModel::NeverPlayModel(SongMarksController& marks, TrackLookup trackFor, QObject* parent)
    : QAbstractListModel(parent), marks_(marks), trackFor_(std::move(trackFor)) {
  ids_ = marks_.neverPlayIds();
  for (const QString& id : ids_) rows_.append(rowFor(id));
  connect(&marks_, &SongMarksController::changed, this, &NeverPlayModel::sync);
}

NeverPlayModel::Row NeverPlayModel::rowFor(const QString& id) const {
  return {id, trackFor_ ? trackFor_(id) : nullptr};
}

int NeverPlayModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant NeverPlayModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const Row& row = rows_.at(index.row());
  const Track* track = row.track.get();
  switch (role) {
    case TrackIdRole: return row.id;
    case TitleRole: return track ? track->title : L::of().fsSongGone();
    case LineRole: return track ? track->displayArtist() : row.id;
    case GoneRole: return track == nullptr;
    case CoverPathRole: return track ? track->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return track ? track->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return track ? QColor::fromRgba(track->gradient().first) : QColor();
    case GradientEndRole: return track ? QColor::fromRgba(track->gradient().second) : QColor();
    default: return {};
  }
}

QHash<int, QByteArray> NeverPlayModel::roleNames() const {
  return {{TrackIdRole, "trackId"},         {TitleRole, "title"},         {LineRole, "line"},
          {GoneRole, "gone"},               {CoverPathRole, "coverPath"}, {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"}, {GradientEndRole, "gradientEnd"}};
}

QString NeverPlayModel::countText() const { return ids_.isEmpty() ? QString() : L::of().countSongs(int(ids_.size())); }

void NeverPlayModel::allow(int row) {
  if (row < 0 || row >= ids_.size()) return;
  marks_.setNeverPlay(ids_.at(row), false);
}

void NeverPlayModel::sync() {
  const QStringList now = marks_.neverPlayIds();
  if (now == ids_) return;
  if (now.size() == ids_.size() - 1) {
    int gone = 0;
    while (gone < now.size() && now.at(gone) == ids_.at(gone)) ++gone;
    QStringList without = ids_;
    without.removeAt(gone);
    if (without == now) {
      beginRemoveRows({}, gone, gone);
      ids_ = now;
      rows_.removeAt(gone);
      endRemoveRows();
      emit countChanged();
      return;
    }
  }
  beginResetModel();
  ids_ = now;
  rows_.clear();
  for (const QString& id : ids_) rows_.append(rowFor(id));
  endResetModel();
  emit countChanged();
}

}  // namespace pylo
