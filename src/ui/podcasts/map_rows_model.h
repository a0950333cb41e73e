#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include "ui/library/keyed_rows.h"

namespace pylo {

// Rows of named values for a list of the podcasts and radio screens, keyed, so that a refresh
// inserts and removes rows in place rather than resetting the list.
class MapRowsModel : public KeyedListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  explicit MapRowsModel(QList<QByteArray> roles, QObject* parent = nullptr);

  // `keys` name the rows one for one.
  void setRows(QList<QVariantMap> rows, QStringList keys);
  int count() const { return int(rows_.size()); }
  QVariantMap row(int index) const { return rows_.value(index); }
  QString keyAt(int index) const { return keys_.value(index); }
  bool holds(const QString& key) const { return keys_.contains(key); }
  // Replaces the row of that key where it stands and repaints that row alone.
  void setRow(const QString& key, QVariantMap row);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<QByteArray> roles_;
  QList<QVariantMap> rows_;
  QStringList keys_;
};

}  // namespace pylo
