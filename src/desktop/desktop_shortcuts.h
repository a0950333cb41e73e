#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "domain/shortcuts/shortcut_keys.h"

class QQuickItem;
class QQuickWindow;

namespace pylo {

class NavController;
class PlayerController;

// Commands that still run while a text field has the focus.
bool worksWhileTyping(ShortcutCommand command);
// Commands that run again on a held key's repeats.
bool actsOnRepeat(ShortcutCommand command);

// A key press, as the dispatcher reads it.
struct ShortcutPress {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  bool repeat = false;
};

bool bindingMatches(const KeyBinding& binding, const ShortcutPress& press);

// What the focused item wants of a key.
struct ShortcutFocus {
  bool any = false;
  // An editable text field, or something inside one.
  bool typing = false;
  // A menu, a sheet or a dialog that Escape dismisses.
  bool dismisses = false;
  // A button or a row that Space presses.
  bool activates = false;
  // A row, tile or card with a context menu (its `openMenuHere`).
  bool hasMenu = false;
};
ShortcutFocus shortcutFocusOf(const QQuickItem* focused);

// The dispatcher's answer: the key is used up or travels on, and the command to run.
struct ShortcutDecision {
  bool handled = false;
  std::optional<ShortcutCommand> run;
};

// The first command, in order, whose binding matches and that `isEnabled` lets through decides;
// it holds back while the user types (unless it works while typing), swallows repeats of a
// command that runs once, leaves Escape to what dismisses and Space to what activates. The
// context-menu command is handled only when the focused item has a menu; the caller opens it.
ShortcutDecision decideShortcut(const ShortcutKeyMap& keys, const ShortcutPress& press, const ShortcutFocus& focus,
                                const std::function<bool(ShortcutCommand)>& isEnabled);

// What the commands act on; an absent hook makes its command do nothing.
struct ShortcutTargets {
  PlayerController* player = nullptr;
  NavController* nav = nullptr;
  std::function<void()> likeCurrent;
  std::function<bool()> back;
  std::function<bool()> close;
  std::function<void()> leaveFullScreen;
  std::function<void()> toggleFullScreen;
  std::function<void()> quit;
};

void runShortcutCommand(const ShortcutTargets& targets, ShortcutCommand command);

// Hears the window's key presses and runs the shortcut each one stands for.
class DesktopShortcuts : public QObject {
 public:
  DesktopShortcuts(QQuickWindow& window, std::function<const ShortcutKeyMap&()> keys,
                   std::function<bool(ShortcutCommand)> isEnabled, std::function<void(ShortcutCommand)> onCommand,
                   QObject* parent = nullptr);
  ~DesktopShortcuts() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickWindow> window_;
  std::function<const ShortcutKeyMap&()> keys_;
  std::function<bool(ShortcutCommand)> isEnabled_;
  std::function<void(ShortcutCommand)> onCommand_;
};

// Opens the focused item's context menu at its centre; false when it has none.
bool openMenuOf(QQuickItem* focused);

}  // namespace pylo
