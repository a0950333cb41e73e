#include "ui/sheets/filter_rows_model.h"

#include <QColor>

namespace pylo {

QString filterModeOf(const FilterMap& map, const QString& key) {
  const std::optional<FilterMode> mode = map.value(key);
  return mode ? filterModeName(*mode) : QString();
}

void FilterRowsModel::reset(QList<Row> rows, const FilterMap& modes) {
  const int before = count();
  beginResetModel();
  rows_ = std::move(rows);
  modes_ = modes;
  endResetModel();
  if (count() != before) emit countChanged();
}

void FilterRowsModel::setModes(const FilterMap& modes) {
  if (modes == modes_) return;
  modes_ = modes;
  if (!rows_.isEmpty()) emit dataChanged(index(0), index(count() - 1), {ModeRole});
}

int FilterRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FilterRowsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Row& row = rows_.at(index.row());
  const Track* first = row.first.get();
  switch (role) {
    case Qt::DisplayRole:
    case NameRole:
      return row.name;
    case KeyRole:
      return row.entry();
    case ModeRole:
      // An entry of the name alone (an older saved filter) names every album of that name.
      return modes_.value(row.entry()) ? filterModeOf(modes_, row.entry()) : filterModeOf(modes_, row.name);
    case CoverPathRole:
      return first ? first->artPath.value_or(QString()) : QString();
    case CoverUrlRole:
      return first ? first->artUrl.value_or(QString()) : QString();
    case GradientStartRole:
      return first ? QColor::fromRgba(first->gradient().first) : QColor();
    case GradientEndRole:
      return first ? QColor::fromRgba(first->gradient().second) : QColor();
    default:
      return {};
  }
}

QHash<int, QByteArray> FilterRowsModel::roleNames() const {
  return {{NameRole, "name"},           {ModeRole, "mode"},
          {CoverPathRole, "coverPath"}, {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"}, {GradientEndRole, "gradientEnd"},
          {KeyRole, "key"}};
}

}  // namespace pylo
