#pragma once

#include "core/theme/pylo_type.h"

namespace pylo {

// The colour of the keyboard-focus ring.
struct PyloFocusTheme {
  Argb ring = 0;
  static PyloFocusTheme forAccent(Argb accent, const PyloPaint& paint);
  PyloFocusTheme lerp(const PyloFocusTheme* other, double t) const;
  bool operator==(const PyloFocusTheme&) const = default;
};

struct PyloColourScheme {
  Brightness brightness = Brightness::dark;
  Argb primary = 0, onPrimary = 0, secondary = 0, onSecondary = 0, error = 0, onError = 0;
  Argb background = 0, onBackground = 0, surface = 0, onSurface = 0;
  bool operator==(const PyloColourScheme&) const = default;
};

// Compact and roomy are fixed; platform is the toolkit's own default where it runs.
enum class PyloVisualDensity { compact, platform, roomy };

struct PyloScrollBarLook {
  double thickness = 6;
  double radius = 3;
  Argb thumbActive = 0;  // dragged or hovered
  Argb thumb = 0;
  bool operator==(const PyloScrollBarLook&) const = default;
};

struct PyloMenuLook {
  Argb background = 0;
  double elevation = 8;
  double verticalPadding = 4;
  double radius = 0;
  PyloBorder border;
  PyloTextStyle entryText;
  Argb foreground = 0, disabledForeground = 0;
  Argb icon = 0, disabledIcon = 0;
  Argb pressedOverlay = 0, hoverOverlay = 0;  // hover also stands for focus
  double entryPadding = 12;
  double entryMinWidth = 200, entryMinHeight = 36;
  bool operator==(const PyloMenuLook&) const = default;
};

// What the interface toolkit draws with for one paint and accent.
struct PyloToolkitTheme {
  Brightness brightness = Brightness::dark;
  PyloColourScheme scheme;
  Argb pageBackground = 0;
  Argb highlight = 0;
  Argb hover = 0;
  bool inkSplash = false;
  PyloVisualDensity density = PyloVisualDensity::platform;
  PyloTextTheme text;
  PyloFocusTheme focus;
  PyloTheme document;
  Argb bottomSheetBackground = 0;
  PyloScrollBarLook scrollBar;
  PyloMenuLook menu;
  bool operator==(const PyloToolkitTheme&) const = default;
};

PyloToolkitTheme buildPyloTheme(Argb accent, const PyloPaint& paint);

}  // namespace pylo
