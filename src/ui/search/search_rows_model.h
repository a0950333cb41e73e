#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "ui/search/search_rows.h"

namespace pylo {

// The search screen's rows. Each new build arrives as the inserts and removals that turn the
// rows on screen into it (`planSearchRows`), so typing keeps the rows both queries share and
// their delegates; a row that stays but shows other values repaints alone, and so do the rows
// whose current or playing mark moves.
class SearchRowsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the search screen")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,
    RowKeyRole,
    TrackIdRole,
    TitleRole,
    ArtistRole,
    AlbumRole,
    DurationRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
    CurrentRole,
    PlayingRole,
    LabelRole,
    SeeAllRole,
    SeeAllNameRole,
    SubtitleRole,
    NameRole,
    AlbumArtistRole,
    BodyRole,
  };
  Q_ENUM(Role)

  explicit SearchRowsModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return rowCount(); }
  const SearchRows& rows() const { return rows_; }
  // The row at `row`; none past the end.
  const SearchRow* rowAt(int row) const;
  // Moves the rows on screen to `next`.
  void apply(SearchRows next);
  // The player's current song and whether it plays.
  void setPlayer(const QString& currentId, bool playing);
  // The texts are the catalogue's: every row repaints.
  void catalogueReplaced();

 signals:
  void countChanged();

 private:
  const SearchRow& shownRow(int row, const SearchRows** from) const;
  QVariant songData(const SearchRows& from, const SearchRow& row, int role) const;
  QVariant groupData(const SearchRows& from, const SearchRow& row, int role) const;
  void touchSongs(const QString& id, const QList<int>& roles);

  SearchRows rows_;
  // While a plan is applied, rows below `splitNew_` are the next rows' and the others the
  // held rows' from `splitOld_` on.
  const SearchRows* next_ = nullptr;
  int splitNew_ = 0;
  int splitOld_ = 0;
  QString currentId_;
  bool playing_ = false;
};

}  // namespace pylo
