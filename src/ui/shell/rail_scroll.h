#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// Where a horizontal rail of cards can go: back (left) while it is more than half a pixel past
// its start, on (right) while it is more than half a pixel short of its end; a page moves it
// by 0.8 of its visible width, stopping exactly at either end. A rail that fits scrolls not at
// all, and shows no scroll bar.
class RailScrollState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY measuresChanged)
  Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY measuresChanged)
  Q_PROPERTY(double visibleWidth READ visibleWidth WRITE setVisibleWidth NOTIFY measuresChanged)
  Q_PROPERTY(bool canScrollBack READ canScrollBack NOTIFY flagsChanged)
  Q_PROPERTY(bool canScrollOn READ canScrollOn NOTIFY flagsChanged)
  Q_PROPERTY(bool scrolls READ scrolls NOTIFY flagsChanged)

 public:
  explicit RailScrollState(QObject* parent = nullptr);

  double offset() const { return offset_; }
  void setOffset(double value);
  double contentWidth() const { return contentWidth_; }
  void setContentWidth(double value);
  double visibleWidth() const { return visibleWidth_; }
  void setVisibleWidth(double value);
  bool canScrollBack() const { return back_; }
  bool canScrollOn() const { return on_; }
  bool scrolls() const { return back_ || on_; }

  double maxOffset() const;
  // Where a page in that direction (-1 back, +1 on) ends.
  Q_INVOKABLE double pageTarget(int direction) const;

 signals:
  void measuresChanged();
  // Told only when a flag moved, so the arrows' bindings run only then.
  void flagsChanged();

 private:
  void set(double& field, double value);
  void sync();

  double offset_ = 0;
  double contentWidth_ = 0;
  double visibleWidth_ = 0;
  bool back_ = false;
  bool on_ = false;
};

}  // namespace pylo
