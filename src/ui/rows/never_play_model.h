#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"

namespace pylo {

class SongMarksController;

// The songs marked never-play, in the marks' order, each with the way to allow it again. A
// song gone from the library keeps its row: the gone title over its id.
class NeverPlayModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the never-play view over the song marks")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(QString countText READ countText NOTIFY countChanged)

 public:
  enum Role {
    TrackIdRole = Qt::UserRole + 1,
    TitleRole,
    LineRole,
    GoneRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  using TrackLookup = std::function<TrackPtr(const QString& id)>;

  NeverPlayModel(SongMarksController& marks, TrackLookup trackFor, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(ids_.size()); }
  // "3 songs"; empty for an empty list.
  QString countText() const;

  // Takes the song of a row off the list; its row leaves with the marks' change.
  Q_INVOKABLE void allow(int row);
  // The marks changed: a single song gone removes its row, anything else reads them afresh.
  void sync();

 signals:
  void countChanged();

 private:
  struct Row {
    QString id;
    TrackPtr track;
  };
  Row rowFor(const QString& id) const;

  SongMarksController& marks_;
  TrackLookup trackFor_;
  QStringList ids_;
  QList<Row> rows_;
};

}  // namespace pylo
