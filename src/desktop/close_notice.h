#pragma once

#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/startup/host.h"
#include "desktop/tray_menu.h"

namespace pylo {

class L;
class SettingsStore;

// Where a closed window goes, which picks the close texts.
enum class ClosedTo { notificationArea, trayMenu, noTray, dock };

// Windows keeps an icon in its notification area; elsewhere the icon (when there is one)
// is reached through its menu.
ClosedTo closedTo(const Host& host, bool trayUp);

QString closeNoticeBody(const L& words, ClosedTo to, const QString& quitKey);
QString keepPlayingSub(const L& words, ClosedTo to, const QString& quitKey);

// The keyboard commands whose keys the tray menu, the rail and the close texts name.
enum class KeyCommand { playPause, next, previous, settings, home, library, searchTab, social, more, like, shuffle,
                        fullScreen, quit };
// A command's key label, or none when it has no key.
using KeyLabelOf = std::function<std::optional<QString>(KeyCommand)>;
// The keys the commands have out of the box.
std::optional<QString> defaultKeyLabel(KeyCommand command);
// The quit key's label; the default's when quit has none.
QString quitKeyLabel(const KeyLabelOf& labels);

// The menu's texts in the catalogue's language, each followed by a tab and its key's label.
TrayWords trayWordsOf(const L& words, const KeyLabelOf& labels);

// The answers of the question asked at the first close.
enum class CloseChoice { keep, quit, dismissed };

// Keeps what the answer means: keeping playing and quitting are remembered (quitting also
// turns keeping playing off); a dismissed question asks again at the next close. Gives true
// to keep playing, false to quit, none to leave the window as it is.
QCoro::Task<std::optional<bool>> applyCloseChoice(CloseChoice choice, SettingsStore& settings);

// The first-close question: answered at once (keep playing) once it was answered before,
// else asked through `ask` and its answer applied.
QCoro::Task<std::optional<bool>> askKeepPlayingOnFirstClose(SettingsStore& settings,
                                                            std::function<QCoro::Task<CloseChoice>()> ask);

}  // namespace pylo
