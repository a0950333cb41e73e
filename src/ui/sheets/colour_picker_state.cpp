#include "ui/sheets/colour_picker_state.h"

#include <algorithm>

#include "core/theme/pylo_colors.h"

namespace pylo {

ColourPickerState::ColourPickerState(ColourPickerAsk ask, QObject* parent) : QObject(parent), ask_(std::move(ask)) {
  const colour::Hsv hsv = colour::toHsv(ask_.initial);
  hue_ = hsv.hue;
  saturation_ = hsv.saturation > 0 ? hsv.saturation : 0.5;
  value_ = std::clamp(hsv.value, 0.02, ask_.maxValue);
  alpha_ = colour::alpha(ask_.initial);
  floor();
}

Argb ColourPickerState::colourAt(double value, std::optional<double> saturation) const {
  colour::Hsv hsv;
  hsv.hue = hue_;
  hsv.saturation = saturation.value_or(saturation_);
  hsv.value = value;
  hsv.alpha = alpha_ / 255.0;
  const Argb rgb = colour::fromHsv(hsv);
  return (rgb & 0x00FFFFFFu) | (Argb(alpha_) << 24);
}

double ColourPickerState::maxValue() const {
  if (!ask_.fits) return ask_.maxValue;
  const std::pair<double, double> key{hue_, saturation_};
  if (cachedFor_ == key) return cachedMax_;
  double limit = 0.02;
  for (double candidate = ask_.maxValue; candidate > 0.02; candidate -= 0.005) {
    if (ask_.fits(colourAt(candidate))) {
      limit = candidate;
      break;
    }
  }
  cachedFor_ = key;
  cachedMax_ = limit;
  return limit;
}

double ColourPickerState::minValue() const {
  if (!ask_.readableOn) return 0.02;
  for (double candidate = 0.02; candidate < ask_.maxValue; candidate += 0.01) {
    if (colour::contrast(colourAt(candidate), *ask_.readableOn) >= 4.5) return candidate;
  }
  return ask_.maxValue;
}

void ColourPickerState::floor() {
  const double upper = maxValue();
  if (value_ > upper) value_ = upper;
  else if (const double lower = minValue(); value_ < lower) value_ = lower;
}

QColor ColourPickerState::swatch() const {
  return QColor::fromRgba(ask_.preview ? ask_.preview(argb()) : argb());
}

QColor ColourPickerState::ink() const { return QColor::fromRgba(PyloColors::inkOn(argb())); }

double ColourPickerState::brightnessPosition() const {
  const double base = brightnessBase();
  const double span = maxValue() - base;
  return span > 0 ? std::clamp((value_ - base) / span, 0.0, 1.0) : 1;
}

QVariantList ColourPickerState::hueTrack() const {
  QVariantList track;
  for (int hue = 0; hue <= 360; hue += 60) track.append(QColor::fromHsv(hue % 360, 255, 255));
  return track;
}

QVariantList ColourPickerState::saturationTrack() const {
  return {QColor::fromRgba(colourAt(value_, 0.0)), QColor::fromRgba(colourAt(value_, 1.0))};
}

QVariantList ColourPickerState::brightnessTrack() const {
  return {QColor::fromRgba(colourAt(brightnessBase())), QColor::fromRgba(colourAt(maxValue()))};
}

void ColourPickerState::setHuePosition(double t) {
  hue_ = std::clamp(t * 360, 0.0, 359.9);
  floor();
  emit changed();
}

void ColourPickerState::setSaturationPosition(double t) {
  saturation_ = std::clamp(t, 0.0, 1.0);
  floor();
  emit changed();
}

void ColourPickerState::setBrightnessPosition(double t) {
  const double base = brightnessBase();
  const double upper = maxValue();
  value_ = std::clamp(base + std::clamp(t, 0.0, 1.0) * (upper - base), std::min(minValue(), upper), upper);
  emit changed();
}

void ColourPickerState::confirm() {
  emit confirmed();
  if (ask_.picked) ask_.picked(argb());
}

}  // namespace pylo
