#pragma once

#include <QList>

#include "domain/lyrics/lyric_line.h"

namespace pylo {

// The countdown before a line that follows a long pause: 3, 2, 1 during its last three
// seconds, 0 otherwise; `line` is the next line to start, -1 when none follows.
struct KaraokeCountdown {
  int seconds = 0;
  int line = -1;
  bool operator==(const KaraokeCountdown&) const = default;
};

// The karaoke times of one song's lines with its offset: a start for every line (untimed
// lines spread between their timed neighbours), and the sweep and countdown at a position.
class KaraokeTiming {
 public:
  KaraokeTiming(const LyricLines& lines, qint64 offsetMs);

  // Lyrics karaoke can sing: at least one timed line.
  static bool usable(const LyricLines* lines);

  const QList<qint64>& starts() const { return starts_; }
  const QList<int>& words() const { return words_; }
  qint64 sweepEnd(int index) const;
  // How much of a line is sung, 0..1.
  double sweepAt(int index, qint64 positionMs) const;
  KaraokeCountdown countdownAt(qint64 positionMs) const;
  // The last line whose start is at or before the position; -1 before the first.
  int activeAt(qint64 positionMs) const;

 private:
  QList<qint64> starts_;
  QList<int> words_;
};

}  // namespace pylo
