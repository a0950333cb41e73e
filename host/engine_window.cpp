#include "host/engine_window.h"

#include <QDBusConnection>

#include "host/native_log.h"

namespace pylo {

EngineWindow::EngineWindow(ChannelRegistry& registry, bool placedByArguments)
    : firstShow_([](const QByteArray& line) { appendStartupLog(line); }),
      decode_(std::make_unique<DecodeChannel>(registry.host())),
      windowChannels_(std::make_unique<WindowChannels>(registry.host(), firstShow_, [this] { return !window_.isNull(); },
                                                       placedByArguments)),
      system_(std::make_unique<SystemChannel>(registry.host(), QDBusConnection::sessionBus())),
      open_(std::make_unique<OpenChannel>(registry.host())) {}

EngineWindow::~EngineWindow() { closeChannels(); }

bool EngineWindow::attach(QQuickWindow* window) {
  if (!window) return false;
  window_ = window;
  window->setTitle(QStringLiteral("Pylo"));
  window->setFramePosition(QPoint(10, 10));
  window->resize(1100, 760);
  appendStartupLog("engine created");
  firstShow_.arm(window);
  return true;
}

void EngineWindow::bringToFront() {
  if (!window_) return;
  firstShow_.reveal();
  window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->requestActivate();
}

void EngineWindow::closeChannels() {
  decode_.reset();
  windowChannels_.reset();
  system_.reset();
  open_.reset();
}

}  // namespace pylo
