#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// Narrow (phone-like) and wide arrangements are chosen by the window width.
enum class WidthClass { compact, medium, expanded };

WidthClass widthClassFor(qreal width);
// "WidthClass." and the value's name.
QString toString(WidthClass value);

// The answers screens lay out by: the pinned values of the nearest pinning element when
// there is one, else those of the window width.
class Breakpoints : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  enum Class { Compact = int(WidthClass::compact), Medium = int(WidthClass::medium), Expanded = int(WidthClass::expanded) };
  Q_ENUM(Class)

  using QObject::QObject;
  static Breakpoints* create(QQmlEngine*, QJSEngine*) { return new Breakpoints; }

  Q_INVOKABLE static int classFor(qreal width) { return int(widthClassFor(width)); }
  // Every class but compact is a desktop arrangement.
  Q_INVOKABLE static bool desktopFor(qreal width) { return widthClassFor(width) != WidthClass::compact; }
  // The small outer screen of a folding phone.
  Q_INVOKABLE static bool isCoverSize(qreal width, qreal height);

  static WidthClass of(std::optional<WidthClass> pinned, qreal windowWidth) {
    return pinned.value_or(widthClassFor(windowWidth));
  }
  static bool desktopOf(std::optional<bool> pinned, qreal windowWidth) {
    return pinned.value_or(desktopFor(windowWidth));
  }
};

// Every host of this system is a desktop.
constexpr bool isDesktop() { return true; }

}  // namespace pylo
