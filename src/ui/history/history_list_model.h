#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/history/history_rows.h"
#include "ui/library/keyed_rows.h"

namespace pylo {

// The history page's plays, a page at a time: the view fetches more as it scrolls to the end.
// A rebuild keeps the rows already shown and moves them to the new build by their keys, so a
// new play arrives as one insert at the top.
class HistoryListModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the history page")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)

 public:
  static constexpr int kPageRows = 60;

  enum Role {
    KeyRole = Qt::UserRole + 1,
    HeadingRole,
    TitleRole,
    SubtitleRole,
    TimeRole,
    MissingRole,
    TrackIdRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  // How a row's day heading and time of day are worded.
  struct Words {
    QDate today;
    UiLocale locale;
  };

  using KeyedListModel::KeyedListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  int count() const { return int(rows_.size()); }
  // Every play the filter lets through is a row.
  bool complete() const { return cursor_.atEnd(); }
  const QList<HistoryRow>& rows() const { return rows_; }

  // A new walk of the log: as many rows as were shown (at least a page), or all of them when
  // all were, come at once.
  void rebuild(HistoryCursor cursor, Words words);

 signals:
  void countChanged();
  void completeChanged();

 private:
  HistoryCursor cursor_;
  Words words_;
  QList<HistoryRow> rows_;
  QStringList keys_;
};

}  // namespace pylo
