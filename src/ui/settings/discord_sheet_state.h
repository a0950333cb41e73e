#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/settings/hand_offs.h"

namespace pylo {

class DiscordController;

// The presence's own-application sheet: the user's application id, checked as typed, saved, or
// dropped for the built-in one.
class DiscordSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen")
  Q_PROPERTY(QString body READ body NOTIFY changed)
  Q_PROPERTY(QString savedId READ savedId NOTIFY changed)
  Q_PROPERTY(bool offersBuiltIn READ offersBuiltIn NOTIFY changed)
 public:
  using Ports = HandOffs;

  DiscordSheetState(DiscordController& discord, Ports ports, QObject* parent = nullptr);

  QString body() const;
  QString savedId() const;
  bool offersBuiltIn() const;

  // The field's text is not blank and no id.
  Q_INVOKABLE bool badId(const QString& text) const;
  // A valid id other than the saved one.
  Q_INVOKABLE bool canSave(const QString& text) const;
  Q_INVOKABLE void save(const QString& text);
  Q_INVOKABLE void useBuiltIn();
  // The clipboard's text, trimmed (empty when there is none).
  Q_INVOKABLE QString paste() const;
  Q_INVOKABLE void openPortal();

 signals:
  void changed();

 private:
  QPointer<DiscordController> discord_;
  Ports ports_;
};

}  // namespace pylo
