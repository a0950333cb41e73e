#pragma once

#include <QRectF>
#include <optional>

namespace pylo {

// A damped spring from `from` to `to`, started with `velocity` (units per second).
struct DampedSpring {
  double mass = 1;
  double stiffness = 500;
  double damping = 30;
  double from = 0;
  double to = 0;
  double velocity = 0;

  double valueAt(double seconds) const;
  double velocityAt(double seconds) const;
  // The first time (to a millisecond) at which the spring is within `distance` of its end and
  // slower than `speed`; a spring that starts at rest on its end takes none.
  double settleTime(double distance, double speed) const;
};

// The rules of the now-playing page's motion: how the route's animation value becomes the
// page's progress, where the page and its chrome stand at a progress, and what a drag's release
// does. `t` is the progress clamped to 0..1.
namespace NowPlayingMotion {

constexpr int duration = 340;
constexpr double closeDistance = 120;  // px
constexpr double closeSpeed = 700;     // px/s

double easeOutCubic(double t);
// Ease-out cubic while opening, the flipped curve while closing normally, the value itself once
// a drag closed the page (its spring drives the value then).
double progressOf(double value, bool closing, bool closedByDrag);

// The page's top edge: it slides up from below without an origin card; with a card it grows
// from the card in place. Reduced motion fades it in place.
double pageY(double t, double drag, double pageHeight, bool hasCard, bool reduced);
double pageOpacity(double t, bool reduced);
// The rounded clip moving from the card to the whole page (shifted down by the drag); none at
// rest, without a card or under reduced motion.
std::optional<QRectF> clipOf(double t, const std::optional<QRectF>& card, const QRectF& page, double drag,
                             bool reduced);
double cornerRadius(double t, double cardRadius);
// The page's content other than the flying cover shows late while the page grows from a cover.
double revealOpacity(double t, bool reduced, bool hasOrigin);
// The cover's rectangle on its way from the origin cover to its place.
QRectF flightRect(double t, const QRectF& origin, const QRectF& own);

// The chrome under the page: the mini player group is gone after 30 % of the time, the bottom
// bar slides down by its height.
double chromeOpacity(double v);
double chromeSlide(double v, double height);

// What a drag that lets go does.
struct Release {
  bool close = false;
  double velocity = 0;  // page heights per second, downward, when closing
  double pull = 0;      // px/s for the settle-back spring, when not closing
};
Release releaseOf(double drag, double velocity, double pageHeight);

}  // namespace NowPlayingMotion

}  // namespace pylo
