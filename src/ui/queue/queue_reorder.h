#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace pylo {

// The index a row carried `offset` px from its place lands on, in a list of `count` rows of
// `rowHeight` px: it passes a neighbour once it has covered half of it.
int queueDropTarget(int from, qreal offset, qreal rowHeight, int count);

// Reordering the queue's rows: a drag carries one row while the rows it passes make room,
// and the drop hands (from, to) to the player; move up and move down do the same by keyboard.
// The rows' model changes only when the player has moved the entry.
class QueueReorder : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the queue's view")
  Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
  Q_PROPERTY(int from READ from NOTIFY draggingChanged)
  Q_PROPERTY(int target READ target NOTIFY targetChanged)
  Q_PROPERTY(qreal carriedY READ carriedY NOTIFY carriedYChanged)

 public:
  explicit QueueReorder(QObject* parent = nullptr) : QObject(parent) {}

  // Moves the entry at `from` to index `to`; filled by the view.
  std::function<void(int from, int to)> reorder;
  // The rows there are now; filled by the view.
  std::function<int()> rowCount;

  bool dragging() const { return from_ >= 0; }
  int from() const { return from_; }
  int target() const { return target_; }
  // The carried row's top in the list, kept within the list's rows.
  qreal carriedY() const { return carriedY_; }

  // Picks up the row at `row`, whose top is at `rowY`, in rows of `rowHeight` px.
  Q_INVOKABLE void begin(int row, qreal rowY, qreal rowHeight);
  // The pointer has moved `offset` px down (negative: up) since the pick-up.
  Q_INVOKABLE void dragTo(qreal offset);
  // Puts the row down: reorders when it landed elsewhere.
  Q_INVOKABLE void drop();
  Q_INVOKABLE void cancel();
  // How many rows the row at `row` stands shifted while another one is carried: -1, 0 or 1.
  Q_INVOKABLE int shiftOf(int row) const;

  // Keyboard moves of the row at `row`; each gives the row's new index, or -1 when it is
  // already at that end.
  Q_INVOKABLE int moveUp(int row);
  Q_INVOKABLE int moveDown(int row);

 signals:
  void draggingChanged();
  void targetChanged();
  void carriedYChanged();

 private:
  int moveBy(int row, int step);
  void setTarget(int target);
  void setCarriedY(qreal y);
  void end();

  int from_ = -1;
  int target_ = -1;
  qreal startY_ = 0;
  qreal rowHeight_ = 1;
  qreal carriedY_ = 0;
};

}  // namespace pylo
