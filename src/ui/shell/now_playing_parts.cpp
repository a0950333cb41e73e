#include "ui/shell/now_playing_parts.h"

#include <QMetaMethod>
#include <algorithm>

#include "ui/shell/now_playing_route.h"

namespace pylo {

NowPlayingRoute* nowPlayingRouteOf(const QQuickItem* item) {
  for (const QQuickItem* at = item; at; at = at->parentItem())
    if (auto* route = at->findChild<NowPlayingRoute*>(QString(), Qt::FindDirectChildrenOnly)) return route;
  return nullptr;
}

NowPlayingReveal::NowPlayingReveal(QQuickItem* parent) : QQuickItem(parent) {}

void NowPlayingReveal::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange || change == ItemParentHasChanged) follow();
}

void NowPlayingReveal::follow() {
  NowPlayingRoute* route = nowPlayingRouteOf(parentItem());
  if (route == route_) return;
  disconnect(listening_);
  route_ = route;
  if (route_) listening_ = connect(route_, &NowPlayingRoute::moved, this, &NowPlayingReveal::apply);
  apply();
}

void NowPlayingReveal::apply() { setOpacity(route_ ? route_->revealOpacity() : 1); }

NowPlayingFlightState::NowPlayingFlightState(QObject* parent) : QObject(parent) {}

void NowPlayingFlightState::setItem(QQuickItem* item) {
  if (item == item_) return;
  item_ = item;
  emit itemChanged();
  follow();
}

void NowPlayingFlightState::follow() {
  NowPlayingRoute* route = nowPlayingRouteOf(item_);
  if (route != route_) {
    disconnect(listening_);
    route_ = route;
    if (route_) listening_ = connect(route_, &NowPlayingRoute::moved, this, &NowPlayingFlightState::apply);
  }
  apply();
}

void NowPlayingFlightState::apply() {
  double dx = 0;
  double dy = 0;
  double scale = 1;
  const double t = route_ ? route_->progress() : 1;
  if (route_ && item_ && t < 1 && !route_->reduced() && route_->hasOrigin() && item_->width() > 0 &&
      item_->height() > 0) {
    const QRectF own(item_->mapToScene(QPointF(0, 0)), item_->size());
    const QRectF target = NowPlayingMotion::flightRect(t, route_->originCover(), own);
    dx = target.left() - own.left();
    dy = target.top() - own.top();
    scale = target.width() / own.width();
  }
  if (dx == dx_ && dy == dy_ && scale == scale_) return;
  dx_ = dx;
  dy_ = dy;
  scale_ = scale;
  emit moved();
}

void ListPull::note(NowPlayingRoute* route, double overshoot, bool dragging, double velocity) {
  if (!route) return;
  if (dragging && overshoot < 0 && !pulling_) {
    pulling_ = route->startDrag();
    pull_ = 0;
  }
  if (!pulling_) return;
  if (dragging) {
    const double pull = std::max(0.0, -overshoot);
    route->moveDrag(pull - pull_);
    pull_ = pull;
    return;
  }
  pulling_ = false;
  pull_ = 0;
  route->endDrag(-velocity);
}

NowPlayingListPull::NowPlayingListPull(QObject* parent) : QObject(parent) {}

void NowPlayingListPull::setList(QQuickItem* list) {
  if (list == list_) return;
  if (list_) disconnect(list_, nullptr, this, nullptr);
  list_ = list;
  route_ = nowPlayingRouteOf(list);
  if (list_ && route_ && list_->inherits("QQuickFlickable")) {
    // Over its top the list reports the pull but stays where it is.
    list_->setProperty("boundsBehavior", 1);  // DragOverBounds
    list_->setProperty("boundsMovement", 0);  // StopAtBounds
    const QMetaMethod note = metaObject()->method(metaObject()->indexOfMethod("noteList()"));
    for (const char* signal : {"verticalOvershootChanged()", "draggingVerticallyChanged()"}) {
      const int index = list_->metaObject()->indexOfSignal(signal);
      if (index >= 0) connect(list_, list_->metaObject()->method(index), this, note);
    }
  }
  emit listChanged();
}

void NowPlayingListPull::noteList() {
  if (!list_) return;
  pull_.note(route_, list_->property("verticalOvershoot").toDouble(), list_->property("draggingVertically").toBool(),
             list_->property("verticalVelocity").toDouble());
}

}  // namespace pylo
