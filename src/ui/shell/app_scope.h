#pragma once

#include <QPointer>
#include <QQuickItem>

#include "state/wiring/app_services.h"

namespace pylo {

// Puts the service container into the item tree: the items below it reach the container
// through `of`. The container is never replaced, so nothing below is told again.
class AppScope : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* services READ services WRITE setServices NOTIFY servicesChanged)
 public:
  explicit AppScope(QQuickItem* parent = nullptr);

  QObject* services() const { return services_; }
  void setServices(QObject* services);

  // The container of the nearest enclosing scope. An item with no scope above it is a
  // programming error: it gets none and one diagnostic line.
  static AppServices* of(const QQuickItem* item);

 signals:
  void servicesChanged();

 private:
  QPointer<AppServices> services_;
};

}  // namespace pylo
