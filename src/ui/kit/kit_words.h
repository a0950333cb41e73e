#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace pylo {

class L;

// The catalogue texts the kit's components show of their own accord, from the active
// catalogue; the language wiring installs a new one when the language changes.
class KitWords : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString loading READ loading NOTIFY changed)
  Q_PROPERTY(QString back READ back NOTIFY changed)
  Q_PROPERTY(QString more READ more NOTIFY changed)
 public:
  // No default constructor: QML takes the engine's words, made by the wiring, from `create`.
  explicit KitWords(QObject* parent);
  ~KitWords() override;
  static KitWords* create(QQmlEngine* engine, QJSEngine*);

  void install(const L& catalogue);
  QString loading() const;
  QString back() const;
  QString more() const;
  // "Shuffle " and the title, for the shuffle button of a section.
  Q_INVOKABLE QString shuffleWhat(const QString& title) const;
  // A tooltip with the key of its keyboard command; the label alone without a key.
  Q_INVOKABLE QString withShortcut(const QString& label, const QString& keyLabel) const;

 signals:
  void changed();

 private:
  std::unique_ptr<L> words_;
};

}  // namespace pylo
