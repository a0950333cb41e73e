#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class NowPlayingRoute;

// The route of the now-playing page an item lies in, or none outside such a page.
NowPlayingRoute* nowPlayingRouteOf(const QQuickItem* item);

// Content of the now-playing page other than its cover: it shows late while the page grows
// from a cover. Outside the page it is shown as it is.
class NowPlayingReveal : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit NowPlayingReveal(QQuickItem* parent = nullptr);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void follow();
  void apply();

  QPointer<NowPlayingRoute> route_;
  QMetaObject::Connection listening_;
};

// Where the page's cover art is drawn while the page opens: on its way from the origin's cover
// to its own place, moved by (dx, dy) and scaled from its top-left corner. At rest, under
// reduced motion or without an origin cover it stays in place.
class NowPlayingFlightState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
  Q_PROPERTY(double dx READ dx NOTIFY moved)
  Q_PROPERTY(double dy READ dy NOTIFY moved)
  Q_PROPERTY(double scale READ scale NOTIFY moved)

 public:
  explicit NowPlayingFlightState(QObject* parent = nullptr);

  QQuickItem* item() const { return item_; }
  void setItem(QQuickItem* item);
  double dx() const { return dx_; }
  double dy() const { return dy_; }
  double scale() const { return scale_; }

  // Follows the route of the page the item lies in; QML calls it once the item is placed.
  Q_INVOKABLE void follow();

 signals:
  void itemChanged();
  void moved();

 private:
  void apply();

  QPointer<QQuickItem> item_;
  QPointer<NowPlayingRoute> route_;
  QMetaObject::Connection listening_;
  double dx_ = 0;
  double dy_ = 0;
  double scale_ = 1;
};

// A list inside the now-playing page hands a downward pull at its top over to the page's drag,
// and an upward movement takes the pull back before the list scrolls again.
class ListPull {
 public:
  // What the list reports: how far it is pulled past its top (negative), whether a finger or a
  // mouse drags it, and its speed in px/s (negative while its content moves down).
  void note(NowPlayingRoute* route, double overshoot, bool dragging, double velocity);
  bool pulling() const { return pulling_; }

 private:
  bool pulling_ = false;
  double pull_ = 0;
};

// Binds a list of the now-playing screen to the page: `list` is its Flickable. The list stops
// at its top while the pull moves the page instead. Outside the page it changes nothing.
class NowPlayingListPull : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)

 public:
  explicit NowPlayingListPull(QObject* parent = nullptr);

  QQuickItem* list() const { return list_; }
  void setList(QQuickItem* list);

 signals:
  void listChanged();

 private:
  Q_INVOKABLE void noteList();

  QPointer<QQuickItem> list_;
  QPointer<NowPlayingRoute> route_;
  ListPull pull_;
};

}  // namespace pylo
