#include "ui/shell/shell_back.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"

namespace pylo {

ShellBackChain::ShellBackChain(NavController& nav, ShellBackHooks hooks) : nav_(nav), hooks_(std::move(hooks)) {}

bool ShellBackChain::selectionShows() const { return hooks_.selectionShowing && hooks_.selectionShowing(); }

void ShellBackChain::handleSystemBack() {
  if (selectionShows()) {
    if (hooks_.clearSelection) hooks_.clearSelection();
    return;
  }
  const bool queued = hooks_.queueHasEntries && hooks_.queueHasEntries();
  if (nav_.handleSystemBack(queued)) return;
  if (hooks_.leave) hooks_.leave();
}

bool ShellBackChain::keyboardBack() {
  if (!selectionShows() && !nav_.canPop() && nav_.tab() == NavTab::home) return false;
  handleSystemBack();
  return true;
}

bool ShellBackChain::keyboardClose() {
  if (!selectionShows() && !nav_.canPop()) return false;
  handleSystemBack();
  return true;
}

bool playlistBarShowing(const NavController& nav, const SelectionController& selection) {
  const std::optional<qint64> id = nav.selectedPlaylistId();
  return selection.active() && id && selection.ownedBy(SelectionController::playlistScope(*id));
}

bool selectionShowing(const NavController& nav, const SelectionController& selection) {
  if (!selection.active()) return false;
  if (nav.screen() == AppScreen::library && nav.libraryTab() == LibraryTab::songs &&
      selection.ownedBy(QStringLiteral("library")))
    return true;
  return playlistBarShowing(nav, selection);
}

BackCommand backCommandFor(int key, Qt::KeyboardModifiers modifiers, bool focusTakesText) {
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  if (key == Qt::Key_Escape && held == Qt::NoModifier) return BackCommand::close;
  if (key == Qt::Key_Left && held == Qt::AltModifier) return BackCommand::back;
  if (key == Qt::Key_Backspace && held == Qt::NoModifier && !focusTakesText) return BackCommand::back;
  if (key == Qt::Key_Back) return BackCommand::back;
  return BackCommand::none;
}

bool takesText(const QObject* item) {
  if (!item) return false;
  if (!item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) return false;
  return !item->property("readOnly").toBool();
}

ShellBackKeys::ShellBackKeys(QQuickWindow& window, ShellBackChain& chain, std::function<bool()> panelOpen,
                             QObject* parent)
    : QObject(parent), window_(&window), chain_(chain), panelOpen_(std::move(panelOpen)) {
  window.installEventFilter(this);
}

ShellBackKeys::~ShellBackKeys() {
  if (window_) window_->removeEventFilter(this);
}

bool ShellBackKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || (panelOpen_ && panelOpen_())) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    return press->button() == Qt::BackButton && chain_.keyboardBack();
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  switch (backCommandFor(key->key(), key->modifiers(), takesText(window_->activeFocusItem()))) {
    case BackCommand::back: return chain_.keyboardBack();
    case BackCommand::close: return chain_.keyboardClose();
    case BackCommand::none: return false;
  }
  return false;
}

}  // namespace pylo
