#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <Qt>
#include <functional>

namespace pylo {

// The shell's answers to the application going out of sight and coming back: on the way out
// it flushes what the stores hold back, on return it re-checks what may have moved meanwhile.
// Each runs once per crossing; inactive (focus elsewhere) is neither.
class ShellLifecycle : public QObject {
 public:
  struct Hooks {
    std::function<void()> background;
    std::function<void()> foreground;
  };

  explicit ShellLifecycle(Hooks hooks, QObject* parent = nullptr);

  // Follows the application's own state changes from now on.
  void followApplication();
  // A desktop window minimised or hidden in the tray is out of sight as well.
  void followWindow(QWindow* window);
  void noteState(Qt::ApplicationState state);
  void noteVisibility(QWindow::Visibility visibility);

 private:
  Hooks hooks_;
  QMetaObject::Connection window_;
  bool away_ = false;
};

}  // namespace pylo
