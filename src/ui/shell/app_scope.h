#pragma once

#include <QPointer>
#include <QQuickItem>

#include "state/wiring/app_services.h"
#include "ui/shell/pylo_app.h"

namespace pylo {

// Puts the root of a successful start into the item tree: the C++ items below it reach the
// service container through `of`, while QML binds only to the app's own properties and the
// objects handed to its engine. The app is set once, at creation, and never replaced.
class AppScope : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PyloApp* app READ app WRITE setApp NOTIFY appChanged REQUIRED)
 public:
  explicit AppScope(QQuickItem* parent = nullptr);

  PyloApp* app() const { return app_; }
  void setApp(PyloApp* app);

  // The container of the nearest enclosing scope. An item with no scope above it is a
  // programming error: it gets none and one diagnostic line.
  static AppServices* of(const QQuickItem* item);

 signals:
  void appChanged();

 private:
  QPointer<PyloApp> app_;
};

}  // namespace pylo
