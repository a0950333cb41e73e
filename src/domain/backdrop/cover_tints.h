#pragma once

#include <QByteArray>

#include "core/theme/colour.h"

namespace pylo {

// The two colours a cover tints its surroundings with: the tint and its deep shade.
struct TintPair {
  Argb tint = 0xFF333333;
  Argb shade = 0xFF333333;
  bool operator==(const TintPair&) const = default;
};

// The most saturated well-populated colour of a picture given as RGBA bytes (16 levels a
// channel; too dark and too light colours left out), and a shade of it at 0.45 its lightness.
TintPair dominantTintPair(const QByteArray& rgba);

}  // namespace pylo
