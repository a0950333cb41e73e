#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "core/theme/colour.h"

namespace pylo {

// What a caller asks of the colour picker: the words, the starting colour and the limits a
// picked colour must keep.
struct ColourPickerAsk {
  QString title;
  QString subtitle;
  Argb initial = 0xFFC8323F;
  double maxValue = 1;
  std::function<bool(Argb)> fits;        // the brightest accepted value is searched with it
  std::optional<Argb> readableOn;        // the picked colour reads on it at 4.5:1
  std::function<Argb(Argb)> preview;     // what the swatch shows for a colour
  std::function<void(Argb)> picked;      // told once the button was pressed
};

// One opening of the colour picker: hue, saturation and brightness over HSV, the brightness
// kept between the caller's limits.
class ColourPickerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the screen that asks for a colour")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
  Q_PROPERTY(QColor colour READ colour NOTIFY changed)
  Q_PROPERTY(QColor swatch READ swatch NOTIFY changed)
  Q_PROPERTY(QColor ink READ ink NOTIFY changed)
  Q_PROPERTY(double huePosition READ huePosition NOTIFY changed)
  Q_PROPERTY(double saturationPosition READ saturationPosition NOTIFY changed)
  Q_PROPERTY(double brightnessPosition READ brightnessPosition NOTIFY changed)
  Q_PROPERTY(QVariantList hueTrack READ hueTrack CONSTANT)
  Q_PROPERTY(QVariantList saturationTrack READ saturationTrack NOTIFY changed)
  Q_PROPERTY(QVariantList brightnessTrack READ brightnessTrack NOTIFY changed)
 public:
  explicit ColourPickerState(ColourPickerAsk ask, QObject* parent = nullptr);

  double hue() const { return hue_; }
  double saturation() const { return saturation_; }
  double value() const { return value_; }
  double minValue() const;
  double maxValue() const;

  QString title() const { return ask_.title; }
  QString subtitle() const { return ask_.subtitle; }
  QColor colour() const { return QColor::fromRgba(argb()); }
  QColor swatch() const;
  QColor ink() const;
  Argb argb() const { return colourAt(value_); }
  double huePosition() const { return hue_ / 360; }
  double saturationPosition() const { return saturation_; }
  double brightnessPosition() const;
  QVariantList hueTrack() const;
  QVariantList saturationTrack() const;
  QVariantList brightnessTrack() const;

  Q_INVOKABLE void setHuePosition(double t);
  Q_INVOKABLE void setSaturationPosition(double t);
  Q_INVOKABLE void setBrightnessPosition(double t);
  // "Use this color": tells the caller.
  Q_INVOKABLE void confirm();

 signals:
  void changed();
  void confirmed();

 private:
  Argb colourAt(double value, std::optional<double> saturation = std::nullopt) const;
  double brightnessBase() const { return ask_.readableOn ? minValue() : 0; }
  void floor();

  ColourPickerAsk ask_;
  double hue_ = 0;
  double saturation_ = 0.5;
  double value_ = 1;
  int alpha_ = 255;
  mutable std::optional<std::pair<double, double>> cachedFor_;
  mutable double cachedMax_ = 1;
};

}  // namespace pylo
