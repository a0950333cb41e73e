#include "ui/queue/queue_list_model.h"

#include <QColor>

#include "playback/player_controller.h"
#include "ui/queue/queue_rows.h"

namespace pylo {


QueueListModel::QueueListModel(PlayerController& player, QObject* parent)
    : QAbstractListModel(parent), player_(player) {
  connect(&player_, &PlayerController::changed, this, &QueueListModel::sync);
  sync();
}

int QueueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

TrackPtr QueueListModel::trackAt(int row) const {
  return row >= 0 && row < rows_.size() ? rows_.at(row).track : nullptr;
}

QVariant QueueListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const int row = index.row();
  const Track& track = *rows_.at(row).track;
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
      return track.title;
    case ArtistRole:
      return track.displayArtist();
    case TrackIdRole:
      return track.id;
    case RowKeyRole:
      return queueRowKey(row, track.id);
    case CurrentRole:
      return current_ == row;
    case ComingRole:
      return coming_ == row;
    case CoverPathRole:
      return track.artPath.value_or(QString());
    case CoverUrlRole:
      return track.artUrl.value_or(QString());
    case GradientStartRole:
      return QColor::fromRgba(track.gradient().first);
    case GradientEndRole:
      return QColor::fromRgba(track.gradient().second);
    default:
      return {};
  }
}

QHash<int, QByteArray> QueueListModel::roleNames() const {
  return {{TitleRole, "title"},
          {ArtistRole, "artist"},
          {TrackIdRole, "trackId"},
          {RowKeyRole, "rowKey"},
          {CurrentRole, "current"},
          {ComingRole, "coming"},
          {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}};
}

void QueueListModel::sync() {
  const int countBefore = count();
  const QList<QueueEntryPtr>& now = player_.model().entries();
  if (!now.isSharedWith(entries_)) applyRows(now);
  refreshTracks();
  refreshMarks();
  qint64 total = 0;
  for (const Row& row : rows_) total += row.track->durationMs;
  if (total != totalMs_) {
    totalMs_ = total;
    emit totalChanged();
  }
  if (count() != countBefore) emit countChanged();
}

void QueueListModel::applyRows(const QList<QueueEntryPtr>& now) {
  using Kind = QueueRowChange::Kind;
  const QueueRowChange change = diffQueueRows(entries_, now);
  auto rowsOf = [](const QList<QueueEntryPtr>& entries) {
    QList<Row> out;
    out.reserve(entries.size());
    for (const QueueEntryPtr& entry : entries) out.append(Row{entry, entry->track});
    return out;
  };
  // Rows after an edit point show their index in their key; they are told below.
  std::optional<int> keysFrom;
  switch (change.kind) {
    case Kind::none:
      break;
    case Kind::inserted:
      beginInsertRows({}, change.first, change.last);
      rows_.insert(change.first, change.last - change.first + 1, Row{});
      for (int i = change.first; i <= change.last; ++i) rows_[i] = Row{now.at(i), now.at(i)->track};
      endInsertRows();
      keysFrom = change.last + 1;
      break;
    case Kind::removed:
      beginRemoveRows({}, change.first, change.last);
      rows_.remove(change.first, change.last - change.first + 1);
      endRemoveRows();
      keysFrom = change.first;
      break;
    case Kind::moved: {
      const int below = change.to > change.first ? change.to + 1 : change.to;
      beginMoveRows({}, change.first, change.first, {}, below);
      rows_.move(change.first, change.to);
      endMoveRows();
      keysFrom = std::min(change.first, change.to);
      break;
    }
    case Kind::replaced:
      if (change.first == 0 && change.last == entries_.size() - 1 && change.to == now.size() - 1) {
        beginResetModel();
        rows_ = rowsOf(now);
        endResetModel();
        break;
      }
      beginRemoveRows({}, change.first, change.last);
      rows_.remove(change.first, change.last - change.first + 1);
      endRemoveRows();
      if (change.to >= change.first) {
        beginInsertRows({}, change.first, change.to);
        rows_.insert(change.first, change.to - change.first + 1, Row{});
        for (int i = change.first; i <= change.to; ++i) rows_[i] = Row{now.at(i), now.at(i)->track};
        endInsertRows();
      }
      keysFrom = change.to + 1;
      break;
  }
  entries_ = now;
  if (keysFrom && *keysFrom < rows_.size())
    emit dataChanged(index(*keysFrom), index(int(rows_.size()) - 1), {RowKeyRole});
}

void QueueListModel::refreshTracks() {
  // A song's tags changed under its entry: the same entry holds a new track.
  for (int i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    if (row.entry->track == row.track) continue;
    row.track = row.entry->track;
    emit dataChanged(index(i), index(i));
  }
}

void QueueListModel::refreshMarks() {
  const std::optional<int> current = rows_.isEmpty() ? std::nullopt : std::optional<int>(player_.currentIndex());
  if (current != current_) {
    const std::optional<int> before = current_;
    current_ = current;
    touch(before);
    touch(current_);
    emit currentIndexChanged();
  }
  std::optional<int> coming = player_.jumpingTo();
  if (coming && (*coming < 0 || *coming >= rows_.size())) coming.reset();
  if (coming != coming_) {
    const std::optional<int> before = coming_;
    coming_ = coming;
    touch(before);
    touch(coming_);
  }
}

void QueueListModel::touch(std::optional<int> row) {
  if (row && *row >= 0 && *row < rows_.size()) emit dataChanged(index(*row), index(*row), {CurrentRole, ComingRole});
}

}  // namespace pylo
