#pragma once

#include <QString>

#include "state/nav/frame_measures.h"
#include "state/nav/nav_entry.h"
#include "ui/layout/breakpoints.h"

namespace pylo {

// The frame the root shell lays out for a window: the width class, the desktop frame or the
// compact one, the rail's width and whether the desktop now-playing bar shows. A minimised
// window (0 x 0, or sizes that are not numbers) counts as an empty compact window.
struct ShellLayout {
  WidthClass widthClass = WidthClass::compact;
  bool desktop = false;
  bool wide = false;
  double railWidth = 0;
  // The desktop now-playing bar and transfer strip, absent under the player and the mixer.
  bool desktopBars = false;

  static ShellLayout of(double windowWidth, AppScreen top);
  bool operator==(const ShellLayout&) const = default;
};

// Pages laid at most 720 px wide, centred at the top, in the desktop frame.
bool isReadingWidthScreen(AppScreen screen);
// The width a page of that screen takes of the width it is given.
double pageWidthFor(AppScreen screen, bool desktop, double available);

}  // namespace pylo
