#pragma once

#include <QtGlobal>
#include <optional>

namespace pylo {

// The marks of a section of one song that plays over and over. A value: every change makes a
// new one.
struct AbLoop {
  std::optional<qint64> a;
  std::optional<qint64> b;

  bool isEmpty() const { return !a && !b; }
  bool isComplete() const { return a && b; }

  // One press of the loop control: set A, then B (the two kept in order), then clear.
  AbLoop next(qint64 positionMs) const {
    if (!a) return AbLoop{positionMs, std::nullopt};
    if (!b) return AbLoop{std::min(*a, positionMs), std::max(*a, positionMs)};
    return AbLoop{};
  }

  // Where playback goes back to once it reached the end of the section.
  std::optional<qint64> wrapFor(qint64 positionMs) const {
    if (a && b && positionMs >= *b) return a;
    return std::nullopt;
  }

  bool operator==(const AbLoop&) const = default;
};

}  // namespace pylo
