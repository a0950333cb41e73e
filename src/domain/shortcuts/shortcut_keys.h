#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

namespace pylo {

class L;

// The commands a key can run, in dispatch order (also the settings list's and the stored
// form's order).
enum class ShortcutCommand {
  playPause, next, previous, seekForward, seekBack, seekForwardLong, seekBackLong, volumeUp, volumeDown, search,
  settings, home, library, searchTab, social, more, like, shuffle, repeat, exitFullScreen, close, back, fullScreen,
  quit, contextMenu,
};
inline constexpr int shortcutCommandCount = int(ShortcutCommand::contextMenu) + 1;

QString nameOf(ShortcutCommand command);
std::optional<ShortcutCommand> shortcutCommandNamed(QStringView name);
// Every command in order.
std::array<ShortcutCommand, shortcutCommandCount> allShortcutCommands();

// A logical key: the code point of the key's lower-case character in plane 0, keys that type
// nothing in plane 1, the numeric keypad in plane 2 (bits 32 to 39). Stored keys keep these
// ids, so they must keep meaning the same key.
using KeyId = quint64;
namespace keyids {
inline constexpr KeyId space = 0x20, comma = 0x2C, backspace = 0x100000008, tab = 0x100000009, enter = 0x10000000D,
                       escape = 0x10000001B, down = 0x100000301, left = 0x100000302, right = 0x100000303,
                       up = 0x100000304, menu = 0x100000505, f4 = 0x100000804, f10 = 0x10000080A, f11 = 0x10000080B,
                       numpadEnter = 0x20000020D;
}

// The one table between the toolkit's key codes and the logical ids. `keypad` tells a key
// of the numeric keypad.
KeyId keyIdOfQtKey(int qtKey, bool keypad = false);
// The toolkit's key code of an id, and whether it lies on the keypad.
std::pair<int, bool> qtKeyOfKeyId(KeyId id);

// One key combination; it matches only with each modifier held exactly as it says.
struct KeyBinding {
  KeyId key = 0;
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;

  bool operator==(const KeyBinding&) const = default;
};
using KeyBindings = QList<KeyBinding>;

// The user's changes, in the order they were made; a command is there only when changed,
// and an empty list means all its keys were removed.
using ShortcutOverrides = QList<std::pair<ShortcutCommand, KeyBindings>>;
const KeyBindings* overrideOf(const ShortcutOverrides& overrides, ShortcutCommand command);

// Every command's keys, by command.
using ShortcutKeyMap = std::array<KeyBindings, shortcutCommandCount>;
const ShortcutKeyMap& defaultShortcutKeys();
ShortcutKeyMap effectiveShortcutKeys(const ShortcutOverrides& overrides);

// Why a binding cannot be a shortcut.
enum class ShortcutRefusal { typing, tab, system, quitNeedsKey };

// The stored form: one compact JSON object, one member per override, "k" the key id and
// "m" the modifier letters ("p" Ctrl, "a" Alt, "s" Shift).
QString encodeShortcuts(const ShortcutOverrides& overrides);
// Never fails: what cannot be read gives no override, and a command with one unusable key
// keeps its defaults.
ShortcutOverrides decodeShortcuts(const std::optional<QString>& text);

// The command gets exactly this binding; with `replace` it is first taken from every other
// command that has it. A command whose list equals its defaults drops out of the overrides.
ShortcutOverrides assignShortcut(const ShortcutOverrides& overrides, ShortcutCommand command, KeyBinding binding,
                                 bool replace = false);
ShortcutOverrides clearShortcut(const ShortcutOverrides& overrides, ShortcutCommand command);
ShortcutOverrides resetShortcut(const ShortcutOverrides& overrides, ShortcutCommand command);

// Quit can never be left without a key.
bool keepsAKey(ShortcutCommand command);
// The first other command, in order, that already has the binding.
std::optional<ShortcutCommand> shortcutConflict(const ShortcutKeyMap& keys, ShortcutCommand command,
                                                const KeyBinding& binding);
std::optional<ShortcutRefusal> refuseShortcut(const KeyBinding& binding);

// The binding a key press stands for; none for a modifier or lock key alone.
std::optional<KeyBinding> shortcutFromEvent(int qtKey, Qt::KeyboardModifiers modifiers);

QString describeShortcut(const L& words, ShortcutCommand command);
// "Ctrl+→", "Shift+F10", "Alt+←".
QString shortcutLabel(const L& words, const KeyBinding& binding);
QString refusalText(const L& words, ShortcutRefusal refusal, const KeyBinding& binding);
// The command's first key's label, or none when it has none.
std::optional<QString> shortcutKeyLabel(const L& words, const ShortcutKeyMap& keys, ShortcutCommand command);

}  // namespace pylo
