#include "domain/shortcuts/shortcut_keys.h"

#include <QChar>
#include <algorithm>
#include <QKeySequence>

#include <boost/json.hpp>

#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr KeyId planeMask = 0xFF00000000;
constexpr KeyId unicodePlane = 0;
constexpr KeyId keypadBase = 0x200000200;
// Keys that no rule names keep the toolkit's code in a plane of their own.
constexpr KeyId otherPlane = 0x1100000000;

struct QtKeyId {
  int qtKey;
  KeyId id;
};

// Keys that type nothing, by their logical ids.
constexpr QtKeyId namedKeys[] = {
    {Qt::Key_Backspace, keyids::backspace}, {Qt::Key_Tab, keyids::tab},       {Qt::Key_Return, keyids::enter},
    {Qt::Key_Escape, keyids::escape},       {Qt::Key_Delete, 0x10000007F},    {Qt::Key_Down, keyids::down},
    {Qt::Key_Left, keyids::left},           {Qt::Key_Right, keyids::right},   {Qt::Key_Up, keyids::up},
    {Qt::Key_End, 0x100000305},             {Qt::Key_Home, 0x100000306},      {Qt::Key_PageDown, 0x100000307},
    {Qt::Key_PageUp, 0x100000308},          {Qt::Key_Insert, 0x100000407},    {Qt::Key_Menu, keyids::menu},
};
constexpr int firstF = Qt::Key_F1;
constexpr int lastF = Qt::Key_F24;
constexpr KeyId f1 = 0x100000801;

constexpr std::array<const char16_t*, shortcutCommandCount> commandNames = {
    u"playPause", u"next",     u"previous",  u"seekForward", u"seekBack",       u"seekForwardLong", u"seekBackLong",
    u"volumeUp",  u"volumeDown", u"search",  u"settings",    u"home",           u"library",         u"searchTab",
    u"social",    u"more",     u"like",      u"shuffle",     u"repeat",         u"exitFullScreen",  u"close",
    u"back",      u"fullScreen", u"quit",    u"contextMenu",
};

KeyBinding ctrl(KeyId key) { return {key, true}; }
KeyBinding plain(KeyId key) { return {key}; }
KeyBinding shift(KeyId key) { return {key, false, true}; }
KeyBinding alt(KeyId key) { return {key, false, false, true}; }

ShortcutKeyMap makeDefaults() {
  ShortcutKeyMap keys;
  const auto set = [&keys](ShortcutCommand command, KeyBindings bindings) { keys[size_t(command)] = std::move(bindings); };
  set(ShortcutCommand::playPause, {plain(keyids::space)});
  set(ShortcutCommand::next, {ctrl(keyids::right)});
  set(ShortcutCommand::previous, {ctrl(keyids::left)});
  set(ShortcutCommand::seekForward, {plain(keyids::right)});
  set(ShortcutCommand::seekBack, {plain(keyids::left)});
  set(ShortcutCommand::seekForwardLong, {shift(keyids::right)});
  set(ShortcutCommand::seekBackLong, {shift(keyids::left)});
  set(ShortcutCommand::volumeUp, {ctrl(keyids::up)});
  set(ShortcutCommand::volumeDown, {ctrl(keyids::down)});
  set(ShortcutCommand::search, {ctrl('f')});
  set(ShortcutCommand::settings, {ctrl(keyids::comma)});
  set(ShortcutCommand::home, {ctrl('1')});
  set(ShortcutCommand::library, {ctrl('2')});
  set(ShortcutCommand::searchTab, {ctrl('3')});
  set(ShortcutCommand::social, {ctrl('4')});
  set(ShortcutCommand::more, {ctrl('5')});
  set(ShortcutCommand::like, {ctrl('l')});
  set(ShortcutCommand::shuffle, {ctrl('s')});
  set(ShortcutCommand::repeat, {ctrl('r')});
  set(ShortcutCommand::exitFullScreen, {plain(keyids::escape)});
  set(ShortcutCommand::close, {plain(keyids::escape)});
  set(ShortcutCommand::back, {alt(keyids::left), plain(keyids::backspace)});
  set(ShortcutCommand::fullScreen, {plain(keyids::f11)});
  set(ShortcutCommand::quit, {ctrl('q')});
  set(ShortcutCommand::contextMenu, {shift(keyids::f10), plain(keyids::menu)});
  return keys;
}

