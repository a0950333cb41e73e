#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The tactile vocabulary. Plays only where the device has haptics and the user left them on;
// desktop hosts have none, so every call does nothing here.
class PyloHaptics : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(bool supported READ supported CONSTANT)
  Q_PROPERTY(bool active READ active NOTIFY enabledChanged)

 public:
  // No default constructor: QML takes the engine's haptics, made by the wiring, from `create`.
  explicit PyloHaptics(QObject* parent);
  static PyloHaptics* create(QQmlEngine* engine, QJSEngine*);

  // The setting "haptics" (absent means on), set by the settings model.
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  static bool supported() { return false; }
  bool active() const { return enabled_ && supported(); }

  Q_INVOKABLE void select() {}
  Q_INVOKABLE void light() {}
  Q_INVOKABLE void medium() {}
  Q_INVOKABLE void success() {}

 signals:
  void enabledChanged();

 private:
  bool enabled_ = true;
};

}  // namespace pylo
