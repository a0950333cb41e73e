#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// Where the main window was when it was last saved: its bounds in logical pixels and the
// device pixel ratio it had then (always above 0).
struct WindowPlace {
  QRectF bounds;
  double scale = 1;

  QRectF physical() const;
};

// The window's place in the preferences ("win.x", "win.y", "win.w", "win.h", "win.scale",
// "win.max"). The maximised flag is kept apart from the bounds, so that a maximised window
// still comes back to its last normal bounds.
class WindowPlaceStore {
 public:
  explicit WindowPlaceStore(Preferences& preferences) : prefs_(preferences) {}

  // None when a bound is missing or the size is not positive.
  std::optional<WindowPlace> read() const;
  bool maximized() const;

  QCoro::Task<> saveBounds(QRectF bounds, double ratio);
  // Where the position cannot be known: the size only, with a position of 0, 0 where none
  // was kept before.
  QCoro::Task<> saveSize(QSizeF size, double ratio);
  QCoro::Task<> saveMaximized();

 private:
  Preferences& prefs_;
};

// The logical rectangle to open a saved place at on these displays (physical rectangles, in
// the order the system lists them), or none when its title strip is on none of them. The
// first display under enough of the title strip decides; the window shrinks to it and is
// moved fully onto it.
std::optional<QRectF> restoredBounds(const WindowPlace& place, const QList<QRectF>& displays, double currentRatio);
// The size to open a saved place with where its position cannot be set: no wider than the
// widest display and no taller than the tallest.
QSizeF restoredSize(const WindowPlace& place, const QList<QRectF>& displays);

// Whether these environment variables describe a Wayland session.
bool waylandFromEnvironment(const QHash<QString, QString>& environment);

}  // namespace pylo
