#include "ui/podcasts/map_rows_model.h"

namespace pylo {

MapRowsModel::MapRowsModel(QList<QByteArray> roles, QObject* parent) : KeyedListModel(parent), roles_(std::move(roles)) {}

void MapRowsModel::setRows(QList<QVariantMap> rows, QStringList keys) {
  // The pages rebuild on every change of their controller; unchanged rows repaint nothing.
  if (rows == rows_ && keys == keys_) return;
  const int before = count();
  moveTo(rows_, std::move(rows), keys_, std::move(keys), false);
  if (count() != before) emit countChanged();
}

void MapRowsModel::setRow(const QString& key, QVariantMap row) {
  const int at = int(keys_.indexOf(key));
  if (at < 0 || rows_[at] == row) return;
  rows_[at] = std::move(row);
  emit dataChanged(index(at), index(at));
}

int MapRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant MapRowsModel::data(const QModelIndex& index, int role) const {
  const int column = role - Qt::UserRole;
  if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size()) return {};
  return rows_[index.row()].value(QString::fromLatin1(roles_[column]));
}

QHash<int, QByteArray> MapRowsModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + i, roles_[i]);
  return names;
}

}  // namespace pylo
