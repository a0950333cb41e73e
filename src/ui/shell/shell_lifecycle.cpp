#include "ui/shell/shell_lifecycle.h"

#include <QGuiApplication>

namespace pylo {

ShellLifecycle::ShellLifecycle(std::function<void()> flush, QObject* parent)
    : QObject(parent), flush_(std::move(flush)) {}

void ShellLifecycle::followApplication() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  connect(app, &QGuiApplication::applicationStateChanged, this, &ShellLifecycle::noteState);
}

void ShellLifecycle::followWindow(QWindow* window) {
  disconnect(window_);
  if (window) window_ = connect(window, &QWindow::visibilityChanged, this, &ShellLifecycle::noteVisibility);
}

void ShellLifecycle::noteVisibility(QWindow::Visibility visibility) {
  const bool away = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
  noteState(away ? Qt::ApplicationHidden : Qt::ApplicationActive);
}

void ShellLifecycle::noteState(Qt::ApplicationState state) {
  if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
    if (away_) return;
    away_ = true;
    if (flush_) flush_();
  } else if (state == Qt::ApplicationActive) {
    away_ = false;
  }
}

}  // namespace pylo
