#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <qqmlintegration.h>

#include "domain/shortcuts/shortcut_keys.h"

namespace pylo {

class ShortcutsController;

// One opening of the shortcut editor: it captures a key combination for one command, explains
// a refusal or a conflict, and saves through the shortcuts controller, which stores and
// publishes the keys at once.
class ShortcutEditorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made for one command by the shortcuts list")
  Q_PROPERTY(QString heading READ heading NOTIFY changed)
  Q_PROPERTY(QString body READ body NOTIFY changed)
  // Empty until a key was taken.
  Q_PROPERTY(QString captured READ captured NOTIFY changed)
  Q_PROPERTY(QString waiting READ waiting CONSTANT)
  Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
  Q_PROPERTY(bool conflict READ conflict NOTIFY changed)
  Q_PROPERTY(bool offersClear READ offersClear NOTIFY changed)
  Q_PROPERTY(bool offersReset READ offersReset NOTIFY changed)
 public:
  ShortcutEditorState(ShortcutsController& shortcuts, ShortcutCommand command, QObject* parent = nullptr);

  ShortcutCommand command() const { return command_; }
  QString heading() const;
  QString body() const;
  QString captured() const;
  QString waiting() const;
  QString refusal() const;
  bool conflict() const { return conflict_.has_value(); }
  bool offersClear() const;
  bool offersReset() const;

  // A key press of the capture area; false leaves the key to the dialog's buttons.
  Q_INVOKABLE bool press(int key, int modifiers, bool repeat);
  Q_INVOKABLE void removeKeys();
  Q_INVOKABLE void resetKeys();
  Q_INVOKABLE void replace();

  void take(const KeyBinding& binding);

 signals:
  void changed();
  // The dialog is done: saved, or given up with Escape.
  void finished();

 private:
  void save(ShortcutOverrides overrides);

  QPointer<ShortcutsController> shortcuts_;
  ShortcutCommand command_;
  std::optional<KeyBinding> captured_;
  std::optional<ShortcutRefusal> refusal_;
  std::optional<ShortcutCommand> conflict_;
};

}  // namespace pylo
