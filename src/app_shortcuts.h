#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "desktop/close_notice.h"

class QQuickWindow;

namespace pylo {

class AppServices;
class DesktopShell;
class DesktopShortcuts;
class ShortcutsController;

// The labels of the keys the tray menu, the rail and the close texts name, as the user set them.
KeyLabelOf keyLabelsOf(const ShortcutsController& shortcuts);

// The keyboard shortcuts of the window: the user's keys run on the player, the navigation,
// the root shell's back and close and the desktop shell. `root` is the root screen, where
// the root shell shows once onboarding is done.
std::unique_ptr<DesktopShortcuts> startShortcuts(QQuickWindow& window, AppServices& services, QObject* root,
                                                 DesktopShell* shell);

}  // namespace pylo
