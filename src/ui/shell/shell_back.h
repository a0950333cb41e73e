#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>
#include <functional>

class QQuickWindow;

namespace pylo {

class NavController;
class SelectionController;

// What the back chain needs of the rest of the shell.
struct ShellBackHooks {
  std::function<bool()> selectionShowing;
  std::function<void()> clearSelection;
  std::function<bool()> queueHasEntries;
  // Back that leaves the application; nothing on a desktop, where no platform back exists.
  std::function<void()> leave;
};

// Every back request of the shell ends here, in one order: a selection that shows is cleared,
// then the navigation state's own chain runs, and only then does the request leave.
class ShellBackChain {
 public:
  ShellBackChain(NavController& nav, ShellBackHooks hooks);

  // The platform's back action: always runs the chain.
  void handleSystemBack();
  // Alt+Left, Backspace, the mouse's back button: never leaves the application. True when it
  // ran the chain.
  bool keyboardBack();
  // Escape: only a selection or a page above the tab's root answers it.
  bool keyboardClose();

 private:
  bool selectionShows() const;

  NavController& nav_;
  ShellBackHooks hooks_;
};

// A selection shows on the library's songs tab for the library's scope, or on a playlist page
// for that playlist's scope.
bool selectionShowing(const NavController& nav, const SelectionController& selection);
// The second half alone: the playlist page whose scope owns the selection.
bool playlistBarShowing(const NavController& nav, const SelectionController& selection);

enum class BackCommand { none, back, close };
// Escape closes; Alt+Left goes back; Backspace goes back unless the focus takes text.
BackCommand backCommandFor(int key, Qt::KeyboardModifiers modifiers, bool focusTakesText);
// An editable text field or text area.
bool takesText(const QObject* item);

// Hears the back keys and the mouse's back button on a window before its items do, and runs
// the chain's answer; a key the chain does not answer goes on to the focused item. While a
// panel is open over the shell (`panelOpen`), its own keys win.
class ShellBackKeys : public QObject {
 public:
  ShellBackKeys(QQuickWindow& window, ShellBackChain& chain, std::function<bool()> panelOpen, QObject* parent = nullptr);
  ~ShellBackKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickWindow> window_;
  ShellBackChain& chain_;
  std::function<bool()> panelOpen_;
};

}  // namespace pylo
