#include "desktop/quick_window_control.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace pylo {

QuickWindowControl::QuickWindowControl(QQuickWindow* window, QObject* parent) : WindowControl(parent), window_(window) {
  if (window_) window_->installEventFilter(this);
}

void QuickWindowControl::prepare(const WindowOptions& options) {
  if (!window_) return;
  window_->setTitle(options.title);
  window_->setMinimumSize(options.minimumSize.toSize());
  if (options.background.isValid()) window_->setColor(options.background);
  if (options.size) window_->resize(options.size->toSize());
  if (options.centre) {
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      QRect frame(QPoint(), window_->size());
      frame.moveCenter(screen->availableGeometry().center());
      window_->setPosition(frame.topLeft());
    }
  }
}

QList<DisplayArea> QuickWindowControl::displays() const {
  QList<DisplayArea> areas;
  for (QScreen* screen : QGuiApplication::screens())
    areas.push_back({QRectF(screen->availableGeometry()), screen->devicePixelRatio()});
  return areas;
}

void QuickWindowControl::setTitle(const QString& title) {
  if (window_) window_->setTitle(title);
}

void QuickWindowControl::show() {
  if (!window_) return;
  if (window_->windowStates() & Qt::WindowMinimized) restore();
  window_->show();
}

void QuickWindowControl::focus() {
  if (!window_) return;
  window_->raise();
  window_->requestActivate();
}

void QuickWindowControl::hide() {
  if (window_) window_->hide();
}

bool QuickWindowControl::isMinimized() const { return window_ && (window_->windowStates() & Qt::WindowMinimized); }

bool QuickWindowControl::isMaximized() const { return window_ && (window_->windowStates() & Qt::WindowMaximized); }

bool QuickWindowControl::isFullScreen() const { return window_ && (window_->windowStates() & Qt::WindowFullScreen); }

void QuickWindowControl::setFullScreen(bool on) {
  if (!window_ || on == isFullScreen()) return;
  if (on) {
    beforeFullScreen_ = window_->windowStates() & ~Qt::WindowFullScreen;
    window_->setWindowStates((window_->windowStates() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
  } else {
    window_->setWindowStates(beforeFullScreen_);
  }
}

void QuickWindowControl::restore() {
  if (window_) window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
}

void QuickWindowControl::maximize() {
  if (window_) window_->setWindowStates(window_->windowStates() | Qt::WindowMaximized);
}

QRectF QuickWindowControl::bounds() const { return window_ ? QRectF(window_->geometry()) : QRectF(); }

void QuickWindowControl::setBounds(const QRectF& bounds) {
  if (window_) window_->setGeometry(bounds.toRect());
}

double QuickWindowControl::devicePixelRatio() const { return window_ ? window_->devicePixelRatio() : 1; }

bool QuickWindowControl::interceptClose() {
  intercepting_ = !window_.isNull();
  return intercepting_;
}

void QuickWindowControl::destroy() {
  intercepting_ = false;
  if (window_) window_->close();
}

bool QuickWindowControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Close:
      if (!intercepting_) return false;
      event->ignore();
      emit reported(QStringLiteral("close"));
      return true;
    case QEvent::Show: emit reported(QStringLiteral("show")); break;
    case QEvent::Hide: emit reported(QStringLiteral("hide")); break;
    case QEvent::Move: emit reported(QStringLiteral("move")); break;
    case QEvent::Resize: emit reported(QStringLiteral("resize")); break;
    case QEvent::WindowStateChange:
      stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState(), window_->windowStates());
      break;
    default: break;
  }
  return false;
}

void QuickWindowControl::stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
  const auto flip = [&](Qt::WindowState state, const char* on, const char* off) {
    if ((before & state) == (now & state)) return;
    emit reported(QString::fromLatin1((now & state) ? on : off));
  };
  flip(Qt::WindowMaximized, "maximize", "unmaximize");
  flip(Qt::WindowFullScreen, "enter-full-screen", "leave-full-screen");
  flip(Qt::WindowMinimized, "minimize", "restore");
}

}  // namespace pylo
