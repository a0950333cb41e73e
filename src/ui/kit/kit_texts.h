#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/kit/engine_objects.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The active catalogue's texts by key, for QML. UI thread only.
class KitTexts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(int revision READ revision NOTIFY catalogueChanged)

 public:
  // No default constructor: QML takes the engine's texts, made by the wiring, from `create`.
  explicit KitTexts(QObject* parent) : QObject(parent) {}
  static KitTexts* create(QQmlEngine* engine, QJSEngine*);

  // A text by its key; bindings that also read `revision` follow a change of language.
  Q_INVOKABLE QString text(const QString& key) const;
  // A text for StyledText with the characters the kit draws as pictures put in as those
  // pictures, `px` high in `ink` (`withTextPictures`).
  Q_INVOKABLE QString withPictures(const QString& text, const QColor& ink, int px) const;
  int revision() const { return revision_; }
  // The language wiring calls this after it made another catalogue the active one.
  void catalogueReplaced();

 signals:
  void catalogueChanged();

 private:
  int revision_ = 0;
};

// Tells `target` (its `catalogueReplaced`) each time the engine's catalogue is replaced.
template <class T>
void followCatalogue(QQmlEngine& engine, T* target) {
  if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine))
    QObject::connect(texts, &KitTexts::catalogueChanged, target, &T::catalogueReplaced);
}

}  // namespace pylo
