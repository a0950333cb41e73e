#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <chrono>

namespace pylo {

// The measures and angles of a platter and the DJ page, as plain functions.
namespace Platter {

// One turn of the record stands for 1.8 s of sound.
inline constexpr double secondsPerTurn = 1.8;

// The pointer's angle about the square's centre, y down, so it grows clockwise.
double angleOf(QPointF point, QSizeF size);
// A change of angle brought into -π..π.
double wrapped(double change);
// The sound the hand moved the record over for an angle change.
std::chrono::microseconds scratchDelta(double change);
// The record's still angle for a position.
double stillAngle(std::chrono::microseconds position);
// The ring's width for a square of side s: 8 %, at least 6.
double ringWidth(double side);
// The arc's share of the circle: position over length in whole milliseconds, 0..1.
double progress(std::chrono::microseconds position, std::chrono::microseconds length);

}  // namespace Platter

// The DJ page's centre column: 132 px, or in the desktop layout a quarter of the window
// within 132..260.
double mixerColumnWidth(double windowWidth, bool desktop);
// "100%" for a tempo of 1.0.
QString pitchText(double tempo);

}  // namespace pylo
