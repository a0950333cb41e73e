#include "ui/kit/engine_objects.h"

#include <QDebug>

namespace pylo {

EngineObjects::EngineObjects(QQmlEngine& engine) : QObject(&engine) {}

EngineObjects& EngineObjects::on(QQmlEngine& engine) {
  if (auto* given = engine.findChild<EngineObjects*>(QString(), Qt::FindDirectChildrenOnly)) return *given;
  return *new EngineObjects(engine);
}

void* EngineObjects::lookUp(const QQmlEngine* engine, std::type_index type) {
  if (!engine) return nullptr;
  const auto* given = engine->findChild<EngineObjects*>(QString(), Qt::FindDirectChildrenOnly);
  if (!given) return nullptr;
  const auto found = given->objects_.find(type);
  return found == given->objects_.end() ? nullptr : found->second;
}

void EngineObjects::missing(const char* name) {
  qWarning().noquote() << QStringLiteral("Pylo: a QML singleton has no object (") + QLatin1String(name) +
                              QStringLiteral(" was not given to this engine)");
}

}  // namespace pylo
