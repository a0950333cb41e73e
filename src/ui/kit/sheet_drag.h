#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// How far a bottom sheet follows a drag: downward only, never past its own height.
qreal sheetDragOffset(qreal translation, qreal sheetHeight);
// Whether a released drag closes the sheet: a downward fling closes, an upward one keeps it;
// otherwise it closes once dragged down past half its height.
bool sheetDragCloses(qreal offset, qreal sheetHeight, qreal velocity);

// The drag-down to close of one bottom sheet, for its frame to follow.
class SheetDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal sheetHeight READ sheetHeight WRITE setSheetHeight NOTIFY sheetHeightChanged)
  Q_PROPERTY(qreal offset READ offset NOTIFY offsetChanged)
  Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

 public:
  // Downward speed in px/s from which a release closes whatever the distance.
  static constexpr qreal flingSpeed = 700;
  static constexpr qreal closeShare = 0.5;

  using QObject::QObject;

  qreal sheetHeight() const { return sheetHeight_; }
  void setSheetHeight(qreal height);
  qreal offset() const { return offset_; }
  bool dragging() const { return dragging_; }

  // The finger moved: its translation since the press and its vertical speed (px/s, down positive).
  Q_INVOKABLE void move(qreal translation, qreal velocity);
  // The finger lifted; true when the sheet should close. A kept sheet goes back to 0.
  Q_INVOKABLE bool release();
  Q_INVOKABLE void cancel();

 signals:
  void sheetHeightChanged();
  void offsetChanged();
  void draggingChanged();

 private:
  void setOffset(qreal offset);
  void setDragging(bool on);

  qreal sheetHeight_ = 0;
  qreal offset_ = 0;
  qreal velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace pylo
