#include "ui/kit/sheet_drag.h"

#include <algorithm>

namespace pylo {

qreal sheetDragOffset(qreal translation, qreal sheetHeight) {
  return std::clamp(translation, qreal(0), std::max(qreal(0), sheetHeight));
}

bool sheetDragCloses(qreal offset, qreal sheetHeight, qreal velocity) {
  if (velocity >= SheetDrag::flingSpeed) return true;
  if (velocity <= -SheetDrag::flingSpeed) return false;
  return sheetHeight > 0 && offset > sheetHeight * SheetDrag::closeShare;
}

void SheetDrag::setSheetHeight(qreal height) {
  if (qFuzzyCompare(sheetHeight_, height)) return;
  sheetHeight_ = height;
  emit sheetHeightChanged();
  setOffset(sheetDragOffset(offset_, sheetHeight_));
}

void SheetDrag::move(qreal translation, qreal velocity) {
  velocity_ = velocity;
  setDragging(true);
  setOffset(sheetDragOffset(translation, sheetHeight_));
}

bool SheetDrag::release() {
  const bool closes = dragging_ && sheetDragCloses(offset_, sheetHeight_, velocity_);
  setDragging(false);
  velocity_ = 0;
  if (!closes) setOffset(0);
  return closes;
}

void SheetDrag::cancel() {
  setDragging(false);
  velocity_ = 0;
  setOffset(0);
}

void SheetDrag::setOffset(qreal offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  emit offsetChanged();
}

void SheetDrag::setDragging(bool on) {
  if (dragging_ == on) return;
  dragging_ = on;
  emit draggingChanged();
}

}  // namespace pylo
