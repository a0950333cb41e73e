#include "ui/shell/app_scope.h"

#include <QDebug>

namespace pylo {

AppScope::AppScope(QQuickItem* parent) : QQuickItem(parent) {}

void AppScope::setApp(PyloApp* app) {
  if (app == app_) return;
  app_ = app;
  emit appChanged();
}

AppServices* AppScope::of(const QQuickItem* item) {
  for (const QQuickItem* at = item; at; at = at->parentItem()) {
    if (const auto* scope = qobject_cast<const AppScope*>(at)) return scope->app_ ? &scope->app_->services() : nullptr;
  }
  qWarning().noquote() << QStringLiteral("Pylo: no service container above an item (") +
                              QString::fromLatin1(item ? item->metaObject()->className() : "null") +
                              QStringLiteral(")");
  return nullptr;
}

}  // namespace pylo