bool types(KeyId key) { return (key & planeMask) == unicodePlane && key != keyids::space; }

void put(ShortcutOverrides& overrides, ShortcutCommand command, KeyBindings list) {
  const auto found = std::find_if(overrides.begin(), overrides.end(), [command](const auto& entry) {
    return entry.first == command;
  });
  if (list == defaultShortcutKeys()[size_t(command)]) {
    if (found != overrides.end()) overrides.erase(found);
    return;
  }
  if (found != overrides.end()) {
    found->second = std::move(list);
  } else {
    overrides.append({command, std::move(list)});
  }
}

QString modifierName(Qt::KeyboardModifier modifier) {
  QString name = QKeySequence(int(modifier)).toString(QKeySequence::NativeText);
  if (name.endsWith(u'+')) name.chop(1);
  return name;
}

QString keyText(const L& words, KeyId key) {
  switch (key) {
    case keyids::left: return u"\u2190"_s;
    case keyids::right: return u"\u2192"_s;
    case keyids::up: return u"\u2191"_s;
    case keyids::down: return u"\u2193"_s;
    case keyids::menu: return words.kbMenuKey();
    case keyids::comma: return u","_s;
    default: break;
  }
  const auto [qtKey, keypad] = qtKeyOfKeyId(key);
  QString text = QKeySequence(qtKey | (keypad ? int(Qt::KeypadModifier) : 0)).toString(QKeySequence::NativeText);
  return text.size() == 1 ? text.toUpper() : text;
}

std::optional<KeyBinding> bindingOf(const boost::json::value& element) {
  const auto* object = element.if_object();
  if (!object) return std::nullopt;
  const auto* k = object->if_contains("k");
  const auto* m = object->if_contains("m");
  if (!k || !m || !m->is_string()) return std::nullopt;
  std::optional<KeyId> key;
  if (k->is_uint64()) key = k->as_uint64();
  if (k->is_int64() && k->as_int64() >= 0) key = KeyId(k->as_int64());
  if (!key) return std::nullopt;
  const boost::json::string& text = m->as_string();
  const std::string_view letters(text.data(), text.size());
  if (letters.find('c') != std::string_view::npos) return std::nullopt;
  const auto has = [letters](char letter) { return letters.find(letter) != std::string_view::npos; };
  const KeyBinding binding{*key, has('p'), has('s'), has('a'), false};
  if (refuseShortcut(binding)) return std::nullopt;
  return binding;
}

}  // namespace

QString nameOf(ShortcutCommand command) { return QString::fromUtf16(commandNames[size_t(command)]); }

std::optional<ShortcutCommand> shortcutCommandNamed(QStringView name) {
  for (int i = 0; i < shortcutCommandCount; ++i) {
    if (name == QStringView(commandNames[size_t(i)])) return ShortcutCommand(i);
  }
  return std::nullopt;
}

std::array<ShortcutCommand, shortcutCommandCount> allShortcutCommands() {
  std::array<ShortcutCommand, shortcutCommandCount> all{};
  for (int i = 0; i < shortcutCommandCount; ++i) all[size_t(i)] = ShortcutCommand(i);
  return all;
}

KeyId keyIdOfQtKey(int qtKey, bool keypad) {
  if (qtKey == Qt::Key_Enter || (keypad && qtKey == Qt::Key_Return)) return keyids::numpadEnter;
  if (qtKey == Qt::Key_Backtab) return keyids::tab;
  for (const QtKeyId& named : namedKeys) {
    if (named.qtKey == qtKey) return named.id;
  }
  if (qtKey >= firstF && qtKey <= lastF) return f1 + KeyId(qtKey - firstF);
  if (qtKey > 0 && qtKey < 0x01000000) {
    const char32_t lower = QChar::toLower(char32_t(qtKey));
    return keypad ? keypadBase + lower : KeyId(lower);
  }
  return otherPlane | KeyId(quint32(qtKey));
}

