#include "ui/shell/now_playing_parts.h"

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

}  // namespace pylo
