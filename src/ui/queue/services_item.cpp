#include "ui/queue/services_item.h"

#include <QQmlEngine>

#include "ui/shell/app_scope.h"

namespace pylo {

void ServicesItem::componentComplete() {
  QQuickItem::componentComplete();
  tryBind();
}

void ServicesItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged && isComponentComplete()) tryBind();
}

void ServicesItem::tryBind() {
  if (bound_ || !parentItem()) return;
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) return;
  AppServices* services = AppScope::of(this);
  if (!services) return;
  bound_ = true;
  bind(*services, *engine);
}

}  // namespace pylo
