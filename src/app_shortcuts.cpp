#include "app_shortcuts.h"

#include "desktop/desktop_shell.h"
#include "l10n/messages.h"
#include "desktop/desktop_shortcuts.h"
#include "playback/player_controller.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "state/wiring/app_services.h"
#include "ui/shell/root_shell_state.h"

namespace pylo {

namespace {

ShortcutCommand shortcutOf(KeyCommand command) {
  switch (command) {
    case KeyCommand::playPause: return ShortcutCommand::playPause;
    case KeyCommand::next: return ShortcutCommand::next;
    case KeyCommand::previous: return ShortcutCommand::previous;
    case KeyCommand::settings: return ShortcutCommand::settings;
    case KeyCommand::home: return ShortcutCommand::home;
    case KeyCommand::library: return ShortcutCommand::library;
    case KeyCommand::searchTab: return ShortcutCommand::searchTab;
    case KeyCommand::social: return ShortcutCommand::social;
    case KeyCommand::more: return ShortcutCommand::more;
    case KeyCommand::like: return ShortcutCommand::like;
    case KeyCommand::shuffle: return ShortcutCommand::shuffle;
    case KeyCommand::fullScreen: return ShortcutCommand::fullScreen;
    case KeyCommand::quit: return ShortcutCommand::quit;
  }
  return ShortcutCommand::quit;
}

}  // namespace

KeyLabelOf keyLabelsOf(const ShortcutsController& shortcuts) {
  const QPointer<const ShortcutsController> held(&shortcuts);
  return [held](KeyCommand command) -> std::optional<QString> {
    if (!held) return defaultKeyLabel(command);
    return shortcutKeyLabel(L::of(), held->keys(), shortcutOf(command));
  };
}

std::unique_ptr<DesktopShortcuts> startShortcuts(QQuickWindow& window, AppServices& services, QObject* root,
                                                 DesktopShell* shell) {
  const QPointer<QObject> screen(root);
  // Looked up at each use: the root shell comes and goes with onboarding.
  const auto rootShell = [screen]() -> RootShellState* { return screen ? screen->findChild<RootShellState*>() : nullptr; };
  const QPointer<DesktopShell> desktop(shell);
  ShortcutTargets targets;
  targets.player = &services.player();
  targets.nav = &services.nav();
  targets.likeCurrent = [&services] {
    if (const TrackPtr track = services.player().currentTrack()) services.toggleTrackLike(*track);
  };
  targets.back = [rootShell] {
    RootShellState* state = rootShell();
    return state && state->keyboardBack();
  };
  targets.close = [rootShell] {
    RootShellState* state = rootShell();
    return state && state->keyboardClose();
  };
  targets.leaveFullScreen = [desktop] {
    if (desktop) desktop->leaveFullScreen();
  };
  targets.toggleFullScreen = [desktop] {
    if (desktop) desktop->toggleFullScreen();
  };
  targets.quit = [desktop] {
    if (desktop) QCoro::Task<> quitting = desktop->quit();
  };
  const auto isEnabled = [rootShell, desktop](ShortcutCommand command) {
    // A sheet or dialog over the shell takes the keys first, as a page below it would not see
    // them.
    if (!rootShell() || rootShell()->panelOpen()) return false;
    return command != ShortcutCommand::exitFullScreen || (desktop && desktop->fullScreen());
  };
  ShortcutsController* keys = &services.shortcuts();
  return std::make_unique<DesktopShortcuts>(
      window, [keys]() -> const ShortcutKeyMap& { return keys->keys(); }, isEnabled,
      [targets](ShortcutCommand command) { runShortcutCommand(targets, command); });
}

}  // namespace pylo
