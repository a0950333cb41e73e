#include "ui/sleep/sleep_dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pylo {

namespace sleep_dial {

int minutesAt(qreal x, qreal y, qreal boxSide) {
  const qreal centre = boxSide / 2;
  qreal angle = std::atan2(x - centre, -(y - centre));
  if (angle < 0) angle += 2 * std::numbers::pi;
  const int minutes = int(std::lround(angle / (2 * std::numbers::pi) * maxMinutes));
  return std::clamp(minutes, 1, maxMinutes);
}

int valueOf(std::optional<int> secondsLeft, std::optional<int> tracksLeft, int picked) {
  if (secondsLeft) return std::clamp((std::max(0, *secondsLeft) + 59) / 60, 1, maxMinutes);
  if (tracksLeft) return 0;
  return picked;
}

qreal fractionOf(int minutes) { return std::clamp(qreal(minutes) / maxMinutes, 0.0, 1.0); }

bool knobShown(bool interactive, int minutes) { return interactive || minutes >= 1; }

int presetColumns(int tiles, qreal width, const std::function<bool(qreal tileWidth)>& fits) {
  for (int columns = tiles; columns >= 3; --columns) {
    if (fits((width - (columns - 1) * 8) / columns)) return columns;
  }
  return 2;
}

}  // namespace sleep_dial

bool SleepSteppers::lessMinutes() {
  if (minutes_ - minutesStep < minutesLeast) return false;
  minutes_ -= minutesStep;
  return true;
}

bool SleepSteppers::moreMinutes() {
  if (minutes_ + minutesStep > minutesMost) return false;
  minutes_ += minutesStep;
  return true;
}

bool SleepSteppers::lessSongs() {
  if (songs_ - songsStep < songsLeast) return false;
  songs_ -= songsStep;
  return true;
}

bool SleepSteppers::moreSongs() {
  if (songs_ + songsStep > songsMost) return false;
  songs_ += songsStep;
  return true;
}

}  // namespace pylo
