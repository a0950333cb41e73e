#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include "core/startup/host.h"

namespace pylo {

class ChannelEnd;
class WindowControl;
class WindowPlaceStore;

struct WindowSetup {
  WindowControl& window;
  WindowPlaceStore& places;
  const Host& host;
  // The host's channels, where the host program owns the window; may be none.
  ChannelEnd* channels = nullptr;
  QHash<QString, QString> environment;
  // The first frame's colour; an invalid colour leaves the window's own.
  QColor background;
};

// Before the first frame: the window's saved place (kept on the displays there are now), its
// minimum size, title and background, and whether it opens maximised. Never fails: whatever
// goes wrong is logged and the window keeps the host's defaults. A window the command line
// placed keeps that place and size. Answers whether this is a Wayland session, where a window
// cannot place itself.
QCoro::Task<bool> prepareDesktopWindow(WindowSetup setup);

// The displays' visible areas in physical pixels, those with no area left out.
QList<QRectF> physicalDisplays(const WindowControl& window);

}  // namespace pylo
