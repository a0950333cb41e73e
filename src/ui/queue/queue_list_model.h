#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "playback/queue_model.h"

namespace pylo {

class PlayerController;

// The queue's rows in queue order (not play order), over the player's queue. Each change of
// the player is mapped onto the rows it touched (an insert, a removal, a move); only a queue
// replaced as a whole resets the model, so an edit of a long queue stays cheap.
class QueueListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the queue's view over the player")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
  Q_PROPERTY(qint64 totalMs READ totalMs NOTIFY totalChanged)

 public:
  enum Role {
    TitleRole = Qt::UserRole + 1,
    ArtistRole,
    TrackIdRole,
    RowKeyRole,
    CurrentRole,
    ComingRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
  };
  Q_ENUM(Role)

  explicit QueueListModel(PlayerController& player, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(rows_.size()); }
  int currentIndex() const { return current_.value_or(-1); }
  qint64 totalMs() const { return totalMs_; }
  TrackPtr trackAt(int row) const;

  // Brings the rows in step with the player; connected to its changes.
  void sync();

 signals:
  void countChanged();
  void currentIndexChanged();
  void totalChanged();

 private:
  struct Row {
    QueueEntryPtr entry;
    TrackPtr track;
  };
  void applyRows(const QList<QueueEntryPtr>& now);
  void refreshTracks();
  void refreshMarks();
  void touch(std::optional<int> row);

  PlayerController& player_;
  QList<QueueEntryPtr> entries_;
  QList<Row> rows_;
  std::optional<int> current_;
  std::optional<int> coming_;
  qint64 totalMs_ = 0;
};

}  // namespace pylo
