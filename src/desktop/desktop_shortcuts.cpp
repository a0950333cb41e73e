#include "desktop/desktop_shortcuts.h"

#include <QKeyEvent>
#include <algorithm>
#include <QQuickItem>
#include <QQuickWindow>

#include "playback/player_controller.h"
#include "state/nav/nav_controller.h"

namespace pylo {

namespace {

using C = ShortcutCommand;

constexpr qint64 shortStepMs = 5000;
constexpr qint64 longStepMs = 15000;
constexpr double volumeStep = 0.05;

// An item offers a context menu by an `openMenuHere()` method; one that may have none says so
// through `hasMenu()`.
bool offersMenu(const QObject* item) {
  const QMetaObject* meta = item->metaObject();
  if (meta->indexOfMethod("openMenuHere()") < 0) return false;
  const int asks = meta->indexOfMethod("hasMenu()");
  if (asks < 0) return true;
  // A QML function answers a variant, a C++ one a bool.
  const QMetaMethod ask = meta->method(asks);
  auto* asked = const_cast<QObject*>(item);
  if (ask.returnMetaType() == QMetaType::fromType<QVariant>()) {
    QVariant has;
    return ask.invoke(asked, Qt::DirectConnection, Q_RETURN_ARG(QVariant, has)) && has.toBool();
  }
  bool has = false;
  return ask.invoke(asked, Qt::DirectConnection, Q_RETURN_ARG(bool, has)) && has;
}

bool editable(const QObject* item) {
  return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

void chooseTab(NavController* nav, NavTab tab) {
  if (nav) nav->chooseTab(tab);
}

void call(const std::function<void()>& action) {
  if (action) action();
}

// The player's commands run on their own; nothing waits for them here.
void start(QCoro::Task<> running) { Q_UNUSED(running); }

void seekBy(PlayerController* player, qint64 stepMs) {
  if (!player || !player->currentTrack()) return;
  const qint64 length = player->currentDuration();
  if (length <= 0) return;
  start(player->seek(std::clamp(player->position() + stepMs, qint64(0), length)));
}

}  // namespace

bool worksWhileTyping(ShortcutCommand command) {
  switch (command) {
    case C::search: case C::settings: case C::home: case C::library: case C::searchTab: case C::social:
    case C::more: case C::like: case C::shuffle: case C::repeat: case C::fullScreen: case C::quit:
      return true;
    default:
      return false;
  }
}

bool actsOnRepeat(ShortcutCommand command) {
  switch (command) {
    case C::seekForward: case C::seekBack: case C::seekForwardLong: case C::seekBackLong: case C::volumeUp:
    case C::volumeDown:
      return true;
    default:
      return false;
  }
}

bool bindingMatches(const KeyBinding& binding, const ShortcutPress& press) {
  const Qt::KeyboardModifiers held = press.modifiers;
  return binding.key == keyIdOfQtKey(press.key, held.testFlag(Qt::KeypadModifier)) &&
         binding.control == held.testFlag(Qt::ControlModifier) && binding.shift == held.testFlag(Qt::ShiftModifier) &&
         binding.alt == held.testFlag(Qt::AltModifier) && binding.meta == held.testFlag(Qt::MetaModifier);
}

ShortcutFocus shortcutFocusOf(const QQuickItem* focused) {
  ShortcutFocus focus;
  if (!focused) return focus;
  focus.any = true;
  // A pressable that took the focus from a mouse press (a clicked song row) leaves Space to
  // play or pause.
  const bool pressable = focused->inherits("pylo::PressableState");
  focus.activates = focused->inherits("QQuickAbstractButton") || focused->inherits("QQuickItemDelegate") ||
                    (pressable && !focused->property("fromPointer").toBool());
  focus.hasMenu = offersMenu(focused);
  for (const QQuickItem* item = focused; item; item = item->parentItem()) {
    if (editable(item)) focus.typing = true;
    if (item->inherits("QQuickPopupItem")) focus.dismisses = true;
  }
  return focus;
}

ShortcutDecision decideShortcut(const ShortcutKeyMap& keys, const ShortcutPress& press, const ShortcutFocus& focus,
                                const std::function<bool(ShortcutCommand)>& isEnabled) {
  for (ShortcutCommand command : allShortcutCommands()) {
    const KeyBindings& bindings = keys[size_t(command)];
    const bool matched = std::any_of(bindings.begin(), bindings.end(),
                                     [&press](const KeyBinding& binding) { return bindingMatches(binding, press); });
    if (!matched || (isEnabled && !isEnabled(command))) continue;
    if (focus.typing && !worksWhileTyping(command)) return {};
    if (press.repeat && !actsOnRepeat(command)) return {true};
    if (press.key == Qt::Key_Escape && focus.dismisses) return {};
    if (command == C::playPause && focus.activates) return {};
    if (command == C::contextMenu && !focus.hasMenu) return {};
    return {true, command};
  }
  return {};
}

void runShortcutCommand(const ShortcutTargets& targets, ShortcutCommand command) {
  PlayerController* player = targets.player;
  switch (command) {
    case C::playPause: if (player) start(player->toggle()); break;
    case C::next: if (player) start(player->next()); break;
    case C::previous: if (player) start(player->previous()); break;
    case C::seekForward: seekBy(player, shortStepMs); break;
    case C::seekBack: seekBy(player, -shortStepMs); break;
    case C::seekForwardLong: seekBy(player, longStepMs); break;
    case C::seekBackLong: seekBy(player, -longStepMs); break;
    case C::volumeUp: if (player) player->setVolume(player->volume() + volumeStep); break;
    case C::volumeDown: if (player) player->setVolume(player->volume() - volumeStep); break;
    case C::search: if (targets.nav) targets.nav->goSearch(); break;
    case C::settings:
      if (targets.nav && targets.nav->screen() != AppScreen::settings) targets.nav->openUtil(AppScreen::settings, true);
      break;
    case C::home: chooseTab(targets.nav, NavTab::home); break;
    case C::library: chooseTab(targets.nav, NavTab::library); break;
    case C::searchTab: chooseTab(targets.nav, NavTab::search); break;
    case C::social: chooseTab(targets.nav, NavTab::social); break;
    case C::more: chooseTab(targets.nav, NavTab::more); break;
    case C::like: if (player && player->currentTrack()) call(targets.likeCurrent); break;
    case C::shuffle: if (player) start(player->toggleShuffle()); break;
    case C::repeat: if (player) player->cycleRepeat(); break;
    case C::exitFullScreen: call(targets.leaveFullScreen); break;
    case C::close: if (targets.close) targets.close(); break;
    case C::back: if (targets.back) targets.back(); break;
    case C::fullScreen: call(targets.toggleFullScreen); break;
    case C::quit: call(targets.quit); break;
    case C::contextMenu: break;
  }
}

DesktopShortcuts::DesktopShortcuts(QQuickWindow& window, std::function<const ShortcutKeyMap&()> keys,
                                   std::function<bool(ShortcutCommand)> isEnabled,
                                   std::function<void(ShortcutCommand)> onCommand, QObject* parent)
    : QObject(parent),
      window_(&window),
      keys_(std::move(keys)),
      isEnabled_(std::move(isEnabled)),
      onCommand_(std::move(onCommand)) {
  window.installEventFilter(this);
}

DesktopShortcuts::~DesktopShortcuts() {
  if (window_) window_->removeEventFilter(this);
}

bool DesktopShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const ShortcutDecision decision = decideShortcut(keys_(), {key->key(), key->modifiers(), key->isAutoRepeat()},
                                                   shortcutFocusOf(window_->activeFocusItem()), isEnabled_);
  if (decision.run == C::contextMenu) {
    openMenuOf(window_->activeFocusItem());
  } else if (decision.run && onCommand_) {
    onCommand_(*decision.run);
  }
  return decision.handled;
}

bool openMenuOf(QQuickItem* focused) {
  return focused && offersMenu(focused) && QMetaObject::invokeMethod(focused, "openMenuHere");
}

}  // namespace pylo
