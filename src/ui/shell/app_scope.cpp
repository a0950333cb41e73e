#include "ui/shell/app_scope.h"

#include <QDebug>

namespace pylo {

AppScope::AppScope(QQuickItem* parent) : QQuickItem(parent) {}

void AppScope::setServices(QObject* services) {
  auto* container = qobject_cast<AppServices*>(services);
  if (container == services_) return;
  services_ = container;
  emit servicesChanged();
}

AppServices* AppScope::of(const QQuickItem* item) {
  for (const QQuickItem* at = item; at; at = at->parentItem()) {
    if (const auto* scope = qobject_cast<const AppScope*>(at)) return scope->services_;
  }
  qWarning().noquote() << QStringLiteral("Pylo: no service container above an item (") +
                              QString::fromLatin1(item ? item->metaObject()->className() : "null") +
                              QStringLiteral(")");
  return nullptr;
}

}  // namespace pylo
