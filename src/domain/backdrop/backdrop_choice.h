#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>

#include "core/theme/backdrop_gradient.h"
#include "core/theme/colour.h"

namespace pylo {

enum class BackdropSource { none, photo, gradient };

QString backdropSourceName(BackdropSource source);
// Unknown or absent names give `none`.
BackdropSource backdropSourceFromName(const QString& name);

// The photo effects. The first six are baked into the picture; vignette and the focal point
// are applied while drawing, so changing them never needs a new bake.
struct PhotoEffects {
  double blur = 0.2;        // 0..1
  double mosaic = 0;        // 0..1
  double brightness = 0;    // -1..1
  double saturation = 1;    // 0..2
  double tint = 0;          // 0..1
  double grain = 0;         // 0..1
  double vignette = 0;      // 0..1
  double focalX = 0;        // -1..1
  double focalY = 0;        // -1..1

  static PhotoEffects neutral();
  // Lenient: a member that is not a finite number takes its default; numbers are clamped.
  static PhotoEffects fromJson(const boost::json::value& value);
  boost::json::object toJson() const;
  // The six bake values to three decimals, and the accent's hex when tinted.
  QString bakeKey(Argb accent) const;
  bool bakesLike(const PhotoEffects& other) const { return bakeKey(0) == other.bakeKey(0); }
  // The same values, each clamped into its range.
  PhotoEffects clamped() const;

  bool operator==(const PhotoEffects&) const = default;
};

// The user's backdrop choice, the preference "backdrop". Effects and gradient are kept
// whatever the source, so switching back and forth loses nothing.
struct BackdropSpec {
  BackdropSource source = BackdropSource::none;
  PhotoEffects photo;
  BackdropGradient gradient;
  bool asBefore = false;  // the photo shown unchanged, never baked

  // A stored picture from before backdrops had effects.
  static BackdropSpec asBeforeSpec();
  // Never fails: anything unreadable gives the default spec or the member's default.
  static BackdropSpec decode(const QString& text);
  QString encode() const;

  bool operator==(const BackdropSpec&) const = default;
};

// The colours measured on a backdrop: its mean, its light band and its dark band.
struct BackdropTone {
  Argb average = colour::black;
  Argb lightest = colour::black;
  Argb darkest = colour::black;

  // Only a list of exactly three integers reads as a tone.
  static std::optional<BackdropTone> fromJson(const boost::json::value& value);
  boost::json::value toJson() const;
  // The tone of a gradient's colours: their mean, the lightest and the darkest by luminance.
  static BackdropTone ofColours(const QList<Argb>& colours);

  bool operator==(const BackdropTone&) const = default;
};

// What the page backdrop paints now: a gradient or a picture file, never both.
struct BackdropLook {
  std::optional<BackdropGradient> gradient;
  std::optional<QString> path;
  PhotoEffects effects;
  std::optional<BackdropTone> tone;

  static BackdropLook ofGradient(const BackdropGradient& gradient);
  static BackdropLook ofPicture(const QString& path, const PhotoEffects& effects, std::optional<BackdropTone> tone);

  bool operator==(const BackdropLook&) const = default;
};

struct ScrimNeed {
  double min = 4.5;
  Argb words = colour::white;
};

// The lowest alpha of the page colour, from 0.30 up and below `max`, at which every need
// stays readable over the tone's three colours; `max` when none does.
double readableScrim(Argb page, const BackdropTone& tone, const QList<ScrimNeed>& needs, double max, double vignette);

// Moving gradients move unless motion or effects are reduced or power is being saved.
bool backdropMotionAllowed(bool reduceMotion, bool reduceEffects, bool powerSaving);

}  // namespace pylo
