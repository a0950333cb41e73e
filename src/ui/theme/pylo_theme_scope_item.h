#pragma once

#include <QPointer>
#include <QQuickItem>

#include "core/theme/pylo_theme_scope.h"
#include "ui/theme/paint_colours.h"

Q_DECLARE_METATYPE(pylo::PyloTheme)

namespace pylo {

class PyloThemeScopeItem;

// The accent colours of a scope, as QML reads them.
class PyloScopeAccentQml : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor picked READ picked NOTIFY changed)
  Q_PROPERTY(QColor adjusted READ adjusted NOTIFY changed)
  Q_PROPERTY(QColor text READ text NOTIFY changed)
 public:
  using QObject::QObject;
  QColor picked() const { return qcolour(accent_.picked); }
  QColor adjusted() const { return qcolour(accent_.adjusted); }
  QColor text() const { return qcolour(accent_.text); }
  void setAccent(const PyloScopeAccent& accent);

 signals:
  void changed();

 private:
  PyloScopeAccent accent_;
};

// What an item reads of its nearest enclosing scope: its colours, or the current theme's (its
// engine's PyloColors) outside any scope, and its accent, or null outside any scope.
class PyloThemeScopeAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(pylo::PaintColours* colours READ colours NOTIFY scopeChanged)
  Q_PROPERTY(pylo::PyloScopeAccentQml* accent READ accent NOTIFY scopeChanged)
 public:
  explicit PyloThemeScopeAttached(QObject* attachee);
  PaintColours* colours() const;
  PyloScopeAccentQml* accent() const;

 signals:
  void scopeChanged();

 private:
  void track();
  QQuickItem* item_;
  QPointer<PyloThemeScopeItem> scope_;
  // Outside any scope: the colours of the item's engine, looked up once.
  QPointer<PaintColours> engineColours_;
  QList<QMetaObject::Connection> watches_;
};

// Themes its subtree with a theme of its own.
class PyloThemeScopeItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloThemeScope)
  QML_ATTACHED(pylo::PyloThemeScopeAttached)
  Q_PROPERTY(QVariant theme READ theme WRITE setTheme NOTIFY themeChanged)
  Q_PROPERTY(bool light READ light WRITE setLight NOTIFY lightChanged)
  Q_PROPERTY(QColor fallbackAccent READ fallbackAccent WRITE setFallbackAccent NOTIFY fallbackAccentChanged)
  Q_PROPERTY(pylo::PaintColours* colours READ colours CONSTANT)
  Q_PROPERTY(pylo::PyloScopeAccentQml* accent READ accent CONSTANT)
 public:
  explicit PyloThemeScopeItem(QQuickItem* parent = nullptr);

  QVariant theme() const { return QVariant::fromValue(theme_); }
  void setTheme(const QVariant& theme);
  void setTheme(const PyloTheme& theme);
  bool light() const { return brightness_ == Brightness::light; }
  void setLight(bool light);
  QColor fallbackAccent() const { return qcolour(fallbackAccent_); }
  void setFallbackAccent(const QColor& accent);
  PaintColours* colours() const { return colours_; }
  PyloScopeAccentQml* accent() const { return accent_; }
  const PyloScopeResolver& resolved() const { return resolver_; }

  static PyloThemeScopeAttached* qmlAttachedProperties(QObject* object);
  // The nearest enclosing scope of an item, or null.
  static PyloThemeScopeItem* nearest(const QQuickItem* item);
  // The paint of the nearest enclosing scope, else the current paint.
  static std::shared_ptr<const PyloPaint> paintOf(const QQuickItem* item);
  // The accent of the nearest enclosing scope, or none outside any scope.
  static std::optional<PyloScopeAccent> accentOf(const QQuickItem* item);

 signals:
  void themeChanged();
  void lightChanged();
  void fallbackAccentChanged();

 private:
  void resolve();

  PyloTheme theme_;
  Brightness brightness_ = Brightness::dark;
  Argb fallbackAccent_ = 0xFFC8323F;
  PyloScopeResolver resolver_;
  PaintColours* colours_;
  PyloScopeAccentQml* accent_;
};

}  // namespace pylo
