#pragma once

#include <QMarginsF>

#include "core/theme/pylo_type.h"

namespace pylo {

// Corner radii of the current theme.
class PyloRadius {
 public:
  static double chip() { return PyloColors::theme().radii.chip; }
  static double thumb() { return PyloColors::theme().radii.thumb; }
  static double control() { return PyloColors::theme().radii.control; }
  static double tile() { return PyloColors::theme().radii.tile; }
  static double sheet() { return PyloColors::theme().radii.sheet; }
  // The corner of the product mark's rounded square.
  static double mark(double size) { return size / 5; }
};

class PyloSpace {
 public:
  // The padding of a screen header: left, top, right, bottom.
  static QMarginsF header(const PyloTextContext& context, double bottom = 0) {
    return {24, context.topInset + 24, 24, bottom};
  }
};

// Colours for text over dark cover art, whatever the theme.
class PyloOnDark {
 public:
  static Argb dim(double alpha) { return colour::withOpacity(0xFFF2EDE4, alpha); }
  static Argb accentText(Argb c);
};

}  // namespace pylo
