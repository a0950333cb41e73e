#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

namespace pylo {

// Tells when the window comes back to the user: shown again after it was minimised or hidden
// in the tray. Focus moving between windows is no return.
class ResumeWatch : public QObject {
 public:
  ResumeWatch(QWindow& window, std::function<void()> onResume, QObject* parent = nullptr);

 private:
  void check();

  QPointer<QWindow> window_;
  std::function<void()> onResume_;
  bool shown_ = false;
  bool away_ = false;
};

}  // namespace pylo
