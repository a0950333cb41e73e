#pragma once

#include <QPointer>
#include <QVariantList>
#include <qqmlintegration.h>

#include "ui/queue/services_item.h"
#include "ui/sheets/shortcut_editor_state.h"

namespace pylo {

class ShortcutsController;

// The list of every command with its keys (as key caps, "Not set" without one), the editor of
// one command, and "Reset all" while any key is the user's own.
class ShortcutsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  // Each row: "command", "description", "keys" (labels; empty without keys).
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(bool changedAny READ changedAny NOTIFY rowsChanged)
 public:
  explicit ShortcutsView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}

  QVariantList rows() const;
  bool changedAny() const;

  // A fresh editor for the command named; the previous one goes.
  Q_INVOKABLE pylo::ShortcutEditorState* edit(const QString& command);
  Q_INVOKABLE void resetAll();

  void bindTo(ShortcutsController& shortcuts);

 signals:
  void rowsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QPointer<ShortcutsController> shortcuts_;
  QPointer<ShortcutEditorState> editor_;
};

}  // namespace pylo
