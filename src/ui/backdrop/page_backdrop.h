#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "domain/backdrop/backdrop_choice.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// What the theme says about the scrim laid over a backdrop.
struct ScrimGround {
  Argb page = 0xFF0B0A09;
  Argb ink = 0xFFF2EDE4;
  Argb secondary = 0xFFB5AFA6;
  double max = 0.6;  // the theme's fixed scrim strength
  bool highContrast = false;
};

// The page backdrop as the screens draw it: a picture or a gradient, the vignette, and the
// page colour's scrim at the lowest strength that keeps the words readable.
class PageBackdrop : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
  Q_PROPERTY(bool gradientShown READ gradientShown NOTIFY changed)
  Q_PROPERTY(QVariantList gradientColours READ gradientColours NOTIFY changed)
  Q_PROPERTY(int gradientKind READ gradientKind NOTIFY changed)
  Q_PROPERTY(double gradientAngle READ gradientAngle NOTIFY changed)
  Q_PROPERTY(bool moving READ moving NOTIFY changed)
  Q_PROPERTY(double vignette READ vignette NOTIFY changed)
  Q_PROPERTY(double focalX READ focalX NOTIFY changed)
  Q_PROPERTY(double focalY READ focalY NOTIFY changed)
  Q_PROPERTY(double scrim READ scrim NOTIFY changed)
 public:
  // No default constructor: QML takes the engine's backdrop, made by the wiring, from `create`.
  explicit PageBackdrop(QObject* parent) : QObject(parent) {}
  static PageBackdrop* create(QQmlEngine* engine, QJSEngine*);

  // Nothing but the page colour for none.
  void show(const std::optional<BackdropLook>& look, const ScrimGround& ground, bool motionAllowed);

  static double scrimFor(const BackdropLook& look, const ScrimGround& ground);
  // The decode side of a picture for a box: multiples of 512 of its longest side in pixels.
  Q_INVOKABLE static int pictureSide(double width, double height, double pixelRatio);
  // A picture covering the box, its focal point kept in view (-1 the start edge, 1 the end).
  Q_INVOKABLE static QRectF coverRect(double boxWidth, double boxHeight, double pictureWidth, double pictureHeight,
                                      double focalX, double focalY);

  bool shown() const { return look_.has_value(); }
  QUrl picture() const;
  bool gradientShown() const { return look_ && look_->gradient; }
  QVariantList gradientColours() const;
  int gradientKind() const { return look_ && look_->gradient ? int(look_->gradient->kind) : 0; }
  double gradientAngle() const { return look_ && look_->gradient ? look_->gradient->angle : 0; }
  bool moving() const { return look_ && look_->gradient && look_->gradient->moving && motionAllowed_; }
  double vignette() const { return look_ && look_->path ? look_->effects.vignette : 0; }
  double focalX() const { return look_ ? look_->effects.focalX : 0; }
  double focalY() const { return look_ ? look_->effects.focalY : 0; }
  double scrim() const { return scrim_; }

 signals:
  void changed();

 private:
  std::optional<BackdropLook> look_;
  bool motionAllowed_ = true;
  double scrim_ = 0;
};

}  // namespace pylo
