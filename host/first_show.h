#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

namespace pylo {

// Keeps the main window out of sight until it has drawn its first frame, or until the
// time limit passes, so that the user never sees an empty window. A window must be mapped
// to draw, so it waits fully transparent; where the system has no window opacity it is
// simply shown at once.
class FirstShow : public QObject {
  Q_OBJECT

 public:
  using Log = std::function<void(const QByteArray&)>;
  explicit FirstShow(Log log, std::chrono::milliseconds limit = std::chrono::milliseconds(12000));

  // Starts waiting for `window`'s first frame (a QQuickWindow's `frameSwapped`).
  void arm(QWindow* window);
  void requestMaximized() { startMaximized_ = true; }
  bool startMaximized() const { return startMaximized_; }
  bool revealed() const { return revealed_; }

  // Shows the window, maximised when asked for. Only the first call decides the window's
  // state: a late first frame leaves whatever the user has made of the window since.
  void reveal();
  void firstFrame();

 private:
  void timedOut();

  Log log_;
  QTimer timer_;
  QPointer<QWindow> window_;
  bool startMaximized_ = false;
  bool revealed_ = false;
};

}  // namespace pylo
