#include "ui/queue/queue_reorder.h"

#include <algorithm>
#include <cmath>

namespace pylo {

int queueDropTarget(int from, qreal offset, qreal rowHeight, int count) {
  if (count <= 0) return -1;
  const int steps = rowHeight > 0 ? int(std::lround(offset / rowHeight)) : 0;
  return std::clamp(from + steps, 0, count - 1);
}

void QueueReorder::begin(int row, qreal rowY, qreal rowHeight) {
  const int count = rowCount ? rowCount() : 0;
  if (row < 0 || row >= count) return;
  from_ = row;
  startY_ = rowY;
  rowHeight_ = rowHeight > 0 ? rowHeight : 1;
  setTarget(row);
  setCarriedY(rowY);
  emit draggingChanged();
}

void QueueReorder::dragTo(qreal offset) {
  if (!dragging()) return;
  const int count = rowCount ? rowCount() : 0;
  if (count <= 0) {
    cancel();
    return;
  }
  // A queue that shrank under the drag: the carried row stays within it.
  from_ = std::min(from_, count - 1);
  setTarget(queueDropTarget(from_, offset, rowHeight_, count));
  setCarriedY(std::clamp(startY_ + offset, 0.0, (count - 1) * rowHeight_));
}

void QueueReorder::drop() {
  if (!dragging()) return;
  const int from = from_;
  const int to = target_;
  end();
  if (from != to && to >= 0 && reorder) reorder(from, to);
}

void QueueReorder::cancel() {
  if (dragging()) end();
}

int QueueReorder::shiftOf(int row) const {
  if (!dragging() || row == from_) return 0;
  if (from_ < target_ && row > from_ && row <= target_) return -1;
  if (target_ < from_ && row >= target_ && row < from_) return 1;
  return 0;
}

int QueueReorder::moveUp(int row) { return moveBy(row, -1); }

int QueueReorder::moveDown(int row) { return moveBy(row, 1); }

int QueueReorder::moveBy(int row, int step) {
  const int count = rowCount ? rowCount() : 0;
  const int to = row + step;
  if (row < 0 || row >= count || to < 0 || to >= count) return -1;
  if (reorder) reorder(row, to);
  return to;
}

void QueueReorder::setTarget(int target) {
  if (target == target_) return;
  target_ = target;
  emit targetChanged();
}

void QueueReorder::setCarriedY(qreal y) {
  if (y == carriedY_) return;
  carriedY_ = y;
  emit carriedYChanged();
}

void QueueReorder::end() {
  from_ = -1;
  setTarget(-1);
  emit draggingChanged();
}

}  // namespace pylo
