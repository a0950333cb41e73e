#include "domain/lyrics/lyrics_follow.h"

namespace pylo {

qint64 lyricLineTime(const LyricLines& lines, int index, qint64 offsetMs, qint64 durationMs) {
  const LyricLine& line = lines[index];
  if (line.startMs) return *line.startMs + offsetMs;
  if (durationMs > 0) return (durationMs / (lines.size() + 1)) * (index + 1);
  return 4000 * qint64(index + 1);
}

int activeLyricLine(const LyricLines& lines, qint64 offsetMs, qint64 durationMs, qint64 positionMs) {
  int active = -1;
  for (int i = 0; i < lines.size(); ++i) {
    if (positionMs >= lyricLineTime(lines, i, offsetMs, durationMs)) active = i;
  }
  return active;
}

}  // namespace pylo
