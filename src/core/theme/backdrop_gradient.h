#pragma once

#include <QList>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/theme/colour.h"

namespace pylo {

enum class BackdropGradientKind { linear, radial, mesh };

// A gradient backdrop: two or three opaque colours, a kind, an angle and a moving flag.
struct BackdropGradient {
  QList<Argb> colours = {0xFF0B0A09, 0xFF2A0D11, 0xFFC8323F};
  BackdropGradientKind kind = BackdropGradientKind::mesh;
  double angle = 135;  // degrees, 0 to 360
  bool moving = false;

  boost::json::object toJson() const;
  // Lenient: anything unusable falls back to the default gradient's values.
  static BackdropGradient fromJson(const boost::json::value& value);

  bool operator==(const BackdropGradient&) const = default;
};

}  // namespace pylo
