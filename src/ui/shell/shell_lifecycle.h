#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <Qt>
#include <functional>

namespace pylo {

// The shell's answer to the application going out of sight: it flushes what the stores hold
// back, once per time away; inactive (the focus elsewhere) is not away. What is re-checked on
// the return (the library's rescan) is the resume watch's.
class ShellLifecycle : public QObject {
 public:
  explicit ShellLifecycle(std::function<void()> flush, QObject* parent = nullptr);

  // Follows the application's own state changes from now on.
  void followApplication();
  // A desktop window minimised or hidden in the tray is out of sight as well.
  void followWindow(QWindow* window);
  void noteState(Qt::ApplicationState state);
  void noteVisibility(QWindow::Visibility visibility);

 private:
  std::function<void()> flush_;
  QMetaObject::Connection window_;
  bool away_ = false;
};

}  // namespace pylo
