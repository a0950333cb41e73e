#include "ui/shell/resume_watch.h"

namespace pylo {

ResumeWatch::ResumeWatch(QWindow& window, std::function<void()> onResume, QObject* parent)
    : QObject(parent),
      window_(&window),
      onResume_(std::move(onResume)),
      shown_(window.isVisible()),
      away_(shown_ && (window.windowStates() & Qt::WindowMinimized)) {
  connect(&window, &QWindow::windowStateChanged, this, [this] { check(); });
  connect(&window, &QWindow::visibleChanged, this, [this] { check(); });
}

void ResumeWatch::check() {
  if (!window_) return;
  // The first show is the start, not a return.
  if (!shown_) {
    shown_ = window_->isVisible();
    return;
  }
  const bool awayNow = !window_->isVisible() || (window_->windowStates() & Qt::WindowMinimized);
  const bool back = away_ && !awayNow;
  away_ = awayNow;
  if (back && onResume_) onResume_();
}

}  // namespace pylo
