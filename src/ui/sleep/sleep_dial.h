#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace pylo {

// The quick sleep dial: a ring of up to 120 minutes, turned from twelve o'clock clockwise.
namespace sleep_dial {

inline constexpr int maxMinutes = 120;
inline constexpr qreal side = 216;
inline constexpr int pickedAtOpen = 30;

// The whole minutes at a point of the dial's square box of `boxSide` px: 0 at twelve o'clock
// growing clockwise, snapped to whole minutes and kept to 1..120, so twelve o'clock itself
// gives 1 and just left of it 120.
int minutesAt(qreal x, qreal y, qreal boxSide = side);

// What the dial shows: the minutes left (rounded up, within 1..120) of a minute timer, 0 for
// a song-count timer, else the picked minutes.
int valueOf(std::optional<int> secondsLeft, std::optional<int> tracksLeft, int picked);

// The share of the ring the arc covers.
qreal fractionOf(int minutes);

// The knob shows unless a running timer leaves nothing to draw (a song-count timer).
bool knobShown(bool interactive, int minutes);

// The columns of a row of `tiles` presets in `width` px with 8 px gaps: the most, from all of
// them down to 3, at which every tile fits its share; else 2.
int presetColumns(int tiles, qreal width, const std::function<bool(qreal tileWidth)>& fits);

}  // namespace sleep_dial

// The custom values of the sleep timer page, each held only while the page is open.
class SleepSteppers {
 public:
  static constexpr int minutesStep = 15;
  static constexpr int minutesLeast = 15;
  static constexpr int minutesMost = 600;
  static constexpr int songsStep = 5;
  static constexpr int songsLeast = 5;
  static constexpr int songsMost = 500;

  int minutes() const { return minutes_; }
  int songs() const { return songs_; }
  // Each returns whether the value moved; a step at a bound changes nothing.
  bool lessMinutes();
  bool moreMinutes();
  bool lessSongs();
  bool moreSongs();

 private:
  int minutes_ = 120;
  int songs_ = 25;
};

}  // namespace pylo
