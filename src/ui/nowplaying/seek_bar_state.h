#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

// The arithmetic of the playback-position bar, free of any item.
namespace seekbar {

inline constexpr qint64 kStepMs = 10000;

// How far the song has played, 0..1; an unknown length (under 1 ms) shows an empty bar.
double fractionOf(qint64 positionMs, qint64 lengthMs);
// The fraction under a pointer at `x` of a bar `width` wide; a bar laid out right to left
// fills from its right edge. A bar with no width has no point to aim at: 0.
double fractionAt(double x, double width, bool mirrored);
// The position a fraction stands for, whole milliseconds within 0..length.
qint64 positionAt(double fraction, qint64 lengthMs);
// The position one screen-reader step away, within 0..length.
qint64 moved(qint64 positionMs, qint64 stepMs, qint64 lengthMs);
// The waveform layer's height for a bar of `height`: 28 px at 44, 16 px at 24, none below 8.
double shapeHeight(double height);
// Where a child `childWidth` wide sits so that it centres on the fraction without leaving
// the bar.
double overKnobX(double width, double fraction, double childWidth);

}  // namespace seekbar

// The state of one seek bar: the owner hands in the position and the length, the bar's
// gestures move a drag fraction and commit through `seekRequested`. A tap commits at once, a
// drag once at its end, a cancelled drag never; nothing outside 0..length is ever asked for.
class SeekBarState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qint64 position READ position WRITE setPosition NOTIFY valueChanged)
  Q_PROPERTY(qint64 length READ length WRITE setLength NOTIFY valueChanged)
  Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
  Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
  Q_PROPERTY(qreal fraction READ fraction NOTIFY fractionChanged)
  Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
  Q_PROPERTY(QString bubbleText READ bubbleText NOTIFY fractionChanged)
  Q_PROPERTY(QString valueText READ valueText NOTIFY valueChanged)
  Q_PROPERTY(QString increasedText READ increasedText NOTIFY valueChanged)
  Q_PROPERTY(QString decreasedText READ decreasedText NOTIFY valueChanged)
  Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY valueChanged)
  Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY valueChanged)

 public:
  explicit SeekBarState(QObject* parent = nullptr);

  qint64 position() const { return position_; }
  void setPosition(qint64 ms);
  qint64 length() const { return length_; }
  void setLength(qint64 ms);
  qreal barWidth() const { return width_; }
  void setBarWidth(qreal width);
  bool mirrored() const { return mirrored_; }
  void setMirrored(bool mirrored);

  // The drag fraction while one is set, else the owner's position.
  qreal fraction() const;
  bool dragging() const { return dragging_; }
  QString bubbleText() const;
  QString valueText() const;
  QString increasedText() const;
  QString decreasedText() const;
  bool canIncrease() const { return length_ > 0 && position_ < length_; }
  bool canDecrease() const { return length_ > 0 && position_ > 0; }

  Q_INVOKABLE void tap(qreal x);
  Q_INVOKABLE void startDrag(qreal x);
  Q_INVOKABLE void moveDrag(qreal x);
  Q_INVOKABLE void endDrag();
  Q_INVOKABLE void cancelDrag();
  Q_INVOKABLE void increase();
  Q_INVOKABLE void decrease();
  Q_INVOKABLE static qreal overKnobX(qreal width, qreal fraction, qreal childWidth) {
    return seekbar::overKnobX(width, fraction, childWidth);
  }
  Q_INVOKABLE static qreal shapeHeight(qreal height) { return seekbar::shapeHeight(height); }

 signals:
  void seekRequested(qint64 positionMs);
  void valueChanged();
  void barWidthChanged();
  void mirroredChanged();
  void fractionChanged();
  void draggingChanged();
  // A drag began (a selection haptic) or committed (a light one).
  void dragStarted();
  void dragCommitted();

 private:
  void setDrag(std::optional<double> fraction);
  void setDragging(bool dragging);
  QString positionWords(qint64 ms) const;

  qint64 position_ = 0;
  qint64 length_ = 0;
  qreal width_ = 0;
  bool mirrored_ = false;
  std::optional<double> drag_;
  bool dragging_ = false;
  double shownFraction_ = 0;
};

}  // namespace pylo
