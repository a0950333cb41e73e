#include "host/first_show.h"

#include <QQuickWindow>

namespace pylo {

FirstShow::FirstShow(Log log, std::chrono::milliseconds limit) : log_(std::move(log)) {
  timer_.setSingleShot(true);
  timer_.setInterval(limit);
  connect(&timer_, &QTimer::timeout, this, &FirstShow::timedOut);
}

void FirstShow::arm(QWindow* window) {
  window_ = window;
  if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
    connect(quick, &QQuickWindow::frameSwapped, this, &FirstShow::firstFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
  timer_.start();
  window->setOpacity(0.0);
  window->show();
  window->requestUpdate();
}

void FirstShow::firstFrame() {
  log_("first frame");
  reveal();
}

void FirstShow::timedOut() {
  log_("no first frame after 12s: showing the window anyway");
  reveal();
}

void FirstShow::reveal() {
  timer_.stop();
  if (revealed_ || !window_) return;
  revealed_ = true;
  window_->setOpacity(1.0);
  if (startMaximized_) {
    window_->showMaximized();
  } else {
    window_->showNormal();
  }
}

}  // namespace pylo