std::pair<int, bool> qtKeyOfKeyId(KeyId id) {
  if (id == keyids::numpadEnter) return {Qt::Key_Enter, true};
  for (const QtKeyId& named : namedKeys) {
    if (named.id == id) return {named.qtKey, false};
  }
  if (id >= f1 && id < f1 + KeyId(lastF - firstF + 1)) return {firstF + int(id - f1), false};
  if ((id & planeMask) == otherPlane) return {int(quint32(id)), false};
  if (id >= keypadBase && id < keypadBase + 0x100) return {int(QChar::toUpper(char32_t(id - keypadBase))), true};
  return {int(QChar::toUpper(char32_t(id))), false};
}

const KeyBindings* overrideOf(const ShortcutOverrides& overrides, ShortcutCommand command) {
  for (const auto& [changed, list] : overrides) {
    if (changed == command) return &list;
  }
  return nullptr;
}

const ShortcutKeyMap& defaultShortcutKeys() {
  static const ShortcutKeyMap defaults = makeDefaults();
  return defaults;
}

ShortcutKeyMap effectiveShortcutKeys(const ShortcutOverrides& overrides) {
  ShortcutKeyMap keys = defaultShortcutKeys();
  for (const auto& [command, list] : overrides) keys[size_t(command)] = list;
  return keys;
}

QString encodeShortcuts(const ShortcutOverrides& overrides) {
  QString out = u"{"_s;
  for (qsizetype i = 0; i < overrides.size(); ++i) {
    if (i) out += u',';
    out += u'"' + nameOf(overrides[i].first) + u"\":["_s;
    const KeyBindings& list = overrides[i].second;
    for (qsizetype j = 0; j < list.size(); ++j) {
      if (j) out += u',';
      QString letters;
      if (list[j].control) letters += u'p';
      if (list[j].alt) letters += u'a';
      if (list[j].shift) letters += u's';
      out += u"{\"k\":"_s + QString::number(list[j].key) + u",\"m\":\""_s + letters + u"\"}"_s;
    }
    out += u']';
  }
  return out + u'}';
}

ShortcutOverrides decodeShortcuts(const std::optional<QString>& text) {
  ShortcutOverrides overrides;
  if (!text || text->isEmpty()) return overrides;
  boost::system::error_code error;
  const boost::json::value parsed = boost::json::parse(text->toStdString(), error);
  const auto* object = error ? nullptr : parsed.if_object();
  if (!object) return overrides;
  for (const auto& member : *object) {
    const auto command = shortcutCommandNamed(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
    const auto* elements = member.value().if_array();
    if (!command || !elements) continue;
    KeyBindings list;
    bool usable = true;
    for (const auto& element : *elements) {
      const std::optional<KeyBinding> binding = bindingOf(element);
      if (!binding) {
        usable = false;
        break;
      }
      list.append(*binding);
    }
    if (!usable) continue;
    overrides.removeIf([command](const auto& entry) { return entry.first == *command; });
    overrides.append({*command, list});
  }
  return overrides;
}

ShortcutOverrides assignShortcut(const ShortcutOverrides& overrides, ShortcutCommand command, KeyBinding binding,
                                 bool replace) {
  ShortcutOverrides copy = overrides;
  if (replace) {
    const ShortcutKeyMap keys = effectiveShortcutKeys(overrides);
    for (ShortcutCommand other : allShortcutCommands()) {
      const KeyBindings& list = keys[size_t(other)];
      if (other == command || !list.contains(binding)) continue;
      KeyBindings left = list;
      left.removeAll(binding);
      put(copy, other, left);
    }
  }
  put(copy, command, {binding});
  return copy;
}

ShortcutOverrides clearShortcut(const ShortcutOverrides& overrides, ShortcutCommand command) {
  ShortcutOverrides copy = overrides;
  put(copy, command, {});
  return copy;
}

ShortcutOverrides resetShortcut(const ShortcutOverrides& overrides, ShortcutCommand command) {
  ShortcutOverrides copy = overrides;
  copy.removeIf([command](const auto& entry) { return entry.first == command; });
  return copy;
}

bool keepsAKey(ShortcutCommand command) { return command == ShortcutCommand::quit; }

std::optional<ShortcutCommand> shortcutConflict(const ShortcutKeyMap& keys, ShortcutCommand command,
                                                const KeyBinding& binding) {
  for (ShortcutCommand other : allShortcutCommands()) {
    if (other != command && keys[size_t(other)].contains(binding)) return other;
  }
  return std::nullopt;
}

std::optional<ShortcutRefusal> refuseShortcut(const KeyBinding& binding) {
  const KeyId key = binding.key;
  if (key == keyids::tab) return ShortcutRefusal::tab;
  if (binding.meta) return ShortcutRefusal::system;
  if (!binding.control && !binding.alt && (types(key) || key == keyids::enter || key == keyids::numpadEnter))
    return ShortcutRefusal::typing;
  if (binding.control && binding.alt && types(key)) return ShortcutRefusal::typing;
  if (binding.alt && (key == keyids::f4 || key == keyids::space)) return ShortcutRefusal::system;
  return std::nullopt;
}

std::optional<KeyBinding> shortcutFromEvent(int qtKey, Qt::KeyboardModifiers modifiers) {
  switch (qtKey) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock: case Qt::Key_Mode_switch:
    case Qt::Key_unknown: case 0:
      return std::nullopt;
    default: break;
  }
  const bool shiftHeld = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
  return KeyBinding{keyIdOfQtKey(qtKey, modifiers.testFlag(Qt::KeypadModifier)), modifiers.testFlag(Qt::ControlModifier),
                    shiftHeld, modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier)};
}

