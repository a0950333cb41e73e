#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/theme/colour.h"
#include "domain/backdrop/glass_look.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The process's glass look for QML: whether bars frost, the veil laid over the blur
// (`chrome`), the blur's strength, and the colour under a page.
class PyloGlass : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool frost READ frost NOTIFY changed)
  Q_PROPERTY(bool seeThrough READ seeThrough NOTIFY changed)
  Q_PROPERTY(QColor chrome READ chrome NOTIFY changed)
  Q_PROPERTY(QColor page READ page NOTIFY changed)
  Q_PROPERTY(double blurSigma READ blurSigma NOTIFY changed)
 public:
  struct Paint {
    Argb page = 0xFF0B0A09;
    double scrim = 0.6;
    double chromeTint = 0.8;  // the theme's glass tint of the current brightness
    double blur = 24;
    bool operator==(const Paint&) const = default;
  };

  // No default constructor: QML takes the engine's glass, made by the wiring, from `create`.
  explicit PyloGlass(QObject* parent) : QObject(parent) {}
  static PyloGlass* create(QQmlEngine* engine, QJSEngine*);

  void show(const GlassLook& look, const Paint& paint);

  bool frost() const { return look_.frost; }
  bool seeThrough() const { return look_.seeThrough; }
  QColor chrome() const { return QColor::fromRgba(colour::withOpacity(paint_.page, paint_.chromeTint)); }
  QColor page() const;
  double blurSigma() const { return paint_.blur; }

 signals:
  void changed();

 private:
  GlassLook look_;
  Paint paint_;
};

}  // namespace pylo
