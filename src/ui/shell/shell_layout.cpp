#include "ui/shell/shell_layout.h"

#include <algorithm>
#include <cmath>

namespace pylo {

ShellLayout ShellLayout::of(double windowWidth, AppScreen top) {
  const double width = std::isfinite(windowWidth) ? std::max(0.0, windowWidth) : 0.0;
  ShellLayout layout;
  layout.widthClass = widthClassFor(width);
  layout.desktop = layout.widthClass != WidthClass::compact;
  layout.wide = layout.widthClass == WidthClass::expanded && top != AppScreen::now;
  layout.railWidth = !layout.desktop ? 0 : layout.wide ? railWideWidth : railNarrowWidth;
  layout.desktopBars = layout.desktop && top != AppScreen::now && top != AppScreen::dj && top != AppScreen::recap &&
                       top != AppScreen::karaoke && top != AppScreen::lyricsEditor;
  return layout;
}

bool isReadingWidthScreen(AppScreen screen) {
  switch (screen) {
    case AppScreen::folders: case AppScreen::sleep: case AppScreen::eq: case AppScreen::tags:
    case AppScreen::libraryTools: case AppScreen::about: case AppScreen::legal: case AppScreen::session:
    case AppScreen::inbox: case AppScreen::history: case AppScreen::podcastShow: case AppScreen::more:
    case AppScreen::details: case AppScreen::importReview:
      return true;
    default:
      return false;
  }
}

double pageWidthFor(AppScreen screen, bool desktop, double available) {
  const double width = std::isfinite(available) ? std::max(0.0, available) : 0.0;
  return desktop && isReadingWidthScreen(screen) ? std::min(width, readingMaxWidth) : width;
}

}  // namespace pylo