QString describeShortcut(const L& words, ShortcutCommand command) {
  switch (command) {
    case ShortcutCommand::playPause: return words.kbPlayPause();
    case ShortcutCommand::next: return words.kbNext();
    case ShortcutCommand::previous: return words.kbPrevious();
    case ShortcutCommand::seekForward: return words.kbSeekForward(5);
    case ShortcutCommand::seekBack: return words.kbSeekBack(5);
    case ShortcutCommand::seekForwardLong: return words.kbSeekForward(15);
    case ShortcutCommand::seekBackLong: return words.kbSeekBack(15);
    case ShortcutCommand::volumeUp: return words.kbVolumeUp();
    case ShortcutCommand::volumeDown: return words.kbVolumeDown();
    case ShortcutCommand::search: return words.screenSearch();
    case ShortcutCommand::settings: return words.screenSettings();
    case ShortcutCommand::home: return words.kbGoTo(words.navHome());
    case ShortcutCommand::library: return words.kbGoTo(words.navLibrary());
    case ShortcutCommand::searchTab: return words.kbGoTo(words.screenSearch());
    case ShortcutCommand::social: return words.kbGoTo(words.navSocial());
    case ShortcutCommand::more: return words.kbGoTo(words.navMore());
    case ShortcutCommand::like: return words.kbLike();
    case ShortcutCommand::shuffle: return words.kbShuffle();
    case ShortcutCommand::repeat: return words.kbRepeat();
    case ShortcutCommand::exitFullScreen: return words.npExitFullScreen();
    case ShortcutCommand::close: return words.commonClose();
    case ShortcutCommand::back: return words.pcBack();
    case ShortcutCommand::fullScreen: return words.kbFullScreen();
    case ShortcutCommand::quit: return words.kbQuit();
    case ShortcutCommand::contextMenu: return words.kbContextMenu();
  }
  return {};
}

QString shortcutLabel(const L& words, const KeyBinding& binding) {
  QStringList parts;
  if (binding.control) parts << modifierName(Qt::ControlModifier);
  if (binding.alt) parts << modifierName(Qt::AltModifier);
  if (binding.shift) parts << words.kbKeyShift();
  parts << keyText(words, binding.key);
  return parts.join(u'+');
}

QString refusalText(const L& words, ShortcutRefusal refusal, const KeyBinding& binding) {
  switch (refusal) {
    case ShortcutRefusal::typing: return words.kbRefuseTyping(modifierName(Qt::ControlModifier));
    case ShortcutRefusal::tab: return words.kbRefuseTab();
    case ShortcutRefusal::system: return words.kbRefuseSystem(shortcutLabel(words, binding));
    case ShortcutRefusal::quitNeedsKey: return words.kbRefuseQuit();
  }
  return {};
}

std::optional<QString> shortcutKeyLabel(const L& words, const ShortcutKeyMap& keys, ShortcutCommand command) {
  const KeyBindings& list = keys[size_t(command)];
  if (list.isEmpty()) return std::nullopt;
  return shortcutLabel(words, list.constFirst());
}

}  // namespace pylo
