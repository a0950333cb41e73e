#pragma once

#include <QtQml/qqmlregistration.h>

#include "domain/library/group_sort.h"
#include "ui/library/keyed_rows.h"

namespace pylo {

// The artists tab's list: when any artist is liked, the "Liked artists" label and the liked
// artists in the order they were liked (newest first), then, when any is left, the "All
// artists" label and the others in sorted order; with no like there is no label at all.
class ArtistListModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the artists tab")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,  // "section" or "artist"
    SectionTextRole,
    FirstRole,
    NameRole,
    CountLineRole,
    LikedRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  explicit ArtistListModel(QObject* parent = nullptr) : KeyedListModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(rows_.size()); }
  // Splits `sorted` by `liked` (the liked names, newest first, trimmed as the marks keep them).
  // With `reorder` (a new sort) the rows reset; a like moves its artist in place.
  void setArtists(const QList<ArtistGroup>& sorted, const QStringList& liked, bool reorder);
  // The artist rows' names in list order, for tests and diagnostics.
  QStringList artistNames() const;
  QStringList sectionTexts() const;

 signals:
  void countChanged();

 private:
  struct Row {
    bool section = false;
    bool liked = false;
    QString sectionKey;
    ArtistGroup artist;
  };

  QList<Row> rows_;
  QStringList keys_;
};

}  // namespace pylo
