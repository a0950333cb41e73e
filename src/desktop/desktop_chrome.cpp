#include "desktop/desktop_chrome.h"

#include <algorithm>

#include "desktop/close_notice.h"
#include "desktop/desktop_shell.h"
#include "desktop/window_glass.h"
#include "l10n/lookup.h"

namespace pylo {
namespace {

constexpr char engineSlot[] = "pyloDesktopChrome";

}  // namespace

DesktopChrome::DesktopChrome(QObject* parent) : QObject(parent) {}

DesktopChrome* DesktopChrome::create(QQmlEngine* engine, QJSEngine*) {
  if (auto* given = qobject_cast<DesktopChrome*>(engine->property(engineSlot).value<QObject*>())) return given;
  return new DesktopChrome(nullptr);
}

void DesktopChrome::provide(QQmlEngine& engine, DesktopChrome& chrome) {
  QQmlEngine::setObjectOwnership(&chrome, QQmlEngine::CppOwnership);
  engine.setProperty(engineSlot, QVariant::fromValue(static_cast<QObject*>(&chrome)));
}

void DesktopChrome::setShell(DesktopShell* shell) {
  disconnect(follow_);
  shell_ = shell;
  if (shell) follow_ = connect(shell, &DesktopShell::fullScreenChanged, this, &DesktopChrome::fullScreenChanged);
  emit fullScreenChanged();
}

void DesktopChrome::setClosedTo(ClosedTo to) {
  if (to == closedTo_) return;
  closedTo_ = to;
  emit wordsChanged();
}

QString DesktopChrome::keepPlayingSub() const {
  return pylo::keepPlayingSub(L::of(), closedTo_, quitKeyLabel(defaultKeyLabel));
}

void DesktopChrome::setGlass(WindowGlass* glass) {
  disconnect(glassFollow_);
  glass_ = glass;
  if (glass) glassFollow_ = connect(glass, &WindowGlass::statusChanged, this, &DesktopChrome::glassChanged);
  emit glassChanged();
}

QString DesktopChrome::glassHold() const { return nameOf(glass_ ? glass_->status().hold : GlassHold::off); }

QString DesktopChrome::glassMaterial() const {
  return nameOf(glass_ ? glass_->status().material : WindowMaterial::none);
}

bool DesktopChrome::hasShell() const { return !shell_.isNull(); }

bool DesktopChrome::fullScreen() const { return shell_ && shell_->fullScreen(); }

QString DesktopChrome::fullScreenKey() const { return defaultKeyLabel(KeyCommand::fullScreen).value_or(QString()); }

QString DesktopChrome::searchKey() const { return defaultKeyLabel(KeyCommand::searchTab).value_or(QString()); }

void DesktopChrome::toggleFullScreen() {
  if (shell_) shell_->toggleFullScreen();
}

double DesktopChrome::readingWidth(double available) { return std::clamp(available, 0.0, readingMaxWidth); }

double DesktopChrome::overlayBottomInset(bool desktop, double playerBottom) {
  return desktop ? desktopOverlayInset : std::max(0.0, playerBottom);
}

}  // namespace pylo
