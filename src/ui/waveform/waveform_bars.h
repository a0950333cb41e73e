#pragma once

#include <QByteArray>
#include <QList>

namespace pylo {

// One bar of a drawn waveform: its left edge and height in pixels, whether it stands in the
// played part, and whether it lies outside the highlighted window (drawn at a third).
struct WaveBar {
  double x = 0;
  double height = 0;
  bool played = false;
  bool dimmed = false;
  bool operator==(const WaveBar&) const = default;
};

// 2 px bars with 1.5 px between them across the width, each the loudest of its entries.
// `progress`, `windowStart` and `windowEnd` are fractions of the song.
QList<WaveBar> waveBars(const QByteArray& shape, double width, double height, double progress, double windowStart,
                        double windowEnd);

}  // namespace pylo
