#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "domain/library/song_view.h"

namespace pylo {

// The album or artist rows of the filter sheet: each group's name, its filter entry's key and
// mode, and the cover of its first song.
class FilterRowsModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  enum Role {
    NameRole = Qt::UserRole + 1,
    ModeRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
    KeyRole,
  };

  struct Row {
    QString name;
    TrackPtr first;
    // The filter entry the row cycles; the name when empty. An album's names its album artist.
    QString key;

    const QString& entry() const { return key.isEmpty() ? name : key; }
  };

  using QAbstractListModel::QAbstractListModel;

  // Other groups or another search: the rows are made again, once.
  void reset(QList<Row> rows, const FilterMap& modes);
  // The same rows under other filter entries: only the modes are told again.
  void setModes(const FilterMap& modes);

  int count() const { return int(rows_.size()); }
  const QList<Row>& rows() const { return rows_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<Row> rows_;
  FilterMap modes_;
};

// "keep", "hide", or empty when the entry is absent.
QString filterModeOf(const FilterMap& map, const QString& key);

}  // namespace pylo
