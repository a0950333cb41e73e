#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/theme/pylo_theme_scope.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The app-wide accents, outside any theme scope: set by the settings controller.
struct AppAccentValues {
  Argb adjusted = 0xFFC8323F;  // the picked accent fitted to the current paint
  Argb text = 0xFFC8323F;      // that accent made readable as text
  Argb picked = 0xFFC8323F;    // the theme's own accent when in use, else the user's
  Argb ownPicked = 0xFFC8323F; // the user's own choice
  bool operator==(const AppAccentValues&) const = default;
};

// The accents in effect at one place: the nearest theme scope's, else the app's.
struct AccentsInEffect {
  Argb accent;
  Argb text;
  Argb picked;
  Argb ownPicked;
  Argb glyph;
  bool operator==(const AccentsInEffect&) const = default;
};

AccentsInEffect accentsInEffect(const std::optional<PyloScopeAccent>& scope, const AppAccentValues& app,
                                const PyloPaint& paint);

class AppAccents : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor adjusted READ adjusted NOTIFY changed)
 public:
  // No default constructor: QML takes the engine's accents, made by the wiring, from `create`.
  explicit AppAccents(QObject* parent) : QObject(parent) {}
  static AppAccents* create(QQmlEngine* engine, QJSEngine*);

  const AppAccentValues& values() const { return values_; }
  void setValues(const AppAccentValues& values);
  QColor adjusted() const { return QColor::fromRgba(values_.adjusted); }

 signals:
  void changed();

 private:
  AppAccentValues values_;
};

// What an item reads as `PyloContext.accent` and its kin.
class PyloContextAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor accent READ accent NOTIFY changed)
  Q_PROPERTY(QColor accentText READ accentText NOTIFY changed)
  Q_PROPERTY(QColor accentGlyph READ accentGlyph NOTIFY changed)
  Q_PROPERTY(QColor pickedAccent READ pickedAccent NOTIFY changed)
  Q_PROPERTY(QColor ownPickedAccent READ ownPickedAccent NOTIFY changed)
 public:
  explicit PyloContextAttached(QObject* attachee);
  QColor accent() const { return QColor::fromRgba(now_.accent); }
  QColor accentText() const { return QColor::fromRgba(now_.text); }
  QColor accentGlyph() const { return QColor::fromRgba(now_.glyph); }
  QColor pickedAccent() const { return QColor::fromRgba(now_.picked); }
  QColor ownPickedAccent() const { return QColor::fromRgba(now_.ownPicked); }

 signals:
  void changed();

 private:
  void watchScope();
  void recompute();

  QQuickItem* item_;
  // The accents of the engine that made the item; none outside QML.
  QPointer<AppAccents> accents_;
  QMetaObject::Connection scopeWatch_;
  AccentsInEffect now_{};
};

class PyloContext : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attached only")
  QML_ATTACHED(pylo::PyloContextAttached)
 public:
  static PyloContextAttached* qmlAttachedProperties(QObject* object) { return new PyloContextAttached(object); }
};

}  // namespace pylo
