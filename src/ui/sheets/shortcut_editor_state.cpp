#include "ui/sheets/shortcut_editor_state.h"

#include "l10n/messages.h"
#include "state/shortcuts/shortcuts_controller.h"

namespace pylo {

ShortcutEditorState::ShortcutEditorState(ShortcutsController& shortcuts, ShortcutCommand command, QObject* parent)
    : QObject(parent), shortcuts_(&shortcuts), command_(command) {}

QString ShortcutEditorState::heading() const {
  const L& words = L::of();
  return conflict_ ? describeShortcut(words, command_) : words.kbPressKeys();
}

QString ShortcutEditorState::body() const {
  const L& words = L::of();
  return conflict_ ? words.kbConflict(describeShortcut(words, *conflict_))
                   : words.kbPressKeysFor(describeShortcut(words, command_));
}

QString ShortcutEditorState::captured() const { return captured_ ? shortcutLabel(L::of(), *captured_) : QString(); }

QString ShortcutEditorState::waiting() const { return L::of().kbWaiting(); }

QString ShortcutEditorState::refusal() const {
  return refusal_ && captured_ ? refusalText(L::of(), *refusal_, *captured_) : QString();
}

bool ShortcutEditorState::offersClear() const {
  return shortcuts_ && !shortcuts_->keys()[size_t(command_)].isEmpty() && !keepsAKey(command_);
}

bool ShortcutEditorState::offersReset() const {
  return shortcuts_ && overrideOf(shortcuts_->custom(), command_) != nullptr;
}

bool ShortcutEditorState::press(int key, int modifiers, bool repeat) {
  if (conflict_ || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
  if (repeat) return true;
  if (key == Qt::Key_Escape) {
    emit finished();
    return true;
  }
  if (const std::optional<KeyBinding> binding = shortcutFromEvent(key, Qt::KeyboardModifiers(modifiers))) take(*binding);
  return true;
}

void ShortcutEditorState::take(const KeyBinding& binding) {
  if (!shortcuts_) return;
  const ShortcutKeyMap& keys = shortcuts_->keys();
  captured_ = binding;
  refusal_ = refuseShortcut(binding);
  conflict_ = refusal_ ? std::nullopt : shortcutConflict(keys, command_, binding);
  if (conflict_ && keepsAKey(*conflict_) && keys[size_t(*conflict_)].size() == 1) {
    refusal_ = ShortcutRefusal::quitNeedsKey;
    conflict_.reset();
  }
  if (refusal_ || conflict_) {
    emit changed();
    return;
  }
  save(assignShortcut(shortcuts_->custom(), command_, binding));
}

void ShortcutEditorState::removeKeys() {
  if (shortcuts_) save(clearShortcut(shortcuts_->custom(), command_));
}

void ShortcutEditorState::resetKeys() {
  if (shortcuts_) save(resetShortcut(shortcuts_->custom(), command_));
}

void ShortcutEditorState::replace() {
  if (shortcuts_ && captured_ && conflict_) save(assignShortcut(shortcuts_->custom(), command_, *captured_, true));
}

void ShortcutEditorState::save(ShortcutOverrides overrides) {
  shortcuts_->setCustom(std::move(overrides));
  emit finished();
}

}  // namespace pylo
