#pragma once

#include "domain/lyrics/lyric_line.h"

namespace pylo {

// When a line of the lyrics panel lights: a timed line at its start plus the song's offset;
// untimed lines spread evenly over the song (4 s apart without a known length).
qint64 lyricLineTime(const LyricLines& lines, int index, qint64 offsetMs, qint64 durationMs);

// The last line whose time the position has reached; -1 before the first.
int activeLyricLine(const LyricLines& lines, qint64 offsetMs, qint64 durationMs, qint64 positionMs);

}  // namespace pylo
