#include "desktop/desktop_shell.h"

#include <QDebug>

#include "core/async/completion.h"
#include "desktop/tray_icon.h"
#include "desktop/window_control.h"
#include "desktop/window_place.h"

namespace pylo {
namespace {

void logFailure(const QString& what, const QString& error) {
  qDebug().noquote() << QStringLiteral("Pylo: ") + what + QStringLiteral(" (") + error + QStringLiteral(")");
}

QString describe(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

// Runs a command of the hooks, which may be empty.
QCoro::Task<> run(const std::function<QCoro::Task<>()>& command) {
  if (command) co_await command();
}

}  // namespace

DesktopShell::DesktopShell(DesktopShellHooks hooks, WindowPlaceStore& places, WindowControl& window, TrayIcon* tray,
                           bool wayland, TimerSource& timers, QObject* parent)
    : QObject(parent),
      hooks_(std::move(hooks)),
      places_(places),
      window_(window),
      tray_(tray),
      wayland_(wayland),
      timers_(timers) {}

DesktopShell::~DesktopShell() { dispose(); }

void DesktopShell::start() {
  if (started_ || quitting_) return;
  started_ = true;
  connections_.push_back(connect(&window_, &WindowControl::reported, this, &DesktopShell::onWindowEvent));
  if (tray_) {
    connections_.push_back(connect(tray_, &TrayIcon::pressed, this, &DesktopShell::onTrayPressed));
    connections_.push_back(connect(tray_, &TrayIcon::menuChosen, this, &DesktopShell::runMenuKey));
    if (const std::optional<QString> failure = tray_->putUp()) {
      logFailure(QStringLiteral("no tray icon"), *failure);
    } else {
      trayUp_ = true;
      emit trayUpChanged();
    }
  } else {
    logFailure(QStringLiteral("no tray icon"), QStringLiteral("no notification area"));
  }
  refresh();
  closeIntercepted_ = window_.interceptClose();
  if (!closeIntercepted_) logFailure(QStringLiteral("could not intercept the close button"), QStringLiteral("no window"));
}

void DesktopShell::refresh() {
  if (!started_ || quitting_) return;
  const std::optional<NowPlayingWords> playing = hooks_.nowPlaying ? hooks_.nowPlaying() : std::nullopt;
  TrayMenuState state;
  state.line = playing ? playing->line() : QString();
  state.playing = hooks_.isPlaying && hooks_.isPlaying();
  state.liked = hooks_.likeState ? hooks_.likeState() : std::nullopt;
  state.shuffled = hooks_.shuffled && hooks_.shuffled();
  state.repeat = hooks_.repeat ? hooks_.repeat() : RepeatSetting::off;
  state.visible = visible_;
  state.words = words_;
  const bool lineChanged = lastLine_ != state.line;
  if (!lineChanged && lastMenu_ == state) return;
  lastLine_ = state.line;
  lastMenu_ = state;
  if (lineChanged) window_.setTitle(playing ? playing->windowTitle() : QStringLiteral("Pylo"));
  if (!trayUp_) return;
  tray_->setToolTip(state.line.isEmpty() ? QStringLiteral("Pylo") : QStringLiteral("Pylo \u2014 ") + state.line);
  if (!words_) return;
  // The system's menus read "&" in a label as a mnemonic mark.
  tray_->setMenu(trayMenuItems(*words_, state, true));
}

void DesktopShell::setWords(const TrayWords& words) {
  if (words_ == words) return;
  words_ = words;
  refresh();
}

void DesktopShell::show() {
  if (quitting_) return;
  window_.show();
  window_.focus();
}

void DesktopShell::hide() { window_.hide(); }

bool DesktopShell::closeOnlyHides() const { return closeIntercepted_ && !quitting_; }

void DesktopShell::onTrayPressed(bool primary) {
  if (primary) {
    show();
  } else if (trayUp_) {
    tray_->popUpMenu();
  }
}

void DesktopShell::runMenuKey(const QString& key) {
  if (quitting_) return;
  if (key == QLatin1String("playPause")) {
    runThenRefresh(hooks_.playPause);
  } else if (key == QLatin1String("next")) {
    runThenRefresh(hooks_.next);
  } else if (key == QLatin1String("previous")) {
    runThenRefresh(hooks_.previous);
  } else if (key == QLatin1String("like")) {
    runThenRefresh(hooks_.toggleLike);
  } else if (key == QLatin1String("shuffle")) {
    runThenRefresh(hooks_.toggleShuffle);
  } else if (key.startsWith(QLatin1String("repeat."))) {
    if (const std::optional<RepeatSetting> mode = repeatNamed(key.mid(7))) runSetRepeat(*mode);
  } else if (key == QLatin1String("settings")) {
    show();
    if (hooks_.openSettings) hooks_.openSettings();
  } else if (key == QLatin1String("window")) {
    if (visible_) {
      hide();
    } else {
      show();
    }
  } else if (key == QLatin1String("quit")) {
    quit();
  }
}

QCoro::Task<> DesktopShell::runThenRefresh(std::function<QCoro::Task<>()> command) {
  co_await run(command);
  refresh();
}

QCoro::Task<> DesktopShell::runSetRepeat(RepeatSetting mode) {
  if (hooks_.setRepeat) co_await hooks_.setRepeat(mode);
  refresh();
}

void DesktopShell::onWindowEvent(const QString& name) {
  if (name == QLatin1String("show") || name == QLatin1String("hide")) {
    const bool visible = name == QLatin1String("show");
    if (visible != visible_) {
      visible_ = visible;
      refresh();
    }
  } else if (name == QLatin1String("close")) {
    onWindowClose();
  } else if (name == QLatin1String("maximize") || name == QLatin1String("unmaximize") ||
             name == QLatin1String("resize") || name == QLatin1String("resized") || name == QLatin1String("move") ||
             name == QLatin1String("moved")) {
    schedulePlaceSave();
  } else if (name == QLatin1String("enter-full-screen")) {
    publishFullScreen(true);
  } else if (name == QLatin1String("leave-full-screen")) {
    publishFullScreen(false);
  }
}

QCoro::Task<> DesktopShell::onWindowClose() {
  if (quitting_ || closing_) co_return;
  closing_ = true;
  try {
    co_await closeSteps();
  } catch (...) {
    logFailure(QStringLiteral("could not close the window"), describe(std::current_exception()));
  }
  closing_ = false;
}

QCoro::Task<> DesktopShell::closeSteps() {
  // Without an icon a hidden window could only come back by starting the program again.
  if (!trayUp_ || !(hooks_.keepPlayingOnClose && hooks_.keepPlayingOnClose())) {
    co_await quit();
    co_return;
  }
  if (!closeNotice) {
    hide();
    co_return;
  }
  if (window_.isMinimized()) window_.restore();
  const std::optional<bool> keep = co_await closeNotice();
  if (!keep) co_return;
  if (*keep) {
    hide();
  } else {
    co_await quit();
  }
}

void DesktopShell::schedulePlaceSave() {
  if (quitting_) return;
  placeTimer_ = timers_.start(placeDelay, [this] {
    placeTimer_.reset();
    savePlace();
  });
}

QCoro::Task<> DesktopShell::savePlace() {
  if (window_.isMinimized() || window_.isFullScreen()) co_return;
  try {
    if (window_.isMaximized()) {
      co_await places_.saveMaximized();
    } else if (wayland_) {
      co_await places_.saveSize(window_.bounds().size(), window_.devicePixelRatio());
    } else {
      co_await places_.saveBounds(window_.bounds(), window_.devicePixelRatio());
    }
  } catch (...) {
    logFailure(QStringLiteral("could not keep the window's place"), describe(std::current_exception()));
  }
}

QCoro::Task<> DesktopShell::flushPlace() {
  placeTimer_.reset();
  co_await savePlace();
}

QCoro::Task<> DesktopShell::quit() {
  if (quitting_) co_return;
  quitting_ = true;
  co_await flushPlace();
  hide();
  co_await waitBeforeExit();
  dispose();
  window_.destroy();
  if (hooks_.exitProcess) hooks_.exitProcess();
}

QCoro::Task<> DesktopShell::exitRequested() {
  if (closeOnlyHides()) co_return;
  co_await waitBeforeExit();
}

QCoro::Task<> DesktopShell::waitBeforeExit() {
  if (!beforeExit) co_return;
  Completion<bool> done;
  const std::unique_ptr<PendingTimer> deadline = timers_.start(exitDeadline, [done]() mutable { done.complete(false); });
  auto forward = [](QCoro::Task<> waiting, Completion<bool> finished) -> QCoro::Task<> {
    try {
      co_await std::move(waiting);
      finished.complete(true);
    } catch (...) {
      finished.fail(std::current_exception());
    }
  };
  forward(beforeExit(), done);
  try {
    if (!co_await done) logFailure(QStringLiteral("could not finish before quitting"), QStringLiteral("timed out"));
  } catch (...) {
    logFailure(QStringLiteral("could not finish before quitting"), describe(std::current_exception()));
  }
}

void DesktopShell::dispose() {
  placeTimer_.reset();
  if (!started_) return;
  started_ = false;
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  if (trayUp_) {
    trayUp_ = false;
    tray_->remove();
    emit trayUpChanged();
  }
}

void DesktopShell::toggleFullScreen() { setFullScreen(std::nullopt); }

void DesktopShell::leaveFullScreen() { setFullScreen(false); }

void DesktopShell::setFullScreen(std::optional<bool> target) {
  if (quitting_) return;
  const bool now = window_.isFullScreen();
  const bool wanted = target.value_or(!now);
  if (now != wanted) window_.setFullScreen(wanted);
  publishFullScreen(window_.isFullScreen());
}

void DesktopShell::publishFullScreen(bool on) {
  if (fullScreen_ == on) return;
  fullScreen_ = on;
  emit fullScreenChanged();
}

}  // namespace pylo
