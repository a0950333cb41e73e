#include "ui/sheets/shortcuts_view.h"

#include <QVariantMap>

#include "l10n/messages.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

using namespace Qt::StringLiterals;

void ShortcutsView::bind(AppServices& services, QQmlEngine&) { bindTo(services.shortcuts()); }

void ShortcutsView::bindTo(ShortcutsController& shortcuts) {
  shortcuts_ = &shortcuts;
  connect(&shortcuts, &ShortcutsController::changed, this, &ShortcutsView::rowsChanged);
  emit rowsChanged();
}

QVariantList ShortcutsView::rows() const {
  QVariantList rows;
  if (!shortcuts_) return rows;
  const L& words = L::of();
  for (ShortcutCommand command : allShortcutCommands()) {
    QStringList keys;
    for (const KeyBinding& binding : shortcuts_->keys()[size_t(command)]) keys << shortcutLabel(words, binding);
    rows << QVariantMap{{u"command"_s, nameOf(command)},
                        {u"description"_s, describeShortcut(words, command)},
                        {u"keys"_s, keys}};
  }
  return rows;
}

bool ShortcutsView::changedAny() const { return shortcuts_ && !shortcuts_->custom().isEmpty(); }

ShortcutEditorState* ShortcutsView::edit(const QString& command) {
  const std::optional<ShortcutCommand> named = shortcutCommandNamed(command);
  if (!shortcuts_ || !named) return nullptr;
  if (editor_) editor_->deleteLater();
  editor_ = new ShortcutEditorState(*shortcuts_, *named, this);
  return editor_;
}

void ShortcutsView::resetAll() {
  if (shortcuts_) shortcuts_->setCustom({});
}

}  // namespace pylo
